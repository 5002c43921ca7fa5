// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The printout of a declaration loaded in the program's own engine, laid
// out from the modules' field tables: one block per module, its sections
// of numbered boxes (the unnumbered parameters left out), then the
// messages.
namespace qx::declarations {

class SilnikFormularzy;

// Rich text for a text document; the values are escaped.
QString UkladWydrukuDeklaracji(SilnikFormularzy& silnik, const QString& tytul);

} // namespace qx::declarations
