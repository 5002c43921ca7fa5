// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_schema.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::firms {

void registerFirmSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add(
            {403, QStringLiteral("Rodzaje ewidencji"), QStringLiteral(":/qx/firms/sql/0403_kinds_of_records.sql"),
             {}, {}, {}});
        // The firm card's columns, keys and settings rows.
        qx::schema::StepRegistry::instance().add(
            {404, QStringLiteral("Karta firmy: remanenty, osoby odpowiedzialne, e-deklaracje firmy"),
             QStringLiteral(":/qx/firms/sql/0404_firm_card.sql"), {}, {}, {}});
        qx::schema::StepRegistry::instance().add(
            {405, QStringLiteral("Identyfikatory osób odpowiedzialnych nadaje baza"), {}, {},
             QStringLiteral(":/qx/firms/sql/0405_responsible_ids.pg.sql"), {}});
    });
}

} // namespace qx::firms
