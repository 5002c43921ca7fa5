// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the ZUS rates of a date: the newest general row, the firm's own
// accident rate from 2003 on.
#include "core/messages/recording_presenter.h"
#include "payroll/zus_rates.h"
#include "schema/schema.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

using payroll::BiezaceStawkiZUS;
using payroll::PobierzStawkiZUS;

class ZusRatesDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        BiezaceStawkiZUS = {};
        // The test's own rows in place of those a new database holds.
        edit().exec(QStringLiteral("delete from RV_STAWKA_ZUS"));
    }
    void TearDown() override
    {
        BiezaceStawkiZUS = {};
        ProgramDatabaseTest::TearDown();
    }
    // Emerytalne and Wypadkowe in 1/100 of a percent.
    void stawki(const QDate& od, int emerytalne, int wypadkowe)
    {
        edit().exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, WYPADKOWE, FP) values (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{od, qlonglong(emerytalne) * 100, qlonglong(wypadkowe) * 100,
                                                qlonglong(24500)}));
    }
    void wypadkowa(int firma, const QDate& od, int wartosc)
    {
        edit().exec(QStringLiteral("insert into RV_STAWKA_WYPADKOWA (ID_FIRMY, DATA_OD, WARTOSC) values (?, ?, ?)"),
                    qx::db::Params(QVariantList{firma, od, qlonglong(wartosc) * 100}));
    }
    RecordingPresenter komunikaty;
};

TEST_P(ZusRatesDbTest, NewestRowOnOrBeforeTheDate)
{
    stawki({2023, 1, 1}, 1952, 167);
    stawki({2024, 1, 1}, 2000, 180);
    ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, {2023, 12, 31}));
    EXPECT_EQ(BiezaceStawkiZUS.Emerytalne, Currency::fromGrosze(1952));
    EXPECT_EQ(BiezaceStawkiZUS.FP, Currency::fromGrosze(245));
    ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, {2024, 1, 1}));
    EXPECT_EQ(BiezaceStawkiZUS.Emerytalne, Currency::fromGrosze(2000));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    // Before the oldest row: the warning, and the rates loaded last stay.
    const payroll::TStawkiZUS przed = BiezaceStawkiZUS;
    EXPECT_FALSE(PobierzStawkiZUS(edit(), 1, {2022, 12, 31}));
    EXPECT_EQ(BiezaceStawkiZUS, przed);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Proszę zdefiniować stawki ZUS obowiązujące w tym okresie !"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));
}

TEST_P(ZusRatesDbTest, FirmsAccidentRateFrom2003)
{
    stawki({2002, 1, 1}, 1952, 162);
    wypadkowa(1, {2002, 1, 1}, 90);
    wypadkowa(1, {2003, 1, 1}, 120);
    wypadkowa(1, {2003, 1, 2}, 300);
    wypadkowa(2, {2003, 1, 1}, 400);
    struct {
        QDate data;
        int firma;
        qint64 wypadkowe;
    } const przypadki[] = {
        {{2002, 12, 31}, 1, 162}, // the firm's rate is never read before 2003
        {{2003, 1, 1}, 1, 120},   // a later rate of the firm is ignored
        {{2003, 1, 2}, 1, 300},
        {{2003, 1, 1}, 3, 162},   // no rate of its own: the general one
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(PobierzStawkiZUS(edit(), p.firma, p.data));
        EXPECT_EQ(BiezaceStawkiZUS.Wypadkowe, Currency::fromGrosze(p.wypadkowe))
            << p.data.toString(Qt::ISODate).toStdString() << " " << p.firma;
    }
}

// A database whose lump-sum rates were kept in double precision keeps them
// exactly after the upgrade.
TEST_P(ZusRatesDbTest, LumpSumRatesBecomeExact)
{
    auto stara = createProgramDatabase(GetParam(), 1205);
    auto& c = stara->db().connection(qx::db::LogicalConnection::Edit);
    c.exec(QStringLiteral("insert into RV_STAWKA_RYCZALTU (ID, ROK, STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6) "
                          "values (1, 2024, 8.5, 5.5, 3, 17, 12.5, 0.1)"));
    qx::schema::upgrade(stara->db());
    auto r = c.exec(QStringLiteral("select STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6 from RV_STAWKA_RYCZALTU"));
    ASSERT_FALSE(r.eof());
    const qlonglong oczekiwane[] = {85000, 55000, 30000, 170000, 125000, 1000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.value(i).toLongLong(), oczekiwane[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Db, ZusRatesDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
