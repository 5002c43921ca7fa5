// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include <QDate>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace qx {
class TQXNumEdit;
}

// The owners' ZUS data: the ZUS bases (type 66: the standard ones of list
// context 0, or one owner's), the benefits and breaks (type 67) and the
// health-insurance payers (type 68, a form of the owner editor).
namespace qx::owners_ui {

class TFPodstawaZUSUdzialowcaB : public TFBrowser {
public:
    explicit TFPodstawaZUSUdzialowcaB(QWidget* owner = nullptr);
    int Kontekst = 0;
    void DodajClick();
    void PoprawClick();
    void UsunClick();

private:
    void parametryFormy(bool dodawanie);
};

class TFPodstawaZUSUdzialowca : public TFFormatkaEdit {
public:
    explicit TFPodstawaZUSUdzialowca(QWidget* owner = nullptr);
    QDateEdit* EDataOd;
    TQXNumEdit* ESpoleczne;
    TQXNumEdit* EZdrowotne;
    TQXNumEdit* EChoroboweMax;
    QWidget* PWspolne;
    QDate PoprzedniaDataOd;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
};

class TFSwiadczenieUdzialowcaB : public TFBrowser {
public:
    explicit TFSwiadczenieUdzialowcaB(QWidget* owner = nullptr);
    int Kontekst = 0;
    void DodajClick();
    void PoprawClick();
    void UsunClick();
};

class TFSwiadczenieUdzialowca : public TFFormatkaEdit {
public:
    explicit TFSwiadczenieUdzialowca(QWidget* owner = nullptr);
    QLineEdit* EKod_Swiadczenia;
    QToolButton* BSwiadczenieKod;
    QDateEdit* EOkres_Od;
    QDateEdit* EOkres_Do;
    QSpinBox* EIlosc_Dni;
    QLineEdit* EKod_Choroby;
    QToolButton* BKod_Choroby;
    TQXNumEdit* EKwota;
    QDate PoprzedniOkresOd;
    QDate PoprzedniOkresDo;

    // The three rules between the dates and the day count.
    void EOkres_OdChange();
    void EOkres_DoChange();
    void EIlosc_DniChange();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    bool ustawiam_ = false;
};

class TFPlatnikZdrowotnego : public TFFormatkaEdit {
public:
    explicit TFPlatnikZdrowotnego(QWidget* owner = nullptr);
    QLineEdit* EFirma;
    QToolButton* BFirma;
    QCheckBox* wfcbSamodzielneRozliczanie;
    QSpinBox* EKrotnosc;
    QLineEdit* EKodTytuluUbezp;
    int IdFirmyPlatnika = 0;

    void BFirmaClick();
    void wfcbSamodzielneRozliczanieClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
};

} // namespace qx::owners_ui
