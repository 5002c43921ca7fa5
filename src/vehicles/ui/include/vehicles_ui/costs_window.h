// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/object_type_registry.h"

class QLabel;
class QToolButton;

namespace qx::vat_ui {
class TFrPodsumowaniaWStawkach;
}

namespace qx::vehicles_ui {

// The cost entries of one vehicle (type 103): book entries naming the
// vehicle, the vehicle being the opening context.
class TFZapisKosztySamochodowB : public TFBrowser {
public:
    explicit TFZapisKosztySamochodowB(QWidget* owner = nullptr);
    void UstawFiltrSQL(bool reset) override;
    void Odswiez() override;
    void UstawTytulWyboru() override;
    int IdSamochodu() const { return idSamochodu_; }
    QToolButton* BPeep;
    QToolButton* BShowSum;
    TQXButton* BRozlicz;
    QWidget* PSum;
    QLabel* LSumN;
    QLabel* LSumB;
    QLabel* LSumV;
    vat_ui::TFrPodsumowaniaWStawkach* FrStawki;
    void BInsertClick();
    void BUpdateClick();
    void BDelClick();
    void BRozliczClick();
    void BDrukujClick();
    void BPeepClick();
    // The sums over the list's condition, while the panel is shown.
    void PokazSumy();

private:
    void poZmianieWiersza();
    int idSamochodu_ = 0;
};

void registerCostTypes(ObjectTypeRegistry& registry);

} // namespace qx::vehicles_ui
