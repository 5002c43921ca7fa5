// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/environment.h"

#include <QtGlobal>

namespace qx {

bool PobierzDomeneLogowania(QString& domain, QString& logonServer)
{
    const bool hasDomain = qEnvironmentVariableIsSet("USERDNSDOMAIN");
    const bool hasServer = qEnvironmentVariableIsSet("LOGONSERVER");
    if (!hasDomain && !hasServer)
        return false;
    domain = qEnvironmentVariable("USERDNSDOMAIN").toUpper();
    logonServer = qEnvironmentVariable("LOGONSERVER").toUpper();
    return true;
}

} // namespace qx
