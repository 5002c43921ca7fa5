// SPDX-License-Identifier: GPL-3.0-or-later
// The session services' steps 110-141 and the login's database opener.
#include "schema/session_steps.h"
#include "core/login/login_service.h"
#include "schema/schema.h"
#include <QStringList>

namespace qx::schema {

void registerHistorySchemaSteps()
{
    auto& registry = StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 110)
            return;
    registry.add({110, QStringLiteral("Identyfikatory wpisów historii nadaje baza"), {},
                  QStringLiteral(":/qx/schema/session/0110_history_ids.sqlite.sql"),
                  QStringLiteral(":/qx/schema/session/0110_history_ids.pg.sql"), {}});
}

void registerLookupSchemaSteps()
{
    auto& registry = StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 120)
            return;
    registry.add({120, QStringLiteral("Historia działalności, adresy i rachunki"),
                  QStringLiteral(":/qx/schema/session/0120_lookup_tables.sql"), {}, {}, {}});
    registry.add({121, QStringLiteral("Identyfikatory adresów i rachunków nadaje baza"), {},
                  QStringLiteral(":/qx/schema/session/0121_lookup_ids.sqlite.sql"),
                  QStringLiteral(":/qx/schema/session/0121_lookup_ids.pg.sql"), {}});
}

void registerNumberingSchemaSteps()
{
    auto& registry = StepRegistry::instance();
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

void registerStatusSchemaSteps()
{
    auto& registry = StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 140)
            return;
    registry.add({140, QStringLiteral("Komunikaty statusu obiektów"),
                  QStringLiteral(":/qx/schema/session/0140_status_messages.sql"), {}, {}, {}});
    registry.add({141, QStringLiteral("Słownik komunikatów statusu obiektów"),
                  QStringLiteral(":/qx/schema/session/0141_status_messages_seed.sql"), {}, {}, {}});
}

void registerSchemaServices()
{
    UslugiLogowania.OtworzBaze.wypelnij(QStringLiteral("schema"), openDatabase);
}

} // namespace qx::schema
