// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/widgets.h"
#include "vat/entries/art89a_print.h"
#include <QDate>
#include <QDialog>

class QTabWidget;
class QTextEdit;

namespace qx {
class TFlyTreeView;
}

// The invoices and amounts by which a firm may lower its VAT due and must
// lower its input VAT under art. 89a (TFZleDlugi): one tree per side from
// RV_VAT_UZD_POZYCJE, the rows whose day falls in the period in red and
// underlined, and the active tab's print in the text results window.
namespace qx::vat_ui {

class TFZleDlugi : public QDialog {
public:
    explicit TFZleDlugi(QWidget* owner = nullptr);

    QTabWidget* pcVAT;
    QWidget* tsNalezny;
    QWidget* tsNaliczony;
    TFlyTreeView* FTVNalezny;
    TFlyTreeView* FTVNaliczony;
    TQXButton* BAnuluj;
    TQXButton* BZapisz;
    TQXButton* btDrukuj;
    QTextEdit* reObjasnienia;

    QDate BeginData, EndData;
    int SzerokoscZnakow = 0;   // of the printed columns, in characters

    // Both sides for the firm, the days after the payment date and a day of
    // the period, on the reading connection; errors reach the caller.
    void Wczytaj(int idFirmy, int dni, const QDate& data);
    void btDrukujClick();
    // The active tab's print; "Brak pozycji do wydrukowania" for an empty one.
    void Drukuj();
    // What Drukuj prints, the tree measured in its print font.
    vat::DaneWydrukuArt89a DaneWydruku();
    TFlyTreeView* AktywneDrzewo() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wypelnij(TFlyTreeView* drzewo, const vat::PozycjeArt89a& pozycje);
    bool pokazany_ = false;
};

// The main menu's "Korekta rejestrów ze względu na art 89a ustawy o VAT":
// the current firm, 150 days, the first day of the working month, modal.
void PokazZleDlugi(QWidget* owner);

} // namespace qx::vat_ui
