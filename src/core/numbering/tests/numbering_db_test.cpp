// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbering_fixture.h"
#include "core/data/scoped.h"
#include "platform/db/error.h"
#include <latch>
#include <set>
#include <thread>

namespace qx::test {
namespace {

using qx::db::LogicalConnection;

class CounterTest : public NumberingDbTest {};
class TemplateSourceTest : public NumberingDbTest {};
class DuplicateTest : public NumberingDbTest {};
class ResolveTest : public NumberingDbTest {
protected:
    // Answers the questions from the script (then as the close box does)
    // and records the numbers they were asked about.
    void script(QList<int> odpowiedzi)
    {
        answers = std::move(odpowiedzi);
        UstawPokazInformacjeNumeracji([this](const TPytanieNumeracji& p) {
            asked << p.Tekst;
            return answers.isEmpty() ? WynikB1 : answers.takeFirst();
        });
    }
    void payrollList(int id, const char* numer, const char* data, int firma = 5)
    {
        exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (?, ?, ?, ?)",
             {id, firma, QString::fromUtf8(numer), QString::fromUtf8(data)});
    }
    static QString question(const char* numer)
    {
        return QStringLiteral("Dokument o numerze : ") + QString::fromUtf8(numer)
               + QStringLiteral(" już istnieje w systemie.");
    }
    QList<int> answers;
    QStringList asked;
};
class SeparateTransactionTest : public NumberingDbTest {};

TEST_P(CounterTest, TheFirstDrawOfTheYearGivesOneAndLeavesTwo)
{
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 6, 30)),
              QStringLiteral("LP 1/2024"));
    EXPECT_EQ(nextValue(-1, 2024, 0), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RV_NUMERACJA").toInt(), 1);
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 1, 2)),
              QStringLiteral("LP 2/2024"));
    EXPECT_EQ(nextValue(-1, 2024, 0), 3);
}

TEST_P(CounterTest, AMonthlyTemplateCountsEachMonthApart)
{
    setCounter(-2, 2024, 3, 12);
    const QString szablon = QStringLiteral("###/@@/$$$$");
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -2, szablon, QDate(2024, 3, 5)), QStringLiteral("012/03/2024"));
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -2, szablon, QDate(2024, 4, 1)), QStringLiteral("001/04/2024"));
    EXPECT_EQ(nextValue(-2, 2024, 3), 13);
    EXPECT_EQ(nextValue(-2, 2024, 4), 2);
    EXPECT_EQ(nextValue(-2, 2024, 0), -1);
}

TEST_P(CounterTest, CountersAreKeptPerFirmTypeAndYear)
{
    const QString szablon = QStringLiteral("#/$$$$");
    PobierzKolejnyNumer(*dm, -1, szablon, QDate(2024, 5, 1));
    PobierzKolejnyNumer(*dm, -1, szablon, QDate(2024, 5, 1));
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -2, szablon, QDate(2024, 5, 1)), QStringLiteral("1/2024"));
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -1, szablon, QDate(2023, 5, 1)), QStringLiteral("1/2023"));
    AktualnaFirma.Id = 6;
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -1, szablon, QDate(2024, 5, 1)), QStringLiteral("1/2024"));
    EXPECT_EQ(nextValue(-1, 2024, 0, 5), 3);
    EXPECT_EQ(nextValue(-1, 2024, 0, 6), 2);
}

TEST_P(CounterTest, AnInvalidTemplateStillAdvancesTheCounter)
{
    RecordingPresenter rec;
    setCounter(7, 2024, 0, 4);
    EXPECT_EQ(PobierzKolejnyNumer(*dm, 7, QStringLiteral("#/#/$$$$"), QDate(2024, 2, 2)), QString());
    EXPECT_EQ(nextValue(7, 2024, 0), 5);
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Numer jest niespójny!"));
}

