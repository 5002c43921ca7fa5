// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/record/record_schema.h"
#include "framework/browser/record_services.h"
#include "parts.h"

namespace qx::book {

void registerRecord()
{
    registerRecordSchemaSteps();
    // The firm's entries themselves go with the firm's own tables (firms).
    DodajTabeleDanychFirmy(QStringLiteral("RV_24D"), QStringLiteral("ID_FIRMY"));
}

} // namespace qx::book
