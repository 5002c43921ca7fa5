// SPDX-License-Identifier: GPL-3.0-or-later
// Reservations of inventories and internal documents left by a program that
// ended without releasing them: freed at the next session start (SQLite:
// all; PostgreSQL: the user's own once no program of his runs) and, on
// PostgreSQL, free for other users as soon as their holder runs no program.
#include "core/data/connection.h"
#include "framework/browser/record_services.h"
#include "platform/db/procedures.h"
#include "support/program_database.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::db::LogicalConnection;

// A running program of a user: a database session of its own, started as
// the program starts it.
struct Program {
    Program(const TestDatabase& t, int u) : baza(t.openSession()), uzytkownik(u)
    {
        identyfikatory.Attach(baza);
        ZwolnijPorzuconeRezerwacje(identyfikatory, uzytkownik);
    }
    // What the reserving procedure of the type answers for this user.
    int rezerwuj(int typ, int id)
    {
        const QString procedura =
            typ == 9 ? QStringLiteral("RV_RemanentRezerwuj") : QStringLiteral("RV_DowodWewnetrznyRezerwuj");
        auto r = baza->connection(LogicalConnection::Edit)
                     .exec(QStringLiteral("exec ") + procedura + QStringLiteral(" :id, :u"),
                           QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("u"), uzytkownik}});
        return r.eof() ? -1 : r.value(0).toInt();
    }
    // The program ends: its connections close.
    void zakoncz()
    {
        identyfikatory.Close();
        baza.reset();
    }
    std::shared_ptr<qx::db::Database> baza;
    TConnection identyfikatory{LogicalConnection::MaxValues};
    int uzytkownik;
};

class Reservations : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
    }

    bool postgres() const { return GetParam() == Engine::PostgreSQL; }
    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, qx::db::Params(p)); }
    void wstaw(const char* tabela, int id, int uzytkownik, int flaga)
    {
        exec(QStringLiteral("insert into %1 (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (?, 1, ?, ?)")
                 .arg(QLatin1String(tabela)),
             {id, uzytkownik, flaga});
    }
    // The row's holder and flag as user * 10 + flag, as everyone sees it.
    int stan(const char* tabela, int id)
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse)
                     .exec(QStringLiteral("select ID_UZYTKOWNIKA * 10 + FLAGA from %1 where ID = ?")
                               .arg(QLatin1String(tabela)),
                           qx::db::Params({id}));
        return r.eof() ? -1 : r.value(0).toInt();
    }
    // PostgreSQL: waits until as many sessions as given hold the user's lock
    // (the session of a closed connection ends a moment later).
    bool programow(int uzytkownik, int ile)
    {
        auto s = testDatabase().openSession();
        QDeadlineTimer termin(20000);
        for (;;) {
            auto r = s->connection(LogicalConnection::Browse)
                         .exec(QStringLiteral("select count(*) from pg_locks where locktype = 'advisory'"
                                              " and classid = 7152 and objid = ? and objsubid = 2 and database ="
                                              " (select oid from pg_database where datname = current_database())"),
                               qx::db::Params({uzytkownik}));
            if (r.value(0).toInt() == ile)
                return true;
            if (termin.hasExpired())
                return false;
            QThread::msleep(20);
        }
    }
};

struct Wiersz {
    const char* tabela;
    int id;
    int uzytkownik;
    int flaga;
    int sqlite;     // user * 10 + flag after the start of user 1
    int postgres;
};

TEST_P(Reservations, SessionStartFreesWhatNoRunningProgramCanHold)
{
    const std::vector<Wiersz> wiersze = {
        {"RV_REMANENT", 1, 1, 1, 0, 0},            // the user's own, left by his dead program
        {"RV_REMANENT", 2, 5, 1, 0, 51},           // another user's: not this start's to touch
        {"RV_REMANENT", 3, 0, 0, 0, 0},
        {"RV_DOWOD_WEWNETRZNY", 1, 1, 1, 0, 0},
        {"RV_DOWOD_WEWNETRZNY", 2, 5, 1, 0, 51},
    };
    for (const Wiersz& w : wiersze)
        wstaw(w.tabela, w.id, w.uzytkownik, w.flaga);
    Program p(testDatabase(), 1);
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(testing::Message() << w.tabela << ' ' << w.id);
        EXPECT_EQ(stan(w.tabela, w.id), postgres() ? w.postgres : w.sqlite);
    }
}

