// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"

#include <QDate>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace qx {
class TCommand;
class TQXDateEdit;
class TQXNumEdit;
}
namespace qx::db {
class Connection;
}
namespace qx::dictionaries_ui {
class TFrKontrahent;
}

// The purchase document behind a fixed-asset operation or expense: an
// entry of a VAT register (0), the frame's own entry outside the registers
// (1) or none (2). Every statement runs on the owner's command.
namespace qx::assets_ui {

class TFrZapisST : public QWidget {
public:
    explicit TFrZapisST(QWidget* owner = nullptr);

    void Inicjuj(int idSrodka, TCommand* komenda, int tryb);
    void UstawIdZapisu(int id);
    int IdZapisu() const { return idZapisu_; }
    void UstawIdOperacji(int id);
    int IdOperacji() const { return idOperacji_; }
    void WczytajZapis(int id);
    void Zapisz(int idSrodka, int tryb);
    Currency ObliczPozostalo();
    bool CzyDoRozliczenia(int id);
    bool CzyPrzerwacZmiane(int id);

    int Sposob() const;
    // Sets the mode; the mode handler runs only when asked.
    void UstawSposob(int indeks, bool zObsluga);
    void rgSposobRozliczaniaClick();
    void bbWybierzClick();
    void bbUsunClick();
    void ETerminPlatnosciChange();
    void FrKontrahentBKontrahentClick();
    // The enabling of the frame's parts (all of them, or as the mode says).
    void UstawDostepnosc(bool wszystko);

    QGroupBox* rgSposobRozliczania;
    QButtonGroup* Sposoby;
    dictionaries_ui::TFrKontrahent* FrKontrahent;
    TQXNumEdit* ETerminPlatnosci;
    TQXDateEdit* EData_Platnosci;
    QLabel* PZaplacono;
    QCheckBox* cbZweryfikowanoPowiazanie;
    QCheckBox* cbNiePodlega24d;
    QGroupBox* gbDaneZakupu;
    TQXDateEdit* EDataZakupu;
    TQXNumEdit* EWartoscNabycia;
    QGroupBox* gbPowiazanieZDokumentemVAT;
    QLineEdit* ENrFakturyZakupu;
    QLineEdit* edOpis;
    QToolButton* bbWybierz;
    QToolButton* bbUsun;
    QWidget* Panel2;

    bool Wybrano = false;
    int PoprzedniSposob = 2;
    int IdRejestruVat = 0;
    int IdZapisuPierwotnego = 0;
    int IdSrodka = 0;
    int IdWydatku = 0;
    int Tryb = 1;
    int IdZapisuNODL = 0;
    QDate DataWprowadzenia;
    Currency KwotaPozostala;
    bool WymusRozliczenie = false;

private:
    qx::db::Connection& polaczenie() const;
    void panelTerminu(bool wlacz);
    TCommand* komenda_ = nullptr;
    int idZapisu_ = 0;
    int idOperacji_ = 0;
    bool wObsludze_ = false;
};

} // namespace qx::assets_ui
