// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed rows of RV_FORMS_BROWS against the object-type table: the same
// types, and where a row names a table and key, the table's own.
#include "core/session/object_registry.h"
#include "support/program_database.h"
#include <QList>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class ObjectTypesSeed : public ProgramDatabaseTest {};

TEST_P(ObjectTypesSeed, RowsAgreeWithTheObjectTypeTable)
{
    static const char* const kolumny[] = {"KOD", "Opis", "Tabela", "KolumnaID", "KolumnaDokumentu", "KolumnaDaty"};
    QList<int> wSeedzie;
    for (auto r = edit().exec(QStringLiteral("select ID, KOD, Opis, Tabela, KolumnaID, KolumnaDokumentu, KolumnaDaty "
                                             "from RV_FORMS_BROWS order by ID"));
         !r.eof(); r.next()) {
        const int typ = r.value(0).toInt();
        SCOPED_TRACE(testing::Message() << "type " << typ);
        wSeedzie << typ;
        for (int i = 1; i <= 6; ++i) {
            const QString tekst = r.value(i).toString();
            EXPECT_EQ(tekst, tekst.trimmed()) << kolumny[i - 1];
            EXPECT_TRUE(r.value(i).isNull() || !tekst.isEmpty()) << kolumny[i - 1];
        }
        EXPECT_FALSE(r.value(2).isNull());
        const bool zTabela = !r.value(3).isNull();
        EXPECT_EQ(zTabela, !r.value(4).isNull());
        if (!zTabela)
            continue;
        const bInfo* info = ZnajdzBInfo(typ, false);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(r.value(3).toString(), NazwaTabeli(*info));
        // The seed's key stands without the alias the registry qualifies it by.
        EXPECT_EQ(r.value(4).toString(), info->KolumnaID.section(u'.', -1));
    }
    QList<int> wTabeli;
    for (const WierszTypuObiektu& w : TabelaTypowObiektow())
        wTabeli << w.Typ;
    EXPECT_EQ(wSeedzie, wTabeli);
}

INSTANTIATE_TEST_SUITE_P(Db, ObjectTypesSeed, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