TEST_P(Reservations, ATableThatDoesNotExistIsSkipped)
{
    exec(QStringLiteral("drop table RV_DOWOD_WEWNETRZNY"));
    wstaw("RV_REMANENT", 1, 1, 1);
    std::unique_ptr<Program> p;
    ASSERT_NO_THROW(p = std::make_unique<Program>(testDatabase(), 1));
    EXPECT_EQ(stan("RV_REMANENT", 1), 0);
}

// Two programs of one user on PostgreSQL: neither start may free what the
// other holds, and others may take it only when both have ended.
TEST_P(Reservations, ARunningProgramOfTheUserKeepsHisReservations)
{
    if (!postgres())
        GTEST_SKIP() << "one program at a time has an embedded database";
    wstaw("RV_REMANENT", 1, 0, 0);
    wstaw("RV_DOWOD_WEWNETRZNY", 1, 0, 0);
    auto a = std::make_unique<Program>(testDatabase(), 1);
    ASSERT_EQ(a->rezerwuj(9, 1), 1);
    ASSERT_EQ(a->rezerwuj(23, 1), 1);

    auto b = std::make_unique<Program>(testDatabase(), 1);
    EXPECT_EQ(stan("RV_REMANENT", 1), 11);
    EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 11);
    EXPECT_EQ(b->rezerwuj(9, 1), 1);   // his own, in any of his programs

    Program inny(testDatabase(), 2);
    EXPECT_EQ(inny.rezerwuj(9, 1), 0);
    a->zakoncz();
    ASSERT_TRUE(programow(1, 1));
    // The user still runs a program, which may be the one editing.
    EXPECT_EQ(inny.rezerwuj(9, 1), 0);
    EXPECT_EQ(stan("RV_REMANENT", 1), 11);
    b->zakoncz();
    ASSERT_TRUE(programow(1, 0));
    EXPECT_EQ(inny.rezerwuj(9, 1), 1);
    EXPECT_EQ(stan("RV_REMANENT", 1), 21);
    // The next start of the user frees the rest of his.
    Program c(testDatabase(), 1);
    EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 0);
    EXPECT_EQ(stan("RV_REMANENT", 1), 21);
    EXPECT_EQ(c.rezerwuj(9, 1), 0);   // user 2 runs and holds it
}

// Logging in again as another user on the same connection gives up the first
// user's lock: his reservations become free for others.
TEST_P(Reservations, ReloginLetsThePreviousUsersReservationsGo)
{
    if (!postgres())
        GTEST_SKIP() << "one program at a time has an embedded database";
    wstaw("RV_REMANENT", 1, 0, 0);
    wstaw("RV_REMANENT", 2, 0, 0);
    Program p(testDatabase(), 1);
    ASSERT_EQ(p.rezerwuj(9, 1), 1);
    p.uzytkownik = 2;
    ZwolnijPorzuconeRezerwacje(p.identyfikatory, 2);
    ASSERT_EQ(p.rezerwuj(9, 2), 1);

    Program inny(testDatabase(), 3);
    EXPECT_EQ(inny.rezerwuj(9, 1), 1);
    EXPECT_EQ(inny.rezerwuj(9, 2), 0);
    EXPECT_EQ(stan("RV_REMANENT", 2), 21);
}

