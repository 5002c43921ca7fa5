// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report "DokumentyDoUS": the proper declarations of the month that go
// to one tax office, of the types chosen, from the four parameters the
// declaration types list hands it (office, month, office text, types).
namespace qx::declarations_ui {

void registerOfficeDocumentsReport();

} // namespace qx::declarations_ui
