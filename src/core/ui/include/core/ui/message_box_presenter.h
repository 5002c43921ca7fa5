// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/message_presenter.h"

namespace qx {

// The program's message boxes as QMessageBox: icon, buttons and default
// button from the Windows flags, Polish button texts, modal for the whole
// application; returns the Windows answer codes. Closing a box without a
// button gives the answer of its Cancel (or No) button.
class MessageBoxPresenter final : public MessagePresenter {
public:
    int show(const QString& text, const QString& caption, int flags) override;

    // A tab page becomes the current page of the tab widget that holds it,
    // then a control gets the focus. Objects that are not such widgets, and
    // every failure, are ignored.
    void focus(QObject* tabSheet, QObject* control) override;
};

} // namespace qx
