// SPDX-License-Identifier: GPL-3.0-or-later
// The move of a year's improvement expenses into a modernisation, the
// yearly threshold and the booked write-offs from a date, on both engines.
#include "assets/improvement_expenses.h"
#include "assets/records.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::assets {
namespace improvement_expenses_db_test {

using qx::db::Params;

class ImprovementExpenses : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA) VALUES (1, 1, 'Hala', ?)"),
             {QDate(2023, 5, 10)});
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (1, ?, 1, ?)"),
             {QDate(2023, 5, 10), qlonglong(Currency::fromWhole(200000).raw())});
    }
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }
    qlonglong liczba(const QString& sql, const QVariantList& p = {}) { return edit().exec(sql, Params(p)).value(0).toLongLong(); }
    void wydatek(const QDate& d, const char* kwota, int grupa = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_ST_WYDATEK (ID_SRODKA, DATA_WYDATKU, KWOTA, ID_GRUPY_OPERACJI) VALUES (1, ?, ?, ?)"),
             {d, qlonglong(Currency::parse(QString::fromLatin1(kwota))->raw()), grupa});
    }
};

TEST_P(ImprovementExpenses, TheYearsSumPastTheThresholdBecomesAModernisation)
{
    const Currency prog = Currency::fromWhole(10000);
    wydatek({2024, 3, 5}, "6000");
    wydatek({2024, 9, 20}, "4500.50");
    wydatek({2023, 12, 30}, "9000");
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2024, prog, false), Currency::fromGrosze(1050050));
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2023, prog, false), Currency()) << "9 000,00 does not pass";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 2")), 0) << "mode 0 writes nothing";
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2024, prog, true), Currency::fromGrosze(1050050));
    auto r = edit().exec(QStringLiteral("SELECT DATA_OPERACJI, WARTOSC_OPERACJI, OPIS, ID_GRUPY_OPERACJI, ID_ZAPISU_ZWERYFIKOWANE,"
                                        " WARTOSC_POCZATKOWA FROM RV_ST_OPERACJA WHERE RODZAJ = 2"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toDate(), QDate(2024, 9, 20));
    EXPECT_EQ(r.value(1).toLongLong(), Currency::fromGrosze(1050050).raw());
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("Ulepszenie z wydatków roku 2024"));
    EXPECT_EQ(r.value(3).toInt(), 1);
    EXPECT_EQ(r.value(4).toInt(), 1);
    EXPECT_EQ(r.value(5).toLongLong(), Currency::fromGrosze(21050050).raw()) << "values recomputed";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_GRUPY_OPERACJI = 1")), 2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_KOMUNIKATY_OBIEKTOW WHERE ID_TYPU_OBIEKTU = 31"
                                    " AND ID_OBIEKTU = 1 AND ID_KOMUNIKATU = 1")),
              1);
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2024, prog, true), Currency()) << "moved once";
    // Next year's expenses go to the next group.
    wydatek({2025, 2, 1}, "10000.01");
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2025, prog, true), Currency::fromGrosze(1000001));
    EXPECT_EQ(liczba(QStringLiteral("SELECT MAX(ID_GRUPY_OPERACJI) FROM RV_ST_OPERACJA")), 2);
}

TEST_P(ImprovementExpenses, ExactlyTheThresholdIsNotOffered)
{
    wydatek({2024, 3, 5}, "6000");
    wydatek({2024, 9, 20}, "4000");
    wydatek({2024, 10, 1}, "700", 3);
    EXPECT_EQ(PrzeniesWydatkiDoOperacji(edit(), 1, 2024, Currency::fromWhole(10000), true), Currency());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 2")), 0);
    auto r = edit().exec(QStringLiteral("exec RV_STPrzeniesWydatkiDoOperacji 1, 2024, 9999.99, 0"));
    EXPECT_EQ(r.value(0).toLongLong(), Currency::fromWhole(10000).raw());
}

TEST_P(ImprovementExpenses, TheThresholdOfTheYearAndTheBookedWriteOffs)
{
    // The test's own yearly values in place of the new database's.
    exec(QStringLiteral("DELETE FROM RV_ST_WARTOSC"));
    EXPECT_EQ(ProgWydatkow(edit(), 2024), Currency());
    exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, WARTOSC) VALUES (2020, ?), (2023, ?)"),
         {qlonglong(Currency::fromWhole(3500).raw()), qlonglong(Currency::fromWhole(10000).raw())});
    EXPECT_EQ(ProgWydatkow(edit(), 2024), Currency::fromWhole(10000));
    EXPECT_EQ(ProgWydatkow(edit(), 2022), Currency::fromWhole(3500));
    exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (1, ?, 3, -10)"),
         {QDate(2010, 6, 30)});
    EXPECT_TRUE(CzySaRatyOdDaty(edit(), 1, {2010, 3, 1}));
    EXPECT_TRUE(CzySaRatyOdDaty(edit(), 1, {2010, 6, 30}));
    EXPECT_FALSE(CzySaRatyOdDaty(edit(), 1, {2010, 7, 1}));
}

INSTANTIATE_TEST_SUITE_P(Db, ImprovementExpenses, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace improvement_expenses_db_test
} // namespace qx::assets
