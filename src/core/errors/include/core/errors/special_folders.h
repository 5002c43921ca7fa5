// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The folder that stands on this system for a Windows shell special folder
// (CSIDL number): 5 the user's documents, 35 the application data shared by
// programs, 43 the program's own folder (common program files), 44 the
// shared documents (the user's documents: there are no shared ones here).
// Any other number gives an empty text. No trailing slash.
QString FolderSpecjalny(int csidl);

} // namespace qx
