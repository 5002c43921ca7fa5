// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/vehicle_reports.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "reports/print_report.h"
#include "vehicles/vehicles.h"

namespace qx::vehicles_ui {

void DrukujJazdy(int idSamochodu)
{
    SprawdzUprawnienie(QStringLiteral("RV.Rap.Sam.Jazd"));
    PrintReport(QLatin1String(qx::vehicles::RaportJazdy), 1,
                qx::vehicles::ParametryRaportuJazd(DataM->EditConnection.Physical(), idSamochodu), true);
}

} // namespace qx::vehicles_ui
