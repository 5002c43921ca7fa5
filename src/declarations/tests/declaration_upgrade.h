// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An older database brought up to date: the names a query lists and the
// indexes of RV_DEKLARACJA, which an upgrade that makes the table again
// must keep.
#include "platform/db/connection.h"
#include "support/program_database.h"
#include <QStringList>

namespace qx::test {

class DeclarationUpgradeTest : public ProgramDatabaseTest {
protected:
    QStringList nazwy(const QString& sql)
    {
        QStringList w;
        for (auto r = edit().exec(sql); !r.eof(); r.next())
            w << r.value(0).toString().toUpper();
        return w;
    }
    QStringList indeksy()
    {
        return nazwy(edit().engine() == qx::db::Engine::SQLite
                         ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                          "'RV_DEKLARACJA' AND sql IS NOT NULL ORDER BY name")
                         : QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = 'rv_deklaracja' "
                                          "AND indexname NOT LIKE '%pkey' ORDER BY indexname"));
    }
};

} // namespace qx::test
