// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's yearly limit of methods 3 and 4 and one asset's share of it.
#include "assets/records.h"
#include "assets/yearly_limit.h"
#include "support/program_database.h"

namespace qx::assets {
namespace yearly_limit_db_test {

using qx::db::Params;

class YearlyLimit : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The test's own yearly values in place of the new database's.
        exec("DELETE FROM RV_ST_WARTOSC");
        exec("INSERT INTO RV_ST_WARTOSC (ROK, KURS_EUR, AMORTYZACJA50KE) VALUES (2010, 40000, 4000000000),"
             " (2024, 40000, 2000000000)");
    }
    void TearDown() override
    {
        WartosciST() = {};
        ProgramDatabaseTest::TearDown();
    }
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    void srodek(int id, int firma, const QDate& przyjecie, int sposob, qlonglong wartosc)
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI, WARTOSC_PRZYJECIA)"
             " VALUES (?, ?, 'Maszyna', ?, ?, ?)",
             {id, firma, przyjecie, sposob, wartosc * 10000});
    }
    void odpis(int id, const QDate& d, int rodzaj, int metoda, qlonglong kwota)
    {
        exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_METODY_AMORTYZACJI, WARTOSC_OPERACJI)"
             " VALUES (?, ?, ?, ?, ?)",
             {id, d, rodzaj, metoda, -kwota * 10000});
    }
};

TEST_P(YearlyLimit, WhatIsLeftOfTheYearAndTheAssetsShare)
{
    srodek(1, 1, {2024, 4, 10}, MetodaPreferencyjnaLiniowa, 80000);
    srodek(2, 1, {2024, 2, 1}, MetodaPreferencyjnaDegresywna, 500000);
    odpis(2, {2024, 2, 29}, OperacjaRataPlanowana, 3, 150000);
    // Not the limit's: another method, another year, another firm, an asset before 2007.
    odpis(2, {2024, 3, 31}, OperacjaRataPlanowana, 1, 1000);
    odpis(2, {2025, 1, 31}, OperacjaRataPlanowana, 4, 1000);
    srodek(3, 2, {2024, 1, 1}, MetodaPreferencyjnaLiniowa, 90000);
    odpis(3, {2024, 1, 31}, OperacjaRata, 3, 9000);
    srodek(4, 1, {2006, 1, 1}, MetodaPreferencyjnaLiniowa, 90000);
    odpis(4, {2024, 1, 31}, OperacjaRata, 3, 9000);
    LimitRoczny l = ObliczLimitRoczny(edit(), 1, {}, 1);
    EXPECT_EQ(WartosciST().WartoscPrzyjeciaST, Currency::fromWhole(80000));
    EXPECT_EQ(l.L, Currency::fromWhole(200000));
    EXPECT_EQ(l.R, Currency::fromWhole(50000));
    EXPECT_EQ(l.U, Currency());
    EXPECT_EQ(l.O, Currency::fromWhole(150000));
    EXPECT_EQ(l.M, Currency::fromWhole(50000));
    EXPECT_TRUE(l.BrakOdpisu);
    EXPECT_EQ(PozostaloPoKwocie(l, Currency::fromWhole(20000)), Currency::fromWhole(30000));
    // The acceptance value caps it.
    WartosciST().WartoscPrzyjeciaST = Currency::fromWhole(30000);
    EXPECT_EQ(ObliczLimitRoczny(edit(), 1, {2024, 4, 10}, 1).M, Currency::fromWhole(30000));
    EXPECT_EQ(TytulLimituAmortyzacji(2024, l.L), QStringLiteral("Limit amortyzacji 50 000 € (200 000,00 zł)"));
}

TEST_P(YearlyLimit, ABookedWriteOffCountsBackIn)
{
    srodek(1, 1, {2010, 3, 10}, MetodaPreferencyjnaLiniowa, 100000);
    odpis(1, {2010, 3, 31}, OperacjaOdpisPreferencyjny, 3, 40000);
    srodek(2, 1, {2010, 2, 1}, MetodaPreferencyjnaLiniowa, 500000);
    odpis(2, {2010, 2, 28}, OperacjaRata, 4, 350000);
    const LimitRoczny l = ObliczLimitRoczny(edit(), 1, {}, 1);
    EXPECT_FALSE(l.BrakOdpisu);
    EXPECT_EQ(l.L, Currency::fromWhole(400000));
    EXPECT_EQ(l.U, Currency::fromWhole(40000));
    EXPECT_EQ(l.R, Currency::fromWhole(10000));
    EXPECT_EQ(l.M, Currency::fromWhole(50000));
    EXPECT_EQ(TytulLimituAmortyzacji(2010, l.L), QStringLiteral("Limit amortyzacji 100 000 € (400 000,00 zł)"));
    // A year before any row keeps the limit it had.
    EXPECT_EQ(ObliczLimitRoczny(edit(), 1, {2008, 5, 1}, 1, Currency::fromWhole(7)).L, Currency::fromWhole(7));
}

INSTANTIATE_TEST_SUITE_P(Db, YearlyLimit, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace yearly_limit_db_test
} // namespace qx::assets
