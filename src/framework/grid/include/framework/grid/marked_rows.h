// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// The schema step of the lists' marked-row sets (RV_ZAZNACZONE_WIERSZE:
// ZBIOR, the set of one list; ID, a marked key). Registered with the list
// model itself; callable again.
void registerGridSchemaSteps();

} // namespace qx
