// SPDX-License-Identifier: GPL-3.0-or-later
// The operations page's reads and writes on both engines: the plan through
// the card's call, the values, the acceptance-year instalments, the marked
// operations, the acceptance date test, and a session killed mid-card.
#include "assets/asset_card.h"
#include "assets/asset_operations.h"
#include "assets/records.h"
#include "support/child_kill.h"
#include "support/program_database.h"

namespace qx::assets {
namespace asset_operations_db_test {

using qx::db::Params;

class AssetOperations : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    QVariant scalar(const char* sql, const QVariantList& p = {})
    {
        return edit().exec(QString::fromUtf8(sql), Params(p)).value(0);
    }
    void srodek(int id, const QDate& przyjecie, int sposob, const char* wartosc, const char* stawka = "20")
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI, LICZBA_PORZADKOWA)"
             " VALUES (?, 1, 'Maszyna', ?, ?, ?)",
             {id, przyjecie, sposob, id});
        operacja(id, przyjecie, OperacjaPrzyjecie, wartosc);
        exec("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES (?, ?, ?, 10000)",
             {id, przyjecie, qlonglong(Currency::parse(QString::fromLatin1(stawka))->raw())});
    }
    qlonglong operacja(int id, const QDate& d, int rodzaj, const char* wartosc = "0", int zapis = 0)
    {
        exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, ID_ZAPISU)"
             " VALUES (?, ?, ?, ?, ?)",
             {id, d, rodzaj, qlonglong(Currency::parse(QString::fromLatin1(wartosc))->raw()), zapis});
        return scalar("SELECT MAX(ID) FROM RV_ST_OPERACJA").toLongLong();
    }
    int planowane(int id)
    {
        return scalar("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 4", {id}).toInt();
    }
};

TEST_P(AssetOperations, ThePlanTakesTheAmountWithinTheLimit)
{
    srodek(1, {2024, 2, 20}, MetodaPreferencyjnaLiniowa, "120000");
    // The test's own yearly values in place of the new database's.
    exec("DELETE FROM RV_ST_WARTOSC");
    exec("INSERT INTO RV_ST_WARTOSC (ROK, KURS_EUR, AMORTYZACJA50KE) VALUES (2024, 40000, 2000000000)");
    EXPECT_EQ(GenerujPlanKarty(edit(), 1, Currency::parse(u"12345,67").value()), 0);
    // The limit write-off of the acceptance month, then the linear rest.
    EXPECT_EQ(scalar("SELECT WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1 AND RODZAJ = 4"
                     " ORDER BY DATA_OPERACJI LIMIT 1")
                  .toLongLong(),
              -Currency::parse(u"12345,67")->raw());
    const DaneST d = PobierzDaneST(edit(), 1);
    EXPECT_EQ(d.Wartosc, Currency::fromWhole(120000));
    EXPECT_TRUE(d.Koniec > QDate(2024, 2, 29));
}

TEST_P(AssetOperations, ATooSmallInstalmentStopsWithItsErrorAndWritesNothing)
{
    srodek(2, {2024, 2, 20}, MetodaLiniowa, "1", "0.5");
    try {
        GenerujPlanKarty(edit(), 2, Currency());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("MALA_RATA"))) << e.what();
    }
    EXPECT_EQ(planowane(2), 0);
}

TEST_P(AssetOperations, TheValuesWarnOfANegativeBalance)
{
    srodek(3, {2024, 1, 10}, MetodaLiniowa, "1000");
    operacja(3, {2024, 1, 31}, OperacjaRata, "-600");
    EXPECT_FALSE(PrzeliczWartosciST(edit(), 3));
    EXPECT_EQ(scalar("SELECT SALDO FROM RV_ST_OPERACJA WHERE ID_SRODKA = 3 AND RODZAJ = 3").toLongLong(),
              Currency::fromWhole(400).raw());
    operacja(3, {2024, 2, 29}, OperacjaRata, "-600");
    EXPECT_TRUE(PrzeliczWartosciST(edit(), 3));
}

