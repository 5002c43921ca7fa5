// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vehicles_ui/vehicle_list.h"
#include "framework/object_type_registry.h"

class QAction;
class QLabel;
class QToolButton;

namespace qx::vat_ui {
class TFrPodsumowaniaWStawkach;
}

namespace qx::vehicles_ui {

// The cost entries of one vehicle (type 103): book entries naming the
// vehicle, the vehicle being the opening context, with the settlement,
// period and buffer conditions in its tree.
class TFZapisKosztySamochodowB : public TFListaSamochoduZDrzewem {
public:
    explicit TFZapisKosztySamochodowB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    void Odswiez() override;
    void UstawTytulWyboru() override;
    QToolButton* BPeep;
    QToolButton* BShowSum;
    TQXButton* BRozlicz;
    QWidget* PSum;
    QLabel* LSumN;
    QLabel* LSumB;
    QLabel* LSumV;
    vat_ui::TFrPodsumowaniaWStawkach* FrStawki;
    QAction* mPokazDR;
    void BRozliczClick();
    // "Pokaż dokumenty rozliczające": the financial documents that settle
    // the marked entries (or the current one).
    void mPokazDRClick();
    void BPeepClick();
    // The sums over the list's condition, while the panel is shown.
    void PokazSumy();

    // The user's section of the window's preview state: "BROW_POS" with the
    // form's name and its list mode.
    QString SekcjaPodgladu() const;

protected:
    void Drukuj() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void poZmianieWiersza();
};

void registerCostTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