TEST_P(CounterTest, TwoSessionsDrawingAtOnceGetDistinctConsecutiveNumbers)
{
    // Both start on a counter that has no row yet, so the first draw races too.
    constexpr int kEach = 150;
    std::vector<int> drawn[2];
    std::string failure[2];
    std::latch start(2);
    auto draw = [&](int who) {
        try {
            // SQLite lets one writer in and gives the waiting one no turn: on a
            // loaded machine the other's 150 commits can outlast the usual wait.
            qx::db::OpenOptions options = testDatabase().options();
            options.busyTimeoutMs = 120000;
            auto session = qx::db::Database::open(testDatabase().profile(), options);
            qx::db::Connection& ids = session->connection(LogicalConnection::MaxValues);
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i)
                drawn[who].push_back(PobierzWartoscLicznika(ids, 5, -1, 2024, 0));
        } catch (const qx::db::DbError& e) {
            failure[who] = e.message().toStdString();
        }
    };
    std::thread a(draw, 0), b(draw, 1);
    a.join();
    b.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    std::set<int> all(drawn[0].begin(), drawn[0].end());
    all.insert(drawn[1].begin(), drawn[1].end());
    EXPECT_EQ(all.size(), size_t(2 * kEach));
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kEach);
    for (const auto& mine : drawn)
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));
    EXPECT_FALSE(drawn[0].empty() || drawn[1].empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RV_NUMERACJA").toInt(), 1);
    EXPECT_EQ(nextValue(-1, 2024, 0), 2 * kEach + 1);
}

TEST_P(SeparateTransactionTest, ADrawnNumberStaysUsedWhenTheSaveIsRolledBack)
{
    dm->EditConnection.Physical().begin();
    EXPECT_EQ(PobierzKolejnyNumer(*dm, -1, QStringLiteral("#/$$$$"), QDate(2024, 1, 1)), QStringLiteral("1/2024"));
    dm->EditConnection.Physical().rollback();
    EXPECT_EQ(nextValue(-1, 2024, 0), 2);
    // Another session goes on from the committed counter.
    auto other = testDatabase().openSession();
    EXPECT_EQ(PobierzWartoscLicznika(other->connection(LogicalConnection::MaxValues), 5, -1, 2024, 0), 2);
}

TEST_P(TemplateSourceTest, AFixedKindReadsTheCurrentFirmsRow)
{
    exec("INSERT INTO RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon, UZ_Auto, UZ_Szablon, SK_Auto, SK_Szablon) "
         "VALUES (5, 1, 'LP #/$$$$', 0, 'UZ ##/$$', 1, 'SK #/@/$$')");
    exec("INSERT INTO RV_DANE_FIRMY (ID, LP_Auto, LP_Szablon) VALUES (6, 0, 'inna')");
    const struct {
        int rodzaj;
        bool automat;
        const char* szablon;
    } cases[] = {{-1, true, "LP #/$$$$"}, {-2, false, "UZ ##/$$"}, {4, true, "SK #/@/$$"}, {-9, false, ""}};
    for (const auto& c : cases) {
        QString szablon = QStringLiteral("poprzedni");
        EXPECT_EQ(PobierzSzablonNumeracji(*dm, c.rodzaj, szablon, 99), c.automat) << c.rodzaj;
        EXPECT_EQ(szablon.toStdString(), c.szablon) << c.rodzaj;
    }
}

TEST_P(TemplateSourceTest, ASourceWithoutAFixedTypeReadsItsOwnRow)
{
    exec("INSERT INTO RV_ZRODLO_DW (ID, ID_FIRMY, TYP, Auto, Szablon) VALUES (40, 5, 0, 1, '#/$$$$')");
    QString szablon;
    EXPECT_TRUE(PobierzSzablonNumeracji(*dm, 0, szablon, 40));
    EXPECT_EQ(szablon, QStringLiteral("#/$$$$"));
}

