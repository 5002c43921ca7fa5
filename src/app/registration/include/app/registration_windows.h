// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of the program's registration.
namespace qx {

class TFMain;
class TDataM;

// registerProgramServices() and then what the window libraries register
// before the main window is made (object types, edit runners, the main
// window's menu pages and wiring). A second call does nothing.
void registerProgramWindows();

// One module's windows' registration by its subsystem's number, run again;
// for the test that it is idempotent.
void registerModuleWindows(int podsystem);

// What the program installs once its main window and data module exist:
// the number question, dialog and notice windows, the forms' and main
// window's hooks, the data module of the main window, the user files, the
// program options and the SQL recording.
void installProgramWindows(TFMain& mainWindow, TDataM& dataModule);

} // namespace qx
