// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::vat {
// Schema steps, procedures and firm tables of the VAT subsystem; called once
// by the program's registration.
void registerServices();
} // namespace qx::vat
