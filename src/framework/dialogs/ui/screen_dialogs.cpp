// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/screen_dialogs.h"

#include "framework/dialogs/informacja.h"
#include "framework/dialogs/task_dialog_window.h"

namespace qx {

TTaskDialogWindow* ZainstalujOknaDialogow(QWidget* glowneOkno)
{
    static TOknoInformacjiNaEkranie informacja;
    UstawOknoInformacji(&informacja);
    auto* dialog = new TTaskDialogWindow(glowneOkno);
    UstawGlownyTaskDialog(dialog);
    return dialog;
}

} // namespace qx
