// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/numbering/numbering.h"
#include "book/numbering/renumbering.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::book {

void registerNumbering()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& procedures = qx::db::ProcedureRegistry::instance();
        procedures.add(QStringLiteral("RV_NrKsiegowaniaPobierz"), RV_NrKsiegowaniaPobierz);
        procedures.add(QStringLiteral("RV_RenumerujZapisy"), RV_RenumerujZapisy);
        // The firm's same-day orders of the renumbering; 0 reads as 1.
        qx::schema::StepRegistry::instance().add(
            {606, QStringLiteral("Kolejność renumeracji zapisów firmy"),
             QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_KSIEGA INTEGER NOT NULL DEFAULT 0;"
                            "ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_ZAKUPY INTEGER NOT NULL DEFAULT 0;"
                            "ALTER TABLE RV_DANE_FIRMY ADD COLUMN TYP_NUMERACJI_SPRZEDAZ INTEGER NOT NULL DEFAULT 0"),
             {}, {}, {}});
    });
}

} // namespace qx::book
