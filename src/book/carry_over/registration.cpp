// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/carry_over/carry_over.h"
#include "parts.h"
#include "platform/db/procedures.h"

namespace qx::book {

// Adds the three carry-over procedures to the procedure registry, each under its own name, so an
// exec statement that names one can reach its function.
void registerCarryOver()
{
    auto& procedures = qx::db::ProcedureRegistry::instance();
    procedures.add(QStringLiteral("RV_X_PRZENIESIENIE"), RV_X_PRZENIESIENIE);
    procedures.add(QStringLiteral("RV_N_PRZENIESIENIE"), RV_N_PRZENIESIENIE);
    procedures.add(QStringLiteral("RV_R_PRZENIESIENIE"), RV_R_PRZENIESIENIE);
}

} // namespace qx::book
