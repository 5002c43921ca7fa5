// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::dictionaries {
// Steps 501-539: currencies, countries, official office codes, offices,
// banks and bank accounts.
void registerOfficeBankSchemaSteps();
} // namespace qx::dictionaries
