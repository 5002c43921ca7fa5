// SPDX-License-Identifier: GPL-3.0-or-later
// The indexes the lists read their pages by: the lump-sum register's, the
// firm's entries by revenue date, then identifier (the book's list has its
// own from the buffer column's step); the book's by contractor, case aside.
#include "book_browse/book_list/book_list.h"
#include "framework/grid/dataset.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::book_browse {

void registerBookListSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // SQLite keeps the row's identifier in every index already.
        qx::schema::StepRegistry::instance().add(
            {810, QStringLiteral("Indeks listy ewidencji przychodów"), {},
             QStringLiteral("CREATE INDEX IX_ZAPIS_LISTA_PRZYCHOD ON RV_ZAPIS (ID_FIRMY_ABS, DATA_UZYSKANIA_PRZYCHODU)"),
             QStringLiteral("CREATE INDEX IX_ZAPIS_LISTA_PRZYCHOD ON RV_ZAPIS (ID_FIRMY_ABS, DATA_UZYSKANIA_PRZYCHODU, ID)"),
             {}});
        // A click on "Kontrahent" and the locator in that order read the
        // firm's entries by the contractor's case-blind key, as the list
        // orders a text an index serves (grid::CaseBlindKey).
        qx::grid::RegisterCaseBlindKey();
        qx::schema::StepRegistry::instance().add(
            {811, QStringLiteral("Indeks listy księgi według kontrahenta"), {},
             QStringLiteral("CREATE INDEX IX_ZAPIS_LISTA_KONTRAHENT ON RV_ZAPIS (ID_FIRMY_ABS, RV_Lower(KONTRAHENT_NAZWA))"),
             QStringLiteral("CREATE INDEX IX_ZAPIS_LISTA_KONTRAHENT ON RV_ZAPIS "
                            "(ID_FIRMY_ABS, (coalesce(lower(KONTRAHENT_NAZWA), '')) COLLATE \"C\", ID)"),
             {}});
    });
}

} // namespace qx::book_browse
