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

} // namespace qx
