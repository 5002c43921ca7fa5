// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The user's data folder: the program's XDG data folder
// (QStandardPaths::AppDataLocation), no trailing slash, created when
// missing. Empty when it cannot be made.
QString GetDataPath();

} // namespace qx
