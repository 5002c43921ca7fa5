// SPDX-License-Identifier: GPL-3.0-or-later
// The index the lump-sum register's list reads its pages by: the firm's
// entries by revenue date, then identifier (the book's list has its own
// from the buffer column's step).
#include "book_browse/book_list/book_list.h"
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
    });
}

} // namespace qx::book_browse