TEST_P(AssetOperations, InstalmentsOfTheAcceptanceYearCountForMethodsThreeAndFour)
{
    srodek(4, {2023, 5, 10}, MetodaPreferencyjnaLiniowa, "50000");
    operacja(4, {2023, 5, 31}, OperacjaRata, "-100");
    operacja(4, {2023, 6, 30}, OperacjaUmorzenieZPrzeniesienia, "-100");
    operacja(4, {2024, 1, 31}, OperacjaRata, "-100");
    operacja(4, {2023, 7, 31}, OperacjaRataPlanowana, "-100");
    EXPECT_EQ(PoliczRatyRokuPrzyjecia(edit(), 4), 2);
    exec("UPDATE RV_SRODEK_TRWALY SET SPOSOB_AMORTYZACJI = 1 WHERE ID = 4");
    EXPECT_EQ(PoliczRatyRokuPrzyjecia(edit(), 4), 0);
}

TEST_P(AssetOperations, MarkedOperationsTheirAcceptanceAndTheirEntries)
{
    srodek(5, {2024, 1, 10}, MetodaLiniowa, "1000");
    const qlonglong przyjecie = scalar("SELECT ID FROM RV_ST_OPERACJA WHERE ID_SRODKA = 5 AND RODZAJ = 1").toLongLong();
    const qlonglong modernizacja = operacja(5, {2024, 3, 1}, OperacjaModernizacja, "200", 70);
    const qlonglong druga = operacja(5, {2024, 4, 1}, OperacjaModernizacja, "200", 70);
    const qlonglong rata = operacja(5, {2024, 3, 31}, OperacjaRata, "-10");
    EXPECT_TRUE(CzyPrzyjecieWsrod(edit(), {rata, przyjecie}));
    EXPECT_FALSE(CzyPrzyjecieWsrod(edit(), {rata, modernizacja}));
    EXPECT_FALSE(CzyPrzyjecieWsrod(edit(), {}));
    EXPECT_EQ(ZapisyOperacji(edit(), {modernizacja, druga, rata}), QStringLiteral("0,70"));
    // Operations without a purchase entry pass "0" alone on.
    EXPECT_EQ(ZapisyOperacji(edit(), {rata}), QStringLiteral("0"));
}

TEST_P(AssetOperations, TheDateTestReadsTheAcceptance)
{
    EXPECT_TRUE(CzyOperacjaRodzaju0NiePozniej(edit(), 6, QDate(2024, 1, 1))) << "no acceptance";
    srodek(6, {2024, 3, 15}, MetodaLiniowa, "1000");
    EXPECT_FALSE(CzyOperacjaRodzaju0NiePozniej(edit(), 6, QDate(2024, 3, 14)));
    EXPECT_TRUE(CzyOperacjaRodzaju0NiePozniej(edit(), 6, QDate(2024, 3, 15)));
    exec("UPDATE RV_ST_OPERACJA SET DATA_OPERACJI = NULL WHERE ID_SRODKA = 6");
    EXPECT_FALSE(CzyOperacjaRodzaju0NiePozniej(edit(), 6, QDate(2100, 1, 1))) << "an empty date is 2900";
}

TEST_P(AssetOperations, AKilledSessionMidCardLeavesNothing)
{
    srodek(7, {2024, 1, 10}, MetodaLiniowa, "1000");
    ASSERT_EQ(qx::test::zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_ASSET_CARD_CHILD), QStringLiteral("7")),
              "");
    EXPECT_EQ(planowane(7), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 7").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RV_ST_PARAMETRY_AMORTYZACJI").toInt(), 0);
    EXPECT_EQ(scalar("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = 7").toLongLong(),
              Currency::fromWhole(20).raw());
    EXPECT_EQ(scalar("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = 7").toInt(), MetodaLiniowa);
    // Nothing of the dead session holds the asset.
    edit().begin();
    EXPECT_FALSE(edit().lockRow(QStringLiteral("RV_SRODEK_TRWALY"), QStringLiteral("ID"), 7, 5).eof());
    edit().rollback();
}

INSTANTIATE_TEST_SUITE_P(Db, AssetOperations, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_operations_db_test
} // namespace qx::assets
