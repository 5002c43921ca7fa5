// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::vehicles_ui {

// The vehicle's trips report "Jazdy" (right "RV.Rap.Sam.Jazd", variant 1,
// the print dialog shown).
void DrukujJazdy(int idSamochodu);

} // namespace qx::vehicles_ui
