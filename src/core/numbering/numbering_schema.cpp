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

    // What the counters and the duplicate check read of the documents of
    // later subsystems, at the least; those subsystems extend the tables.
    registry.add({603, QStringLiteral("Numer, data i źródło dowodu wewnętrznego"),
                  QStringLiteral("ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN ID_ZRODLA INTEGER NOT NULL DEFAULT 0;"
                                 "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN NUMER VARCHAR(30);"
                                 "ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN DATA DATE"),
                  {}, {}, {}});
    // The correction notes' own columns and view come with the book list's
    // correction notes (steps 840-844), which own the table from there on.
    registry.add({701, QStringLiteral("Noty korygujące"),
                  QStringLiteral("CREATE TABLE RV_NOTY_KORYGUJACE ("
                                 " ID INTEGER NOT NULL PRIMARY KEY,"
                                 " ID_ZAPISU INTEGER NOT NULL,"
                                 " NUMER VARCHAR(30),"
                                 " DATA_WYSTAWIENIA DATE);"
                                 "CREATE INDEX IX_NOTY_KORYGUJACE_ZAPIS ON RV_NOTY_KORYGUJACE (ID_ZAPISU)"),
                  {}, {}, {}});
    registry.add({1202, QStringLiteral("Listy płac i umowy"),
                  QStringLiteral("CREATE TABLE RV_LISTA_PLAC ("
                                 " ID INTEGER NOT NULL PRIMARY KEY,"
                                 " ID_FIRMY INTEGER NOT NULL,"
                                 " NUMER VARCHAR(30),"
                                 " DATA_LISTY DATE);"
                                 "CREATE INDEX IX_LISTA_PLAC_FIRMA ON RV_LISTA_PLAC (ID_FIRMY, DATA_LISTY);"
                                 "CREATE TABLE RV_UMOWA ("
                                 " ID INTEGER NOT NULL PRIMARY KEY,"
                                 " ID_FIRMY INTEGER NOT NULL,"
                                 " NUMER VARCHAR(30),"
                                 " DATA_UMOWY DATE);"
                                 "CREATE INDEX IX_UMOWA_FIRMA ON RV_UMOWA (ID_FIRMY, DATA_UMOWY)"),
                  {}, {}, {}});
}

} // namespace qx
