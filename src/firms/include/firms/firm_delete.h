// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::firms {

// The tables of a firm that RV_UsunFirme clears, as far as this subsystem
// and the layers below keep them: its settings, locks, conditional rights,
// kinds of records, booking parameters, responsible persons, VAT registers,
// one-person grouping, shares and book entries; with the FIRMA row its
// addresses (with their PKD codes) and bank accounts. Called once by the
// registration.
void registerFirmDeleteTables();

} // namespace qx::firms
