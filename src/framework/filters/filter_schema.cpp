// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/filter_schema.h"
#include "schema/schema.h"
#include <mutex>

namespace qx {

// Registers the schema step that creates the storage for saved filter trees; it only hands the
// script to the registry and runs no SQL itself. The tables form three levels, from tree to node
// to condition line, each lower row holding the id of the row above it.
void registerFilterSchemaSteps()
{
    // Shared by all calls in the process, so repeated or concurrent calls add step 200 once. If
    // the registration throws, the flag stays unset and the next call tries again.
    static std::once_flag once;
    // The order within the script matters: each table is created after the one its foreign key
    // references. Both foreign key columns are indexed, which lets the children of a row be found
    // without scanning the table. ID_KORZENIA and ID_KOMPONENTU carry no constraint, so the
    // database does not check the values stored there.
    std::call_once(once, [] {
        // A deleted tree row takes its nodes and their lines with it, so no
        // replaced or deleted tree leaves rows behind.
        qx::schema::StepRegistry::instance().add({
            .number = 200,
            .description = QStringLiteral("Drzewa filtrów"),
            .script = QStringLiteral(
                "CREATE TABLE RV_drzewo_filtrow ("
                " ID INTEGER NOT NULL PRIMARY KEY,"
                " ID_UZYTKOWNIKA INTEGER NOT NULL DEFAULT 0,"
                " ID_BROWSERA INTEGER NOT NULL,"
                " NAZWA VARCHAR(30) NOT NULL,"
                " TYP INTEGER NOT NULL DEFAULT 0,"
                " ID_FIRMY INTEGER NOT NULL DEFAULT 0,"
                " POZYCJA INTEGER NOT NULL DEFAULT 0);"
                "CREATE INDEX IX_DRZEWO_FILTROW_WLASCICIEL ON RV_drzewo_filtrow (ID_UZYTKOWNIKA, ID_BROWSERA, TYP);"
                "CREATE TABLE RV_filtr ("
                " ID INTEGER NOT NULL PRIMARY KEY,"
                " ID_DRZEWA_FILTROW INTEGER NOT NULL"
                "   CONSTRAINT FK_FILTR_DRZEWO REFERENCES RV_drzewo_filtrow (ID) ON DELETE CASCADE,"
                " ID_KOMPONENTU INTEGER NOT NULL DEFAULT 0,"
                " NAZWA VARCHAR(255) NOT NULL,"
                " TYP INTEGER NOT NULL,"
                " WARTOSC INTEGER NOT NULL DEFAULT 0,"
                " ID_KORZENIA INTEGER NOT NULL DEFAULT 0,"
                " WARTOSC_AUTOKORZENIA INTEGER NOT NULL DEFAULT 0);"
                "CREATE INDEX IX_FILTR_DRZEWO ON RV_filtr (ID_DRZEWA_FILTROW);"
                "CREATE TABLE RV_pozycja_filtra ("
                " ID INTEGER NOT NULL PRIMARY KEY,"
                " ID_FILTRA INTEGER NOT NULL"
                "   CONSTRAINT FK_POZYCJA_FILTRA_FILTR REFERENCES RV_filtr (ID) ON DELETE CASCADE,"
                " ID_KOMPONENTU INTEGER NOT NULL,"
                " LOG INTEGER NOT NULL DEFAULT 0,"
                " OPERATOR INTEGER NOT NULL DEFAULT 0,"
                " WARTOSC TEXT NOT NULL,"
                " ID_REKORDU INTEGER NOT NULL DEFAULT 0);"
                "CREATE INDEX IX_POZYCJA_FILTRA_FILTR ON RV_pozycja_filtra (ID_FILTRA)"),
        });
    });
}

} // namespace qx
