// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// What a filter condition contributes to a list's query: the condition to
// AND or OR into the filter (no leading "and") and the joins it needs in the
// FROM part. Both empty when the condition restricts nothing.
struct SQLInfo {
    QString Where;
    QString Join;
};

} // namespace qx
