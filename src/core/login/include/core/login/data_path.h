// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The user's data folder: the program's XDG data folder
// (QStandardPaths::AppDataLocation), no trailing slash, created when
// missing. Empty when it cannot be made (a home folder that is read-only
// or not there).
QString GetDataPath();

// Where the data folder is to be, made or not (empty when the system
// names none).
QString DataPathLocation();

} // namespace qx