TEST_P(TemplateSourceTest, AMissingRowGivesFalseAndKeepsTheTemplate)
{
    QString szablon = QStringLiteral("#/$$$$");
    EXPECT_FALSE(PobierzSzablonNumeracji(*dm, -1, szablon, 0));
    EXPECT_FALSE(PobierzSzablonNumeracji(*dm, 0, szablon, 41));
    EXPECT_EQ(szablon, QStringLiteral("#/$$$$"));
}

TEST_P(DuplicateTest, EachKindLooksInItsOwnDocuments)
{
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (1, 5, 'N/1', '2024-03-01')");
    exec("INSERT INTO RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY) VALUES (2, 5, 'N/2', '2024-03-01')");
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (3, 5, 'N/3', '2024-03-01')");
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (4, 6, 'inna', '2024-03-01')");
    exec("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA) VALUES (5, 3, 'N/4', '2024-03-01')");
    exec("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA) VALUES (6, 4, 'N/6', '2024-03-01')");   // another firm's entry
    exec("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, NUMER, DATA) VALUES (7, 5, 40, 'N/5', '2024-03-01')");
    const QDate d(2024, 11, 30);
    const struct {
        int rodzaj;
        const char* numer;
        bool istnieje;
    } cases[] = {
        {-1, "N/1", true},  {-1, "N/2", false}, {-2, "N/2", true},  {-2, "N/1", false},
        {-7, "N/3", true},  {-7, "N/5", false}, {-9, "N/4", true},  {-9, "N/3", false},
        {-9, "N/6", false}, {-8, "N/5", false}, {-8, "N/3", false}, {0, "N/5", true},
        {40, "N/5", true},  {4, "N/5", true},   {0, "N/1", false},  {-7, "inna", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumerIstnieje(*dm, 1000, c.rodzaj, QString::fromUtf8(c.numer), d), c.istnieje)
            << c.rodzaj << " " << c.numer;
}

TEST_P(DuplicateTest, StatementInvoicesCountByTheirStatementsFirmAndBookingYear)
{
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (3, 5, 'Z/1', '2024-03-01')");
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (4, -5, 'Z/2', '2024-03-01')");
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (5, 5, 'Z/3', '2023-12-31')");
    exec("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, DATA_ZAPISU) VALUES (6, 6, 'Z/4', '2024-03-01')");
    // The invoice's own firm is always positive; the statement's decides.
    exec("INSERT INTO RV_FAKTURY (ID, ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (11, 3, 5, 'F/1')");
    exec("INSERT INTO RV_FAKTURY (ID, ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (12, 4, 5, 'F/2')");
    exec("INSERT INTO RV_FAKTURY (ID, ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (13, 5, 5, 'F/3')");
    exec("INSERT INTO RV_FAKTURY (ID, ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU) VALUES (14, 6, 5, 'F/4')");
    exec("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, NUMER, DATA) VALUES (7, 5, 40, 'F/5', '2024-03-01')");
    const QDate d(2024, 11, 30);
    const struct {
        int idFaktury;
        const char* numer;
        bool istnieje;
    } cases[] = {
        {0, "F/1", true},    // posted statement of the year
        {11, "F/1", false},  // the invoice itself
        {0, "F/2", false},   // statement in the buffer
        {0, "F/3", false},   // statement of the previous year
        {0, "F/4", false},   // another firm's statement
        {0, "F/5", false},   // an internal document is no statement invoice
        {0, "Z/1", false},   // the statement's own number
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumerIstnieje(*dm, c.idFaktury, -8, QString::fromUtf8(c.numer), d), c.istnieje) << c.numer;
}

TEST_P(DuplicateTest, OnlyAnotherDocumentOfTheSameYearAndFirmCounts)
{
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (1, 5, '1/2024', '2023-12-31')");
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (2, 5, '2/2024', '2024-01-01')");
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (3, 6, '3/2024', '2024-06-01')");
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (4, 5, '4/2024', '2024-12-31')");
    const QString quote = QStringLiteral("x' OR '1'='1");
    exec("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) VALUES (5, 5, ?, '2024-05-05')", {quote});
    const QDate d(2024, 7, 1);
    EXPECT_FALSE(NumerIstnieje(*dm, 0, -1, QStringLiteral("1/2024"), d));   // previous year
    EXPECT_TRUE(NumerIstnieje(*dm, 0, -1, QStringLiteral("2/2024"), d));
    EXPECT_FALSE(NumerIstnieje(*dm, 2, -1, QStringLiteral("2/2024"), d));   // the record itself
    EXPECT_FALSE(NumerIstnieje(*dm, 0, -1, QStringLiteral("3/2024"), d));   // another firm
    EXPECT_TRUE(NumerIstnieje(*dm, 0, -1, QStringLiteral("4/2024"), d));    // last day of the year
    EXPECT_TRUE(NumerIstnieje(*dm, 0, -1, quote, d));
    EXPECT_FALSE(NumerIstnieje(*dm, 0, -1, QStringLiteral("' OR '1'='1"), d));
}

TEST_P(DuplicateTest, DatabaseErrorsReachTheCaller)
{
    // Renamed, not dropped: views of the contracts and of the import
    // configuration read them.
    exec("ALTER TABLE RV_UMOWA RENAME TO RV_UMOWA_BRAK");
    exec("ALTER TABLE RV_DANE_FIRMY RENAME TO RV_DANE_FIRMY_BRAK");
    EXPECT_THROW(NumerIstnieje(*dm, 0, -2, QStringLiteral("1"), QDate(2024, 1, 1)), qx::db::DbError);
    QString szablon;
    EXPECT_THROW(PobierzSzablonNumeracji(*dm, -2, szablon, 0), qx::db::DbError);
}

TEST_P(ResolveTest, AFreeNumberIsTakenWithoutAsking)
{
    script({});
    payrollList(1, "LP 2/2024", "2024-02-01");
    QString numer;
    EXPECT_TRUE(RozstrzygnijDuplikatNumeru(*dm, 0, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QStringLiteral("LP 1/2024"));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_P(ResolveTest, TheAnswerDecidesWhatHappensToATakenNumber)
{
    const struct {
        const char* name;
        QList<int> answers;
        bool wynik;
        const char* numer;
        QStringList pytania;
        int nastepny;   // the counter's next value afterwards
    } cases[] = {
        {"save the taken number", {WynikB2}, true, "LP 1/2024", {question("LP 1/2024")}, 2},
        {"do not save", {WynikB1}, false, "LP 1/2024", {question("LP 1/2024")}, 2},
        {"an unknown answer draws again", {0, WynikB2}, true, "LP 2/2024",
         {question("LP 1/2024"), question("LP 2/2024")}, 3},
        {"next, then save", {WynikB3, WynikB2}, true, "LP 2/2024",
         {question("LP 1/2024"), question("LP 2/2024")}, 3},
        {"next until free", {WynikB3, WynikB3, WynikB3}, true, "LP 4/2024",
         {question("LP 1/2024"), question("LP 2/2024"), question("LP 3/2024")}, 5},
        {"first free", {WynikB4}, true, "LP 4/2024", {question("LP 1/2024")}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM RV_NUMERACJA");
        exec("DELETE FROM RV_LISTA_PLAC");
        payrollList(1, "LP 1/2024", "2024-01-10");
        payrollList(2, "LP 2/2024", "2024-01-11");
        payrollList(3, "LP 3/2024", "2024-01-12");
        asked.clear();
        script(c.answers);
        QString numer;
        EXPECT_EQ(RozstrzygnijDuplikatNumeru(*dm, 0, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 5, 1), numer),
                  c.wynik);
        EXPECT_EQ(numer.toStdString(), c.numer);
        EXPECT_EQ(asked, c.pytania);
        EXPECT_EQ(nextValue(-1, 2024, 0), c.nastepny);
    }
}

TEST_P(ResolveTest, TheDocumentItselfDoesNotMakeItsNumberTaken)
{
    script({});
    payrollList(9, "LP 1/2024", "2024-01-10");
    QString numer;
    EXPECT_TRUE(RozstrzygnijDuplikatNumeru(*dm, 9, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QStringLiteral("LP 1/2024"));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_P(ResolveTest, WithoutADialogATakenNumberIsNotSaved)
{
    payrollList(1, "LP 1/2024", "2024-01-10");
    QString numer;
    EXPECT_FALSE(RozstrzygnijDuplikatNumeru(*dm, 0, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QStringLiteral("LP 1/2024"));
}

TEST_P(ResolveTest, FirstFreeDoesNotLoopOnTheEmptyNumberOfAnInvalidTemplate)
{
    RecordingPresenter rec;
    // An internal document saved without a number makes the empty number taken.
    exec("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, NUMER, DATA) VALUES (7, 5, 40, '', '2024-03-01')");
    script({WynikB4, WynikB1});
    QString numer = QStringLiteral("x");
    EXPECT_FALSE(RozstrzygnijDuplikatNumeru(*dm, 0, 40, QStringLiteral("#/#"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QString());
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(nextValue(40, 2024, 0), 3);
    EXPECT_EQ(rec.messages().size(), 2);   // the template's warning at each draw
}

TEST_P(ResolveTest, TheFirstFreeSearchRunsUnderTheHourglass)
{
    int depth = 0;
    TWaitCursor::SetHooks({[&] { ++depth; }, [&] { --depth; }});
    struct Unhook {
        ~Unhook() { TWaitCursor::SetHooks({}); }
    } unhook;
    QList<int> atStatements;
    StatementHooks().willExecute = [&](const QString&, const qx::db::Params&) { atStatements << depth; };
    struct NoStatementHooks {
        ~NoStatementHooks() { StatementHooks() = {}; }
    } noStatementHooks;
    payrollList(1, "LP 1/2024", "2024-01-10");
    payrollList(2, "LP 2/2024", "2024-01-11");
    QList<int> atQuestions;
    UstawPokazInformacjeNumeracji([&](const TPytanieNumeracji&) {
        atQuestions << depth;
        return WynikB4;
    });
    QString numer;
    EXPECT_TRUE(RozstrzygnijDuplikatNumeru(*dm, 0, -1, QStringLiteral("LP #/$$$$"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QStringLiteral("LP 3/2024"));
    EXPECT_EQ(atQuestions, QList<int>{0});
    // The first check before the question, the two after it under the hourglass.
    ASSERT_EQ(atStatements.size(), 3);
    EXPECT_EQ(atStatements[0], 0);
    EXPECT_GE(atStatements[1], 1);
    EXPECT_GE(atStatements[2], 1);
    EXPECT_EQ(depth, 0);
}

TEST_P(ResolveTest, AnInvalidTemplateGoesOnWithTheEmptyNumber)
{
    RecordingPresenter rec;
    script({});
    QString numer = QStringLiteral("x");
    EXPECT_TRUE(RozstrzygnijDuplikatNumeru(*dm, 0, -1, QStringLiteral("#/@@"), QDate(2024, 5, 1), numer));
    EXPECT_EQ(numer, QString());
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Brak składowej dla roku!"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CounterTest, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Engines, TemplateSourceTest, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Engines, DuplicateTest, ::testing::ValuesIn(engines()), engineName);
INSTANTIATE_TEST_SUITE_P(Engines, ResolveTest, ::testing::ValuesIn(engines()), engineName);
// On SQLite the one writer makes the counter's transaction part of the edit's.
INSTANTIATE_TEST_SUITE_P(Engines, SeparateTransactionTest, ::testing::Values(qx::db::Engine::PostgreSQL),
                         engineName);

} // namespace
} // namespace qx::test
