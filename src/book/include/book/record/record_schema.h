// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::book {
// The steps of the book entry record (600-619); before the first database is
// opened. Safe to call again.
void registerRecordSchemaSteps();
} // namespace qx::book
