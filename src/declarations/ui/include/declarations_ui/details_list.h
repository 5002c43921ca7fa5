// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"

namespace qx {
class ObjectTypeRegistry;
}

// The declaration details lists (types 89-92, "Deklaracje-szczegóły"): the
// stored declarations of one kind of the current owner or firm with their
// amounts, one row each; a declaration is opened or printed from here.
namespace qx::declarations_ui {

class TFDetaleDeklaracjiB : public TFBrowserTree {
public:
    // The kind of the form parameter "TypDeklaracji" when it names one,
    // else the list type's own (89 income tax, 90 PIT-4, 91 lump sum, 92
    // VAT-7).
    explicit TFDetaleDeklaracjiB(QWidget* owner = nullptr, int rodzajTypu = 0);

    void BUpdateClick();
    void BDrukujClick();
    void EksportujWidok1Click();
    void mDrukujClick();
    void mKolumnyClick();

    int Rodzaj = 0;   // 1, 3, 4 or 22

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString sekcja() const;
    // The right's prefix of the context: "RV.Fm." for a firm, "RV.Ud." for
    // an owner, empty at program level.
    QString prefiksPrawa() const;
    QString prefiksPrawaRodzaju() const;
    bool stanWczytany_ = false;
};

void registerDetailsLists(ObjectTypeRegistry& registry);

} // namespace qx::declarations_ui
