// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Files the reports, the results window and the mail make for a moment: in
// the run's private temporary folder (TDataM::TempDir, or a folder of this
// library's own when no data module exists), which goes with the run.
namespace qx {

// The run's private temporary folder, with a trailing separator.
QString FolderTymczasowy();
// A file of that name in it.
QString PlikTymczasowy(const QString& name);

// Removes the file at once as far as anyone sees (renamed aside in its
// folder), its blocks freed on the thread pool: a file of a hundred
// megabytes takes the system a fraction of a second to delete, which the
// window's thread does not wait for. Without the rename it is removed here.
// False when the file is still there.
bool UsunWTle(const QString& path);

} // namespace qx
