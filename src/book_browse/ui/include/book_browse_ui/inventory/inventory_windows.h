// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qx {
class TFrBrowser;
class TQXNumEdit;
namespace db {
class Connection;
}
} // namespace qx

// The current firm's inventories (list 9), the inventory form (type 9) with
// its shares (type 7) and stock-list items (type 16), and the item form.
// Everything the inventory form writes goes through its command, so that it
// belongs to the transaction of the list window's add or edit.
namespace qx::book_browse_ui {

class TFRemanentB : public TFBrowser {
public:
    explicit TFRemanentB(QWidget* owner = nullptr);
    // "Usuń": the locked months of the marked (or current) rows first.
    void UsunClick();
};

class TFRemanent : public TFFormatkaEdit {
public:
    explicit TFRemanent(QWidget* owner = nullptr);

    int IdRemanentu() const { return id_; }
    // "< Początek roku": 1 January of the year of the date shown.
    void BPoczatekRokuClick();
    // "Przenieś": the chosen total into the amount.
    void BPrzeniesClick();
    void BRenumerujClick();
    void BDrukujClick();
    void OdczytajSumeUdzialow();
    void OdczytajSumyPozycji();

    QTabWidget* Strony;
    QLineEdit* ENumer;
    QDateEdit* EData;
    TQXNumEdit* EKwota;
    QPushButton* BPoczatekRoku;
    TFrBrowser* frUdzialy;
    QLineEdit* ESuma;
    TFrBrowser* frPozycje;
    QPushButton* BRenumeruj;
    QPushButton* BDrukuj;
    QPushButton* BPrzenies;
    QRadioButton* RNabycia;
    QRadioButton* RZakupu;
    QLabel* LSumaNabycia;
    QLabel* LSumaZakupu;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
    int PokazModalnie() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    qx::db::Connection& polaczenie();
    void przygotujListy();
    int id_ = 0;
    bool moznaAnulowac_ = false;
    QDate dataWczytana_;
    Currency sumaZakupu_;
    Currency sumaNabycia_;
};

class TFPozycjaRemanentu : public TFFormatkaEdit {
public:
    explicit TFPozycjaRemanentu(QWidget* owner = nullptr);

    // "Wybierz": a unit of the units list (type 17).
    void BWybierzClick();

    QLineEdit* EArtykul;
    QLineEdit* EJM;
    QPushButton* BWybierz;
    TQXNumEdit* EIlosc;
    TQXNumEdit* ECena;
    QLineEdit* EWartoscZakupu;
    TQXNumEdit* ECenaNabycia;
    QLineEdit* EWartoscNabycia;
    QLineEdit* EUwagi;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void przelicz();
    int idRemanentu_ = 0;
};

} // namespace qx::book_browse_ui
