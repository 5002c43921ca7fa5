// SPDX-License-Identifier: GPL-3.0-or-later
// A deleted firm takes its fixed assets with their operations and expenses,
// and its vehicles; another firm's stay.
#include "assets/asset_services.h"
#include "support/program_database.h"

namespace qx::assets {
namespace asset_tables_db_test {

using qx::db::Params;

class AssetTables : public qx::test::ProgramDatabaseTest {
protected:
    int ile(const char* sql)
    {
        auto r = edit().exec(QString::fromLatin1(sql));
        return r.value(0).toInt();
    }
};

TEST_P(AssetTables, GoWithTheirFirm)
{
    for (int firma : {1, 2}) {
        const int s = firma * 10;
        edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (?, ?, 'Koparka')"),
                    Params({s, firma}));
        edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES (?, ?, 1, 5)"),
                    Params({s + 1, s}));
        edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ) VALUES (?, ?, 3)"), Params({s + 2, s}));
        edit().exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) VALUES (?, ?, 6)"), Params({s, s}));
        edit().exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY) VALUES (?, ?)"), Params({s, firma}));
    }
    edit().exec(QStringLiteral("exec RV_UsunFirme 1"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SRODEK_TRWALY"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_OPERACJA"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_WYDATEK"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SAMOCHOD WHERE ID_FIRMY = 2"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SAMOCHOD"), 1);
    EXPECT_EQ(ile("SELECT ID_ZAPISU_ZWERYFIKOWANE FROM RV_SRODEK_TRWALY"), 0);   // not verified until set
}

// The acceptance operation of an asset: the first of kind 1, none for an
// asset with only other kinds or no operations.
TEST_P(AssetTables, AcceptanceOperationOfAnAsset)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) VALUES "
                               "(5, 1, 3, 0), (9, 1, 1, 4), (7, 1, 1, 3), (6, 2, 2, 0)"));
    EXPECT_EQ(PobierzIdOperacjiPrzyjecia(edit(), 1), 7);
    EXPECT_EQ(PobierzIdOperacjiPrzyjecia(edit(), 2), 0);
    EXPECT_EQ(PobierzIdOperacjiPrzyjecia(edit(), 3), 0);
    // The columns the art. 24d rules read start empty.
    edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (1, 1, 'Koparka')"));
    EXPECT_EQ(ile("SELECT NIEPODLEGA24D FROM RV_SRODEK_TRWALY WHERE ID = 1"), 0);
    EXPECT_EQ(ile("SELECT KWOTA FROM RV_ST_OPERACJA WHERE ID = 5"), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetTables, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_tables_db_test
} // namespace qx::assets
