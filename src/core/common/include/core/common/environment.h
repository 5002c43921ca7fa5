// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The logon domain and logon server from the environment variables
// USERDNSDOMAIN and LOGONSERVER, upper-cased (a missing one gives an empty
// text). False, with the outputs untouched, when neither variable is set.
bool PobierzDomeneLogowania(QString& domain, QString& logonServer);

} // namespace qx
