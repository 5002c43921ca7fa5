// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/forms/formatka_edit.h"
#include <QDialog>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace qx {
class ObjectTypeRegistry;
class TCommand;
class TQXDBGrid;
}
namespace qx::search_ui {
class TRamkaWlasciwosciListy;
}

namespace qx::book_ui {

// "Rozliczanie dokumentów" / "Kompensacja dokumentów": the entries of the
// settlement with their remaining amounts and the amount to settle.
class TFRozlicz : public QDialog {
    Q_OBJECT
public:
    explicit TFRozlicz(QWidget* owner = nullptr);
    void BOKClick();

    QTableWidget* Siatka;
    QLabel* LKontrahent;
    QLineEdit* EIlosc;
    QLabel* lbPozostaloDoRozliczenia;
    QLineEdit* EPozostalo;
    QLabel* lbKwotaRozliczenia;
    QLineEdit* ERozlicz;
    Currency Pozostalo;
};

// The payment term of an entry (type 140).
class TFRozliczenieZapisu : public TFFormatkaEdit {
    Q_OBJECT
public:
    explicit TFRozliczenieZapisu(QWidget* owner = nullptr);
    void ETerminChange();
    void EData_PlatnosciChange();

    QLineEdit* ENumerDowodu;
    QLineEdit* EWartosc;
    QLabel* EDataWystawienia;
    QSpinBox* ETermin;
    QDateEdit* EData_Platnosci;
    QLabel* PZaplacono;
    QDate DataWystawienia;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& p) override;

private:
    bool zmiana_ = false;
};

// The picker of a payment's open entries (type 111).
class TFZapisRozrachunekB : public TFBrowser {
    Q_OBJECT
public:
    explicit TFZapisRozrachunekB(QWidget* owner = nullptr);
    void PrzeliczPozostalo();
    QLineEdit* EDoRozliczenia;
    QLineEdit* EPozostalo;

protected:
    void showEvent(QShowEvent* e) override;
};

// The settlements list of the firm (type 112).
class TFZapisRozliczeniaB : public TFBrowserTree {
    Q_OBJECT
public:
    explicit TFZapisRozliczeniaB(QWidget* owner = nullptr);
    ~TFZapisRozliczeniaB() override;
    void BRozliczClick();
    void BShowSumClick();
    void BPeepClick();
    void DBGridReload();
    void DBGridChangeSelection();
    void mPokazDRClick();
    void BDrukujClick();

    QToolButton* BShowSum;
    QToolButton* BPeep;
    QWidget* PPeep;
    QTableWidget* PeepGrid;
    QWidget* PSum;
    QLabel* LSum;
    QAction* mPokazDR;
    // The properties of the current entry beside the grid (type 8).
    std::unique_ptr<search_ui::TRamkaWlasciwosciListy> Wlasciwosci;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The "Rozlicz" action of a list: the marked rows of the grid on the
// command's connection; true when a financial document was made (the
// caller then asks about the marks and refreshes).
bool RozliczZaznaczoneDokumenty(TCommand* polecenie, TQXDBGrid* siatka);
// The same for the entries given (the fixed-asset register settles its
// assets' documents); odswiez as the settlement sets it.
bool RozliczDokumenty(TCommand* polecenie, QStringList zapisy, bool& odswiez);
// "Pokaż dokumenty rozliczające".
void PokazDokumentyRozliczajace(TQXDBGrid* siatka);

void registerSettlementWindows(ObjectTypeRegistry& registry);

} // namespace qx::book_ui
