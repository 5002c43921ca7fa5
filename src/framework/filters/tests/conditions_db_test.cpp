// SPDX-License-Identifier: GPL-3.0-or-later
// What the typed conditions and own filters select from the fixture table on
// both engines, including typed values that look like SQL or LIKE patterns.
#include "core/messages/emess_out.h"
#include "filters_fixture.h"
#include "framework/filters/own_filter.h"
#include "platform/db/error.h"

namespace {

using qx::FilterData;
using qx::SQLInfo;

class Conditions : public qx::test::FiltersTest {
protected:
    void SetUp() override
    {
        FiltersTest::SetUp();
        host.DodajKomponent<qx::TFCText>(QStringLiteral("t.name"), QStringLiteral("Nazwa"), 1);
        host.DodajKomponent<qx::TFCData>(QStringLiteral("t.day"), QStringLiteral("Data"), 2);
        host.DodajKomponent<qx::TFCKwota>(QStringLiteral("t.amount"), QStringLiteral("Kwota"), 3);
        host.DodajKomponent<qx::test::TFCTestTyp>();
        host.DodajKomponent<qx::test::TFCTestKategoria>(dm.get());
    }
    SQLInfo line(int component, const QString& value, int op)
    {
        SQLInfo info;
        host.ZnajdzKomponent(component)->WarunekSQLWartosci(value, qx::OperatorSQL(op), info);
        return info;
    }
    QList<int> own(const std::vector<FilterData>& lines)
    {
        qx::TFilterNodeData data;
        data.Rodzaj = qx::WezelWlasnegoFiltra;
        data.Warunki = lines;
        SQLInfo info;
        qx::WarunekWlasnegoFiltra(host, data, info);
        return ids(info);
    }
    qx::TFilterHost host;
};

struct Case {
    int component;
    int op;
    const char* value;
    QList<int> expected;
};

TEST_P(Conditions, TypedValuesSelectExactlyTheRowsTheyName)
{
    const Case cases[] = {
        {1, 0, "Kowalski", {1}},
        {1, 0, "O'Brien", {2}},
        {1, 1, "Kowalski", {2, 3, 4, 5, 6, 7, 8, 10}},
        {1, 6, "%", {3}},                 // a literal % is found by "contains %"
        {1, 6, "_", {5}},
        {1, 6, "\\", {7}},
        {1, 6, "--", {8}},
        {1, 6, "'", {2}},
        {1, 6, "owal", {1, 10}},
        {1, 6, "x' or '1'='1", {}},
        {1, 0, "x' or '1'='1", {}},
        {1, 7, "50", {3, 4}},
        {1, 7, "50%", {3}},
        {1, 7, "a_", {5}},
        {1, 7, "back\\", {7}},
        {2, 0, "20240131", {1}},
        {2, 1, "20240131", {2, 3, 4, 6, 7, 8, 9, 10}},
        {2, 2, "20241231", {4}},
        {2, 3, "20240101", {3, 8, 10}},
        {2, 4, "20241231", {4, 6}},
        {2, 5, "20231231", {3, 8, 10}},
        {3, 0, "1,50", {1, 6}},
        {3, 1, "0", {1, 2, 3, 4, 6, 7, 8, 10}},
        {3, 2, "2", {3}},
        {3, 3, "0", {4}},
        {3, 4, "1,5", {1, 2, 3, 6}},
        {3, 5, "0", {4, 5}},
        {402, 0, "1", {1, 3, 5, 10}},
        {402, 1, "1", {2, 4, 6, 7, 8}},   // "<>" wraps the value in NOT ( )
        {402, 1, "-1", {}},               // not "all values" is no value
        {402, 0, "-1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        const SQLInfo info = line(c.component, QString::fromUtf8(c.value), c.op);
        EXPECT_EQ(ids(info), c.expected) << c.component << " " << c.op << " " << c.value << " -> "
                                        << info.Where.toStdString();
    }
}

TEST_P(Conditions, AnAmountThatIsNoNumberIsRefusedNotWritten)
{
    SQLInfo info;
    EXPECT_THROW(host.ZnajdzKomponent(3)->WarunekSQLWartosci(QStringLiteral("1 or 1=1"), QStringLiteral(">"), info),
                 qx::EMessOut);
    EXPECT_THROW(host.ZnajdzKomponent(3)->WarunekSQLWartosci(QStringLiteral("abc"), QStringLiteral("="), info),
                 qx::EMessOut);
}

// A NUL typed into a text line would end SQLite's pattern or statement
// there: the list's statement is refused on both engines with one message.
TEST_P(Conditions, ANulInATextValueIsRefusedOnBothEngines)
{
    const QString value = QStringLiteral("Kow") + QChar(u'\0') + QStringLiteral("alski");
    for (int op = 0; op <= 7; ++op) {
        const SQLInfo info = line(1, value, op);
        try {
            ids(info);
            ADD_FAILURE() << op << " ran: " << info.Where.toStdString();
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tekst zawiera znak NUL (kod 0), którego baza danych PostgreSQL "
                                                  "nie przechowuje; polecenie nie zostało wykonane."))
                << op;
        }
    }
}

TEST_P(Conditions, EightLinesWithEveryOperatorAndTheDatabasePrecedence)
{
    // (A i B i C i D) lub (E i F i G i H)
    EXPECT_EQ(own({{0, 3, 4, "1,5", 0},
                   {2, 3, 5, "2", 0},
                   {2, 1, 1, "Kowalski", 0},
                   {2, 2, 3, "20241231", 0},
                   {1, 402, 0, "1", 0},
                   {2, 1, 7, "50", 0},
                   {2, 2, 2, "20230101", 0},
                   {2, 1, 6, "%", 0}}),
              (QList<int>{2, 3}));
    // A lub B i C is A or (B and C), not (A or B) and C.
    EXPECT_EQ(own({{0, 1, 0, "Kowalski", 0}, {1, 402, 0, "2", 0}, {2, 3, 2, "1,5", 0}}), (QList<int>{1, 2}));
}

TEST_P(Conditions, AnOrInsideOneLineNeverWidensTheOtherLines)
{
    // The value 3 stands for "t.kind=1 or t.kind=2".
    EXPECT_EQ(own({{0, 402, 0, "3", 0}, {2, 1, 0, "Kowalski", 0}}), (QList<int>{1}));
    EXPECT_EQ(own({{0, 1, 0, "Kowalski", 0}, {2, 402, 0, "3", 0}}), (QList<int>{1}));
}

TEST_P(Conditions, APickLinePassesThePickedIdNotTheCaption)
{
    // Wartosc holds the caption shown; the condition gets IdRekordu, with its join.
    EXPECT_EQ(own({{0, 104, 0, "Biuro", 2}}), (QList<int>{2, 3, 7}));
    EXPECT_EQ(own({{0, 104, 1, "Paliwo", 2}}), (QList<int>{1, 4, 6, 10}));
}

TEST_P(Conditions, ALineOfAConditionTheWindowLacksSelectsNothing)
{
    EXPECT_EQ(own({{0, 999, 0, "1", 0}}), QList<int>{});
    EXPECT_EQ(own({{0, 1, 0, "Kowalski", 0}, {1, 999, 0, "1", 0}}), QList<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Engines, Conditions, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
