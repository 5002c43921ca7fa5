// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The notices at the end of every context switch, until the user has dealt
// with them, and the question whether the task-plan panel opens by itself.
namespace qx {

class TDataM;

// TFMain::PokazKomunikatyStartowe: the what's-new window while the user has
// no option "PrzeczytaneCoNowego"; in ribbon mode, while the user has no
// option "MinimalizujWstazke", "IdZakladki" = 2 for the next window and the
// message bar about hiding the ribbon. Called at the end of every switch.
void PokazKomunikatyStartowe(TDataM& dm);

// TFMain::SprawdzPotrzebeAlertu ("TylkoWlasneFirmy", "OpcjeUruchamianiaAlertu"
// of the user's settings): true when the task-plan panel is to open. 0
// opens it always; otherwise RV_CzyPotrzebnyAlert for the user decides: 1
// reminders, 2 tasks of today, any value overdue tasks. A failed query is
// false. Called while no panel exists.
bool SprawdzPotrzebeAlertu(bool tylkoWlasneFirmy, int opcjaUruchamiania);

} // namespace qx
