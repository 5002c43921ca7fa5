// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/pkd_codes.h"
#include "schema/schema.h"

namespace qx {

void registerPkdSchemaSteps()
{
    qx::schema::StepRegistry::instance().add(
        {545, QStringLiteral("Kody PKD adresu"), QStringLiteral(":/qx/firms/sql/0545_pkd_codes.sql"),
         {}, {}, {}});
    qx::schema::StepRegistry::instance().add(
        {546, QStringLiteral("Identyfikatory kodów PKD nadaje baza"), {}, {},
         QStringLiteral(":/qx/firms/sql/0546_pkd_ids.pg.sql"), {}});
}

} // namespace qx
