// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/firm_list.h"
#include "framework/browser/grid_list.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/object_type_registry.h"
#include <memory>
#include <optional>

class QComboBox;

namespace qx::firms_ui {

// The firms list "Działalności" (type 3): the firms of the shared table by
// this program's product flag, with the filter tree, the firm card through
// the dispatcher, "Przydziel" and "&Historia".
class TFFirmaB : public TFBrowserTree {
public:
    explicit TFFirmaB(QWidget* owner = nullptr);
    ~TFFirmaB() override;

    qx::firms::TTrybListyFirm TrybListy;
    QComboBox* EObslugaFirm;
    TQXButton* BPrzydziel;
    TQXButton* BHistoria;

    // The product-flag item changed (by the user: refresh).
    void EObslugaFirmChange(bool odswiez);
    // The current row changed: "Przydziel" and "&Wybierz" follow its flag.
    void DBGridChangeSelection();
    void BInsertFirmaClick();
    void BPrzydzielClick();
    void BHistoriaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::optional<QList<int>> firmyOtwierajacego_;
    std::unique_ptr<SiatkaListy> lista_;
};

void registerFirmListWindow(ObjectTypeRegistry& registry);

} // namespace qx::firms_ui
