// SPDX-License-Identifier: GPL-3.0-or-later
// The classification tables. A database that ran the earlier step which
// made the first three already has them; the steps make what is missing.
#include "dictionaries/classifications.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::dictionaries {

void registerClassificationProcedures();

void registerClassificationServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerClassificationProcedures();
        auto& steps = qx::schema::StepRegistry::instance();
        steps.add({560, QStringLiteral("Kategorie i klasyfikacje"),
                   QStringLiteral(
                       "CREATE TABLE IF NOT EXISTS RV_GRUPA_KLASYFIKACJI ("
                       " ID INTEGER NOT NULL PRIMARY KEY,"
                       " NAZWA VARCHAR(30) NOT NULL,"
                       " ID_FIRMY INTEGER NOT NULL,"
                       " AKTYWNA SMALLINT);"
                       "CREATE INDEX IF NOT EXISTS IX_GRUPA_KLASYFIKACJI_FIRMA ON RV_GRUPA_KLASYFIKACJI (ID_FIRMY);"
                       // No key to the category: the card writes a new category's
                       // classifications before the category's own row.
                       "CREATE TABLE IF NOT EXISTS RV_KLASYFIKACJA ("
                       " ID INTEGER NOT NULL PRIMARY KEY,"
                       " ID_KORZENIA INTEGER NOT NULL DEFAULT 0,"
                       " ID_GRUPY_KLASYFIKACJI INTEGER NOT NULL,"
                       " NAZWA VARCHAR(100) NOT NULL,"
                       " POZIOM INTEGER NOT NULL DEFAULT 1);"
                       "CREATE INDEX IF NOT EXISTS IX_KLASYFIKACJA_GRUPA ON RV_KLASYFIKACJA (ID_GRUPY_KLASYFIKACJI);"
                       // ID is the classified entry; ID_KLASYFIKACJI a classification,
                       // or the negated category (the category's marker row).
                       "CREATE TABLE IF NOT EXISTS RV_KLASYFIKACJA_ZAPISU ("
                       " ID INTEGER NOT NULL,"
                       " ID_KLASYFIKACJI INTEGER NOT NULL);"
                       "CREATE INDEX IF NOT EXISTS IX_KLASYFIKACJA_ZAPISU_KLASYFIKACJA ON RV_KLASYFIKACJA_ZAPISU "
                       "(ID_KLASYFIKACJI, ID);"
                       "CREATE INDEX IF NOT EXISTS IX_KLASYFIKACJA_ZAPISU_ZAPIS ON RV_KLASYFIKACJA_ZAPISU (ID)"),
                   {}, {}, {}});
        steps.add({561, QStringLiteral("Klasyfikacje zdarzeń gospodarczych"),
                   QStringLiteral("CREATE TABLE RV_KLASYFIKACJA_ZDARZENIA ("
                                  " ID INTEGER NOT NULL,"
                                  " ID_KLASYFIKACJI INTEGER NOT NULL);"
                                  "CREATE INDEX IX_KLASYFIKACJA_ZDARZENIA_KLASYFIKACJA ON RV_KLASYFIKACJA_ZDARZENIA "
                                  "(ID_KLASYFIKACJI, ID);"
                                  "CREATE INDEX IX_KLASYFIKACJA_ZDARZENIA_ZDARZENIE ON RV_KLASYFIKACJA_ZDARZENIA (ID)"),
                   {}, {}, {}});
    });
}

} // namespace qx::dictionaries
