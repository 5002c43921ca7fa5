// SPDX-License-Identifier: GPL-3.0-or-later
// A deleted firm takes its fixed assets with their operations, expenses,
// rates, parameters and status messages, its places, equipment and
// vehicles; another firm's stay.
#include "assets/asset_services.h"
#include "schema/schema.h"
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
        edit().exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (?, 'Hala')"), Params({firma}));
        edit().exec(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID_FIRMY, NAZWA) VALUES (?, 'Biurko')"), Params({firma}));
        edit().exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, STAWKA) VALUES (?, 200000)"), Params({s}));
        edit().exec(QStringLiteral("INSERT INTO RV_ST_PARAMETRY_AMORTYZACJI (ID_SRODKA, ID_TYPU_AMORTYZACJI) VALUES (?, 1)"),
                    Params({s}));
        edit().exec(QStringLiteral("exec RV_UstawStatusObiektu 31, ?, 1"), Params({s}));
    }
    edit().exec(QStringLiteral("exec RV_UsunFirme 1"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SRODEK_TRWALY"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 20"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_OPERACJA"), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_WYDATEK"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SAMOCHOD WHERE ID_FIRMY = 2"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_SAMOCHOD"), 1);
    EXPECT_EQ(ile("SELECT ID_ZAPISU_ZWERYFIKOWANE FROM RV_SRODEK_TRWALY"), 0);   // not verified until set
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_MIEJSCE WHERE ID_FIRMY = 1"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_WYPOSAZENIE WHERE ID_FIRMY = 1"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_WYPOSAZENIE"), 1);
    EXPECT_EQ(ile("SELECT MIN(ID_SRODKA) FROM RV_STAWKA_AMORTYZACYJNA"), 20);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI"), 1);
    EXPECT_EQ(ile("SELECT MIN(ID_OBIEKTU) FROM RV_KOMUNIKATY_OBIEKTOW WHERE ID_TYPU_OBIEKTU = 31"), 20);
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
    EXPECT_EQ(ile("SELECT KWOTA_DW FROM RV_ST_OPERACJA WHERE ID = 5"), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetTables, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_tables_db_test
} // namespace qx::assets

namespace qx::assets {
namespace asset_tables_upgrade_db_test {

using qx::db::Params;

// A database of the steps before the card's columns: the operations' date
// and amount and the expenses' date move into the card's columns, an
// instalment's amount as its negative value.
class AssetTablesUpgrade : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override { database_ = qx::test::createProgramDatabase(GetParam(), 1103); }
};

TEST_P(AssetTablesUpgrade, OldDatesAndAmountsMoveIntoTheCardsColumns)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, DATA, KWOTA, WARTOSC_OPERACJI) VALUES"
                               " (1, 1, 1, '2024-03-10', 0, 5000000), (2, 1, 3, '2024-04-30', 100000, 0)"));
    edit().exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID, ID_SRODKA, DATA, KWOTA) VALUES (3, 1, '2024-05-05', 7)"));
    qx::schema::upgrade(db());
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("SELECT ID, DATA_OPERACJI, WARTOSC_OPERACJI, KWOTA_DW FROM RV_ST_OPERACJA"
                                             " ORDER BY ID"));
         !r.eof(); r.next())
        w << QStringLiteral("%1 %2 %3 %4")
                 .arg(r.value(0).toInt())
                 .arg(r.value(1).toDate().toString(Qt::ISODate))
                 .arg(r.value(2).toLongLong())
                 .arg(r.value(3).toLongLong());
    EXPECT_EQ(w.join(u'|'), QStringLiteral("1 2024-03-10 5000000 0|2 2024-04-30 -100000 0"));
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT DATA_WYDATKU FROM RV_ST_WYDATEK")).value(0).toDate(), QDate(2024, 5, 5));
    // New rows take ids past the old ones.
    edit().exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, RODZAJ) VALUES (1, 4)"));
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT MAX(ID) FROM RV_ST_OPERACJA")).value(0).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetTablesUpgrade, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

class AssetSubsidiesUpgrade : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override { database_ = qx::test::createProgramDatabase(GetParam(), 1112); }
};

// The amounts kept before the kind's column get kind 0 and keep their
// values; a new one takes the kind given.
TEST_P(AssetSubsidiesUpgrade, TheAmountsKeptGetKindZero)
{
    edit().exec(QStringLiteral("INSERT INTO RV_ST_DOTACJE (ID_SRODKA, DataDotacji, KWOTA, OPIS) VALUES"
                               " (1, '2024-03-10', 5000000, 'dotacja')"));
    qx::schema::upgrade(db());
    edit().exec(QStringLiteral("INSERT INTO RV_ST_DOTACJE (ID_SRODKA, DataDotacji, KWOTA, OPIS, Typ) VALUES"
                               " (1, '2024-04-10', 100, 'limit', 2)"));
    QStringList w;
    for (auto r = edit().exec(QStringLiteral("SELECT ID_SRODKA, KWOTA, OPIS, Typ FROM RV_ST_DOTACJE ORDER BY DataDotacji"));
         !r.eof(); r.next())
        w << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toInt()).arg(r.value(1).toLongLong()).arg(r.value(2).toString())
                 .arg(r.value(3).toInt());
    EXPECT_EQ(w, (QStringList{"1 5000000 dotacja 0", "1 100 limit 2"}));
}

INSTANTIATE_TEST_SUITE_P(Db, AssetSubsidiesUpgrade, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_tables_upgrade_db_test
} // namespace qx::assets
