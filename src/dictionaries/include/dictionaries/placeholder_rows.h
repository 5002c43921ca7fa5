// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::dictionaries {

// The placeholder rows of new banks (2), contractors (4), offices (5) and
// employees (45) for WstawRekordZastepczy. Called once by the registration.
void registerPlaceholderRows();

} // namespace qx::dictionaries
