// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/firm_assign.h"
#include "framework/browser/browser.h"
#include "framework/object_type_registry.h"

class QToolButton;

namespace qx::firms_ui {

// "Przydzielanie firm do programu" (type 104): the firms of the shared
// table by their assignment to this program, and "Przydziel".
class TFFirmaBAdmin : public TFBrowser {
public:
    explicit TFFirmaBAdmin(QWidget* owner = nullptr);

    QToolButton* SPrzydzielone;
    QToolButton* SNiePrzydzielone;
    QToolButton* SSkasowane;
    TQXButton* BPrzydziel;
    int Widok = qx::firms::NiePrzydzielone;

    void SPrzydzieloneClick(int widok);
    void BPrzydzielClick();
    void UstawPrzydziel();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// "Przydziel" of a firms list: the right asked (refused with its message),
// then the current row assigned to this program and the list read again.
// False when no row stands.
bool PrzydzielBiezacaFirme(TFBrowser& lista, const QString& prawo);

void registerFirmAssignWindow(ObjectTypeRegistry& registry);

} // namespace qx::firms_ui
