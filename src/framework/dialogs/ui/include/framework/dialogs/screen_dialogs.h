// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace qx {

class TTaskDialogWindow;

// Puts the dialogs on the screen: creates the main window's task dialog
// (SDialog, owned by the main window) and installs it and TFInformacja as
// the windows of the task-dialog messages and of PokazInformacje. Until it
// is called (services, tests) both go through the message presenter.
// Returns SDialog; destroying it puts the presenter one back.
TTaskDialogWindow* ZainstalujOknaDialogow(QWidget* glowneOkno);

} // namespace qx
