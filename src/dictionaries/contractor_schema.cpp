// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/contractor_card.h"
#include "dictionaries/contractor_lookups.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::dictionaries {

// Registers the contractor schema steps, numbered 500 to 515, and then the contractor procedures,
// at most once per process however often it is called. Each step carries its number, a Polish
// title and either SQL text or resource scripts, with separate slots for a shared script, an
// SQLite one and a PostgreSQL one.
void registerContractorSchemaSteps()
{
    // If a registration throws, call_once leaves the flag unset and the next call runs the whole
    // block again, including steps already added.
    static std::once_flag once;
    std::call_once(once, [] {
        auto& r = qx::schema::StepRegistry::instance();
        // Number and text as older databases ran it, when it also made the
        // classification tables (now step 560).
        r.add({500, QStringLiteral("Kategorie i klasyfikacje, pełna nazwa kontrahenta"),
               QStringLiteral("ALTER TABLE KONTRAHENT ADD COLUMN NAZWA_PELNA VARCHAR(100)"), {}, {}, {}});
        // Only the PostgreSQL slot is filled, as in step 515; steps 512 and 514 give one script
        // per engine.
        r.add({510, QStringLiteral("Długość pełnej nazwy kontrahenta"), {}, {},
               QStringLiteral(":/qx/dictionaries/sql/0510_contractor_names.pg.sql"), {}});
        r.add({511, QStringLiteral("Dane kontrahentów"),
               QStringLiteral(":/qx/dictionaries/sql/0511_contractor_columns.sql"), {}, {}, {}});
        r.add({512, QStringLiteral("Osoby kontaktowe kontrahentów"), {},
               QStringLiteral(":/qx/dictionaries/sql/0512_contacts.sqlite.sql"),
               QStringLiteral(":/qx/dictionaries/sql/0512_contacts.pg.sql"), {}});
        r.add({513, QStringLiteral("Widok kontrahentów"),
               QStringLiteral(":/qx/dictionaries/sql/0513_contractor_view.sql"), {}, {}, {}});
        r.add({514, QStringLiteral("Indeksy wyszukiwania kontrahentów"), {},
               QStringLiteral(":/qx/dictionaries/sql/0514_contractor_prefix_indexes.sqlite.sql"),
               QStringLiteral(":/qx/dictionaries/sql/0514_contractor_prefix_indexes.pg.sql"), {}});
        r.add({515, QStringLiteral("Indeks NIP kontrahentów do wyszukiwania"), {}, {},
               QStringLiteral(":/qx/dictionaries/sql/0515_contractor_nip_index.pg.sql"), {}});
        registerContractorProcedures();
        registerContractorLookupProcedures();
    });
}

} // namespace qx::dictionaries
