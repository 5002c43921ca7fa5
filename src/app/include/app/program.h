// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's run once its application object exists: what main() does,
// and what the tests drive.
#include <QString>

namespace qx {

// The program's names (organisation and application), under which its
// settings and data folders are found.
void UstawNazwyProgramu();

// Qt's own Polish texts (qtbase_pl.qm from the given folder, by default
// Qt's translations folder) installed once for the application: its print,
// file and colour dialogs. False when the file is missing or unreadable.
bool ZainstalujTlumaczeniaQt(const QString& folder = QString());

// Names, registration, news module, main window, data module, login
// provider, the session start once the window is painted, the event loop.
// Afterwards the main window goes first, while the data module it uses is
// still there, then the data module with its connections. Returns the exit
// code.
int UruchomProgram();

} // namespace qx
