// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "platform/db/procedures.h"
#include "vat/print/register_source.h"

namespace qx::vat {

void registerPrint()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_RP_RejestrSprzedazy"), RV_RP_RejestrSprzedazy);
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_RP_RejestrZakupu"), RV_RP_RejestrZakupu);
}

} // namespace qx::vat
