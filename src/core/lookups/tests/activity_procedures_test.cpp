// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/query.h"
#include "core/lookups/firm_lookups.h"
#include "lookups_fixture.h"
#include "platform/db/error.h"
#include <gmock/gmock.h>

namespace qx::test {
namespace {

class ActivityProceduresTest : public LookupsDbTest {
protected:
    QList<int> years(const QString& sql)
    {
        QList<int> out;
        for (Tex q(sql); !q.Eof(); q.Next())
            out << q.FieldByName(QStringLiteral("Rok")).AsInteger();
        return out;
    }
};

TEST_P(ActivityProceduresTest, YearsOfAKindRunFromEachRowToTheNextAndOnToTheWorkingMonth)
{
    addFirm(5, QStringLiteral("Alfa"), 1, QDate(2024, 3, 1));
    addActivity(5, 2018, 1);
    addActivity(5, 2020, 3);
    addActivity(5, 2022, 1);
    addFirm(6, QStringLiteral("Beta"), 1, QDate(2024, 3, 1));
    addActivity(6, 2019, 3);

    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 5,1")), (QList<int>{2018, 2019, 2022, 2023, 2024}));
    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 5,3")), (QList<int>{2020, 2021}));
    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 5,2")), QList<int>{});
    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 6,3")), (QList<int>{2019, 2020, 2021, 2022, 2023, 2024}));
    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 7,1")), QList<int>{});
}

TEST_P(ActivityProceduresTest, YearsEndAtTheLastRowWhenTheWorkingMonthIsEarlier)
{
    addFirm(5, QStringLiteral("Alfa"), 1, QDate(2015, 1, 1));
    addActivity(5, 2016, 2);
    EXPECT_EQ(years(QStringLiteral("exec RV_LataDanejDzialalnosci 5,2")), QList<int>{2016});
}

TEST_P(ActivityProceduresTest, KindInForceAndChangeBetweenYears)
{
    addFirm(5, QStringLiteral("Alfa"), 2);
    addActivity(5, 2018, 1);
    addActivity(5, 2020, 3);
    struct Case { int year; int kind; };
    for (const Case& c : {Case{2017, -1}, Case{2018, 1}, Case{2019, 1}, Case{2020, 3}, Case{2030, 3}})
        EXPECT_EQ(RodzajEwidencjiWRoku(edit(), 5, c.year), c.kind) << c.year;
    EXPECT_EQ(RodzajEwidencjiWRoku(edit(), 99, 2020), 0);

    auto change = [](const QString& sql) {
        Tex q(sql);
        return q.Eof() ? -1 : q.FieldByName(QStringLiteral("BylaZmiana")).AsInteger();
    };
    EXPECT_EQ(change(QStringLiteral("exec RV_CzyZmianaDzialalnosci 5,2018, 2019")), 0);
    EXPECT_EQ(change(QStringLiteral("exec RV_CzyZmianaDzialalnosci 5,2019, 2020")), 1);
    EXPECT_EQ(change(QStringLiteral("exec RV_CzyZmianaDzialalnosci 5,2017, 2018")), 1);
    EXPECT_EQ(change(QStringLiteral("exec RV_CzyZmianaDzialalnosci 5,2021, 2025")), 0);
    // The program's reader binds the firm and the years.
    EXPECT_EQ(ZmianaDzialalnosci(5, 2019, 2020), 1);
    EXPECT_EQ(ZmianaDzialalnosci(5, 2021, 2025), 0);
}

TEST_P(ActivityProceduresTest, WrongArgumentsAreRefused)
{
    EXPECT_THROW(RV_LataDanejDzialalnosci(edit(), {5}), qx::db::DbError);
    EXPECT_THROW(RV_CzyZmianaDzialalnosci(edit(), {5, QStringLiteral("x"), 2020}), qx::db::DbError);
}

INSTANTIATE_TEST_SUITE_P(Db, ActivityProceduresTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
