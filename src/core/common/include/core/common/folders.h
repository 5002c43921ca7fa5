// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// Whether the folder may be written, or made in its nearest existing
// parent. A folder without any write bit counts as read-only even where the
// system would let the user write (root): it was made so on purpose.
bool MoznaUtworzycFolder(const QString& folder);

} // namespace qx
