// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"

#include <QDate>
#include <QWidget>
#include <optional>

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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    qx::db::Connection& polaczenie() const;
    void panelTerminu(bool wlacz);
    // The contractor, the link and the purchase data locked, the entry's
    // picker on, the link taken as verified (out of sight).
    void zablokujDane();
    TCommand* komenda_ = nullptr;
    int idZapisu_ = 0;
    int idOperacji_ = 0;
    bool wObsludze_ = false;
    QLabel* zweryfikowano_ = nullptr;
};

// A purchase entry as an operation takes its data: the issue date, the
// number, the net (the entry's amount outside column 0) to the grosz and
// the description.
struct ZapisZakupuST {
    int Id = 0;
    QDate Data;
    QString NrDokumentu;
    Currency Kwota;
    QString Opis;
    // False when the entry could not be read: the fields above are empty.
    bool Wczytany = false;
};
// Picks from the entries-with-settlements list a purchase of the VAT
// registers issued on or after the asset's acceptance (for a written-off
// asset not after the write-off), not numbered in the book and held by no
// operation or expense; nothing when none was chosen.
std::optional<ZapisZakupuST> WybierzZapisZakupuST(TCommand* komenda, int idSrodka, int biezacy);
// The same pick with the dates and status given, as an expense takes the
// card's dates; an expense also wants an entry with a contractor.
struct OfertaZakupuST {
    QDate Przyjecie;
    QDate Zbycie;
    int Status = 0;
    bool ZKontrahentem = false;
};
std::optional<ZapisZakupuST> WybierzZapisZakupuST(TCommand* komenda, const OfertaZakupuST& oferta, int biezacy);

} // namespace qx::assets_ui
