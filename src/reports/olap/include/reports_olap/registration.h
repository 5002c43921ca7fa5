// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::reports_olap {
// The views of the OLAP query files (schema step 1550); called once by the
// program's registration.
void registerServices();
} // namespace qx::reports_olap
