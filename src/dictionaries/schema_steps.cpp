// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/schema_steps.h"
#include "schema/schema.h"

namespace qx::dictionaries {

// Adds schema steps 501 to 507 to the shared registry, each as a number, a title and the resource
// paths of its SQL. Only paths are handed over; no SQL is read or run here.
void registerOfficeBankSchemaSteps()
{
    auto& registry = qx::schema::StepRegistry::instance();
    // Step 501 stands for the whole group: if it is present, nothing is added, so a repeated call
    // makes no duplicates.
    for (const auto& step : registry.steps())
        if (step.number == 501)
            return;
    registry.add({501, QStringLiteral("Waluty, kraje, kody urzędów skarbowych i ZUS"),
                  QStringLiteral(":/qx/dictionaries/sql/0501_currencies_countries.sql"), {}, {}, {}});
    // The path slots are common, SQLite and PostgreSQL, in that order. This step leaves the common
    // one empty and gives each engine its own script.
    registry.add({502, QStringLiteral("Klucze list walut i krajów"), {},
                  QStringLiteral(":/qx/dictionaries/sql/0502_symbol_keys.sqlite.sql"),
                  QStringLiteral(":/qx/dictionaries/sql/0502_symbol_keys.pg.sql"), {}});
    registry.add({503, QStringLiteral("Dane urzędów, niepowtarzalna nazwa urzędu"),
                  QStringLiteral(":/qx/dictionaries/sql/0503_offices.sql"), {}, {}, {}});
    registry.add({504, QStringLiteral("Dane banków, niepowtarzalny numer banku"),
                  QStringLiteral(":/qx/dictionaries/sql/0504_banks.sql"), {}, {}, {}});
    // Only the PostgreSQL slot is filled. SQLite does not enforce declared text lengths.
    registry.add({505, QStringLiteral("Długość nazwy banku i numeru rachunku"), {}, {},
                  QStringLiteral(":/qx/dictionaries/sql/0505_bank_names.pg.sql"), {}});
    registry.add({506, QStringLiteral("Dane rachunków bankowych"),
                  QStringLiteral(":/qx/dictionaries/sql/0506_bank_accounts.sql"), {}, {}, {}});
    registry.add({507, QStringLiteral("Urzędowy wykaz urzędów skarbowych (schemat KodyUrzedowSkarbowych_v8-0E)"),
                  QStringLiteral(":/qx/dictionaries/sql/0507_tax_office_codes.sql"), {}, {}, {}});
}

} // namespace qx::dictionaries
