// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/errors/exception.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace qx {

// What a validation or a refused operation throws: the message and where to
// point the user (the control to focus, the tab page that holds it). The
// exception owns neither object; the window that throws keeps them alive.
// Guarded pointers, so a window closed before the catch leaves them null.
// The window library treats them as widgets.
class EMessOut : public Exception {
public:
    // Message only: no control, no page, empty caption, flags 48.
    explicit EMessOut(const QString& message);

    // With a non-empty message an empty caption becomes "Uwaga !" and flags 0
    // become 48; with an empty message caption and flags stay as given.
    EMessOut(QObject* control, QObject* tabSheet, const QString& message,
             const QString& caption, int flags);

    QPointer<QObject> Control;
    QPointer<QObject> TabSheet;
    QString Caption;
    int Flags = 48;
};

} // namespace qx
