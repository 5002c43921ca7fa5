// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/dataset.h"
#include "framework/forms/formatka.h"
#include "framework/xml/tree_xml_load.h"

class QPushButton;
class QLabel;

// "Środki trwałe wymagające weryfikacji przypisania do dokumentów
// księgowych": per firm, the fixed assets whose purchase documents wait for
// verification, as RV_24D_PRZYPISANIE_ST_DO_ZAPISOW reports them, and their
// print. It changes nothing.
namespace qx::book_ui {

class TFSrodkiTrwaleNieprzypisane : public TFFormatka {
public:
    explicit TFSrodkiTrwaleNieprzypisane(QWidget* owner = nullptr);

    TFlyTreeView* FTV;
    QPushButton* btDrukuj;
    QLabel* lbDrukuj;
    TDataSet dsSumowanie;

    // The firm's list (0: every firm's).
    void Wczytaj(int idFirmy);
    void btDrukujClick() { Drukuj(); }
    // The tree as fixed-width text in the results window; the captions lose
    // their markup for good.
    void Drukuj();
    void DrukujNaglowek(int szerokosc);
    void DrukujSeparator(int szerokosc);

private:
    void utworzKolumny();
};

// As the openers do it: loaded for the firm (0 all) and shown modally.
void PokazSrodkiTrwaleNieprzypisane(QWidget* owner, int idFirmy);

} // namespace qx::book_ui
