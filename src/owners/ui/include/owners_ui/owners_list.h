// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser_tree/browser_tree.h"
#include <QList>
#include <memory>
#include <optional>

class QCheckBox;

namespace qx {
class SiatkaListy;
}

namespace qx::owners_ui {

// The owners list (list type 1, "Udziałowcy"): owners only, by surname, the
// filter "Zweryfikowano historię" (702) and "Tylko Dla aktualnej firmy".
// The form parameter "TrybWyboruBiezacegoUdzialowca" hands over the owner
// ids to offer (a QVariantList of whole numbers), bound as one set.
class TFUdzialowiecB : public TFBrowserTree {
    Q_OBJECT
public:
    explicit TFUdzialowiecB(QWidget* owner = nullptr);
    ~TFUdzialowiecB() override;

    QCheckBox* CAktualni;
    TQXButton* BHistoria;
    void CAktualniClick();
    void BHistoriaClick();

private:
    void edytuj(bool dodaj);
    void ustawFiltrGlowny(const std::optional<QList<int>>& zbior, bool tylkoUdzialowcy);
    std::unique_ptr<SiatkaListy> siatka_;
};

} // namespace qx::owners_ui
