// SPDX-License-Identifier: GPL-3.0-or-later
// The schema steps of the numbering.
#include "core/numbering/numbering.h"
#include "schema/schema.h"
#include <QStringList>

namespace qx {

void registerNumberingSchemaSteps()
{
    auto& registry = qx::schema::StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 130)
            return;
    registry.add({130, QStringLiteral("Liczniki numeracji dokumentów"), {},
                  QStringLiteral(":/qx/schema/session/0130_numbering_counters.sqlite.sql"),
                  QStringLiteral(":/qx/schema/session/0130_numbering_counters.pg.sql"), {}});

    // The templates of the firm's documents (prefix_Auto, prefix_Szablon per
    // kind) and of each source of internal documents.
    QStringList szablony;
    for (const char* p : {"LP", "UZ", "ZF", "PF", "NK", "RE", "ZE", "AM", "SK", "SP", "WK", "KK", "KR"})
        szablony << QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN %1_AUTO SMALLINT NOT NULL DEFAULT 0;"
                                   "ALTER TABLE RV_DANE_FIRMY ADD COLUMN %1_SZABLON VARCHAR(30)")
                        .arg(QLatin1String(p));
    szablony << QStringLiteral("ALTER TABLE RV_ZRODLO_DW ADD COLUMN ID_FIRMY INTEGER NOT NULL DEFAULT 0;"
                               "ALTER TABLE RV_ZRODLO_DW ADD COLUMN AUTO SMALLINT NOT NULL DEFAULT 0;"
                               "ALTER TABLE RV_ZRODLO_DW ADD COLUMN SZABLON VARCHAR(30)");
    registry.add({131, QStringLiteral("Szablony numeracji dokumentów firmy i źródeł dowodów"),
                  szablony.join(u';'), {}, {}, {}});
}

} // namespace qx
