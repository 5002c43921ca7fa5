// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::vat {
// The VAT tables (steps 700-799): registers, the firm's rate activity, its
// VAT settlement method and EU-return rhythm by date, statement invoices,
// and the business event's rate and correction flag. Safe to call again.
void registerVatSchemaSteps();
} // namespace qx::vat
