// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "main_window.h"

#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/session_start/session_start.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"

namespace qx {

bool BConnectClick(TDataM& dm, TFMain& mainWindow)
{
    if (!OpenLoginModule(dm, &mainWindow))
        return false;
    if (!ConnectToServer(dm))
        return false;
    if (!LoginUser(dm, dm.LoginName))
        return false;
    RestoreUserIniFiles(dm);
    ReadIniOptions();
    ReadSystemOptions(dm);
    UsunStaraHistorie(dm);
    mainWindow.PokazBaze(dm.ServerName, dm.DatabaseName);
    return true;
}

} // namespace qx
