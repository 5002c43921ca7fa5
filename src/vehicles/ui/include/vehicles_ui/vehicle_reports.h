// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The subsystem's printouts in the report registry: the trips of a vehicle
// in the working month ("Jazdy"), its costs in that month
// ("KosztySamochodu") and an internal document with quantity x price items
// ("DowodWewnIC") or with described ones ("DowodWewnO"), each laid out from
// the parameters its list hands over.
namespace qx::vehicles_ui {

// The vehicle's trips report "Jazdy" (right "RV.Rap.Sam.Jazd", variant 1,
// the print dialog shown).
void DrukujJazdy(int idSamochodu);

// Adds the four layouts to the report registry.
void registerVehicleReports();

} // namespace qx::vehicles_ui
