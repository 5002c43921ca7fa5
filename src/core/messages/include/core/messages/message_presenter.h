// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QObject;

namespace qx {

// Where the program's message boxes go. Service libraries know no widgets:
// they call the message functions, and the window library installs a
// presenter that shows real boxes. Tests install a recording one.
// GUI thread only.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    // Shows a modal box with the Windows flags; returns the Windows answer.
    virtual int show(const QString& text, const QString& caption, int flags) = 0;

    // Shows the tab page (when set), then focuses the control (when set);
    // failures are swallowed.
    virtual void focus(QObject* tabSheet, QObject* control) {}
};

// The presenter in use; the built-in one until another is installed.
// The built-in one writes each message to stderr and answers as
// OdpowiedzBezUzytkownika does.
MessagePresenter& messagePresenter();

// Installs a presenter (not owned; null restores the built-in one) and
// returns the one it replaces, for the caller to put back.
MessagePresenter* setMessagePresenter(MessagePresenter* presenter);

} // namespace qx
