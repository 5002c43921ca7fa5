// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"

#include <QString>

namespace qx {

// The program's message boxes, all through the installed presenter; modal
// for the whole program. GUI thread only.

// A box with that text, title and flags; the Windows answer of the button.
int PokazKomunikat(const QString& text, const QString& caption, int flags);

// "Pytanie" with Yes and No (flags 36); true only for Yes.
bool ZadajPytanie(const QString& text);

// "Uwaga" (no blank) with the warning icon and OK (flags 48).
void PokazUwage(const QString& text);

// A silent hook for diagnostic texts: shows nothing, returns 0.
int PokazKomunikatTestowy(const QString& text, const QString& caption, int flags);

// Shows the exception's tab page, focuses its control (failures ignored),
// then the box with its caption and flags unless the message is empty.
void PokazEMessOut(const EMessOut& e);

} // namespace qx