// The lock a running program holds never makes its reservations free to
// others on an engine that shares the database, and nothing but a live
// reservation keeps a user out.
TEST_P(Reservations, ALiveHolderStillRefusesAndAFreeRowIsTaken)
{
    if (!postgres())
        GTEST_SKIP() << "one program at a time has an embedded database";
    wstaw("RV_DOWOD_WEWNETRZNY", 1, 0, 0);
    wstaw("RV_DOWOD_WEWNETRZNY", 2, 0, 1);   // flagged, nobody's
    Program wlasciciel(testDatabase(), 4);
    ASSERT_EQ(wlasciciel.rezerwuj(23, 1), 1);
    Program inny(testDatabase(), 2);
    EXPECT_EQ(inny.rezerwuj(23, 1), 0);
    EXPECT_EQ(inny.rezerwuj(23, 2), 1);
    EXPECT_EQ(inny.rezerwuj(23, 3), 0);      // no such row
    EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 41);
    EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 2), 21);
}

// A child process of user 1 reserved both documents and is killed.
TEST_P(Reservations, AKilledProgramsReservationsDoNotStayForever)
{
    wstaw("RV_REMANENT", 1, 0, 0);
    wstaw("RV_DOWOD_WEWNETRZNY", 1, 0, 0);
    if (!postgres())
        testDatabase().close();   // the child is the only program on the file
    QProcess dziecko;
    dziecko.start(QStringLiteral(QX_RESERVATION_CHILD), {testDatabase().profileText(), QStringLiteral("1")});
    ASSERT_TRUE(dziecko.waitForStarted(10000));
    ASSERT_TRUE(dziecko.waitForReadyRead(30000)) << dziecko.readAllStandardError().toStdString();
    ASSERT_EQ(dziecko.readLine().trimmed(), QByteArray("1 1"));

    std::unique_ptr<Program> inny;
    if (postgres()) {
        inny = std::make_unique<Program>(testDatabase(), 2);
        EXPECT_EQ(inny->rezerwuj(9, 1), 0);   // the child runs
    }
    dziecko.kill();
    ASSERT_TRUE(dziecko.waitForFinished(10000));
    if (!postgres())
        testDatabase().reopen();
    EXPECT_EQ(stan("RV_REMANENT", 1), 11);

    if (postgres()) {
        // The server ends the dead program's session once it sees the
        // connection gone.
        ASSERT_TRUE(programow(1, 0));
        EXPECT_EQ(inny->rezerwuj(9, 1), 1);
        EXPECT_EQ(stan("RV_REMANENT", 1), 21);
        EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 11);
        Program ten(testDatabase(), 1);
        EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 0);
    } else {
        Program nastepny(testDatabase(), 2);
        EXPECT_EQ(stan("RV_REMANENT", 1), 0);
        EXPECT_EQ(stan("RV_DOWOD_WEWNETRZNY", 1), 0);
    }
}

TEST_P(Reservations, TheReleaseReadsTheFlaggedRowsByTheirIndex)
{
    for (const char* tabela : {"RV_REMANENT", "RV_DOWOD_WEWNETRZNY"}) {
        const QString t = QString::fromLatin1(tabela);
        if (GetParam() == qx::db::Engine::SQLite) {
            QString plan;
            for (auto r = edit().exec(QStringLiteral("EXPLAIN QUERY PLAN UPDATE ") + t +
                                      QStringLiteral(" SET ID_UZYTKOWNIKA = 0, FLAGA = 0 WHERE FLAGA <> 0"));
                 !r.eof(); r.next())
                plan += r.value(3).toString();
            EXPECT_TRUE(plan.contains(QStringLiteral("_REZERWACJA"))) << qPrintable(plan);
        } else {
            auto r = edit().exec(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE tablename = lower(?) "
                                                "AND indexname = lower(?)"),
                                 qx::db::Params(QVariantList{t, QStringLiteral("IX_") + t + QStringLiteral("_REZERWACJA")}));
            ASSERT_FALSE(r.eof()) << tabela;
            EXPECT_TRUE(r.value(0).toString().contains(QStringLiteral("WHERE (flaga <> 0)"))) << qPrintable(r.value(0).toString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Reservations, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
