// SPDX-License-Identifier: GPL-3.0-or-later
// The placeholder rows of the shared cards on both engines: saved, cancelled,
// drawn by two sessions at once, and left by a session killed mid-add.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/dispatch/record_services.h"
#include "support/program_database.h"
#include <QProcess>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::db::LogicalConnection;

// A command on a session of the test database, as an edit form gets it.
struct Sesja {
    explicit Sesja(qx::db::Database& db)
        : baza(&db, [](qx::db::Database*) {})
    {
        polaczenie.Attach(baza);
        polecenie.Connection = &polaczenie;
    }
    qx::db::Connection& c() { return polaczenie.Physical(); }
    std::shared_ptr<qx::db::Database> baza;
    TConnection polaczenie;
    TCommand polecenie;
};

class PlaceholderRows : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        AktualnaFirma.Id = 7;
        sesja = std::make_unique<Sesja>(db());
    }
    void TearDown() override
    {
        sesja.reset();
        AktualnaFirma = {};
        DatabaseTest::TearDown();
    }

    // What another session sees: committed rows only.
    qlonglong zZewnatrz(const QString& sql, const QVariantList& p = {})
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse).exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }

    std::unique_ptr<Sesja> sesja;
};

struct Karta {
    int typ;
    const char* tabela;
    const char* klucz;
    const char* opis;   // what the placeholder's own columns read, %1 = its number
};

const Karta kKarty[] = {
    {2, "BANKI", "ID_BANKU", "NAZWA || '|' || NUMER_BANKU"},
    {3, "FIRMA", "ID_FIRMY", "NAZWA || '|'"},
    {4, "KONTRAHENT", "ID_KONTRAHENTA", "NAZWA || '|' || ID_FIRMY"},
    {5, "URZEDY", "ID_URZEDU", "NAZWA || '|' || TYP_URZEDU"},
    {45, "PRACOWNIK", "ID_PRACOWNIKA", "NAZWISKO || '|' || NR_EWIDENCYJNY || '|' || ID_FIRMY"},
};

QString oczekiwany(int typ, int n)
{
    const QString s = QString::number(n);
    switch (typ) {
    case 2: return QStringLiteral("Nowy Bank (%1)|%2").arg(s).arg(n + 99);
    case 3: return QStringLiteral("Nowa firma (%1) |").arg(s);
    case 4: return QStringLiteral("nowy (%1)|7").arg(s);
    case 5: return QStringLiteral("Nowy Urząd (%1)|US").arg(s);
    default: return QStringLiteral("nowy (%1)|nowy(%1)|7").arg(s);
    }
}

TEST_P(PlaceholderRows, EachCardSavedThroughItsPlaceholder)
{
    for (const Karta& k : kKarty) {
        SCOPED_TRACE(k.tabela);
        sesja->c().begin();
        const int n = WstawRekordZastepczy(sesja->polecenie, k.typ);
        ASSERT_GT(n, 0);
        const QString gdzie = QStringLiteral(" from %1 where %2 = ?").arg(QLatin1String(k.tabela), QLatin1String(k.klucz));
        auto r = sesja->c().exec(QStringLiteral("select ") + QLatin1String(k.opis) + gdzie, qx::db::Params({n}));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).toString(), oczekiwany(k.typ, n));
        // Not visible to anyone else before the form saves.
        if (GetParam() == Engine::PostgreSQL) {
            EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*)") + gdzie, {n}), 0);
        }
        // The form's save is an update of the placeholder.
        sesja->c().exec(QStringLiteral("update %1 set FLAGA_STANU = 1 where %2 = ?")
                            .arg(QLatin1String(k.tabela), QLatin1String(k.klucz)),
                        qx::db::Params({n}));
        sesja->c().commit();
        EXPECT_EQ(zZewnatrz(QStringLiteral("select FLAGA_STANU") + gdzie, {n}), 1);
    }
}

TEST_P(PlaceholderRows, CancelledAddLeavesNoRow)
{
    sesja->c().begin();
    const int n = WstawRekordZastepczy(sesja->polecenie, 2);
    sesja->c().rollback();
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from BANKI")), 0);
    // The next card takes a number, whichever, and saves.
    sesja->c().begin();
    const int m = WstawRekordZastepczy(sesja->polecenie, 2);
    sesja->c().commit();
    EXPECT_GT(m, 0);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from BANKI")), 1);
    if (GetParam() == Engine::PostgreSQL) {
        EXPECT_NE(m, n);   // identifiers commit at once there
    }
}

TEST_P(PlaceholderRows, NumberGoesAboveRowsWrittenElsewhere)
{
    // A sibling product writes its firms as the highest number plus one.
    db().connection(LogicalConnection::Edit)
        .exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (500, 'Siostrzana')"));
    sesja->c().begin();
    EXPECT_EQ(WstawRekordZastepczy(sesja->polecenie, 3), 501);
    EXPECT_EQ(WstawRekordZastepczy(sesja->polecenie, 3), 502);
    sesja->c().rollback();
}

TEST_P(PlaceholderRows, TwoSessionsNeverShareANumber)
{
    Sesja& a = *sesja;
    auto drugaBaza = testDatabase().openSession();
    Sesja b(*drugaBaza);
    a.c().begin();
    const int na = WstawRekordZastepczy(a.polecenie, 4);
    // SQLite has one writer: the second session adds after the first saved.
    // On PostgreSQL both adds are open at once and neither waits.
    if (GetParam() == Engine::SQLite)
        a.c().commit();
    b.c().begin();
    const int nb = WstawRekordZastepczy(b.polecenie, 4);
    EXPECT_NE(na, nb);
    b.c().commit();
    if (GetParam() == Engine::PostgreSQL)
        a.c().commit();
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(distinct ID_KONTRAHENTA) from KONTRAHENT")), 2);
}

// A child session that began an add, inserted its row and now waits.
class ChildSession {
public:
    ChildSession(TestDatabase& baza, int typ)
    {
        proces.start(QStringLiteral(QX_PLACEHOLDER_CHILD), {baza.profileText(), QString::number(typ)});
        if (!proces.waitForStarted(10000) || !proces.waitForReadyRead(30000))
            return;
        numer = proces.readLine().trimmed().toInt();
    }
    ~ChildSession() { zabij(); }
    void zabij()
    {
        if (proces.state() != QProcess::NotRunning) {
            proces.kill();
            proces.waitForFinished(10000);
        }
    }
    std::string bledy() { return proces.readAllStandardError().toStdString(); }
    QProcess proces;
    int numer = 0;
};

TEST_P(PlaceholderRows, KilledSessionLeavesNoRow)
{
    const bool sqlite = GetParam() == Engine::SQLite;
    if (sqlite) {
        // The child is the only program on the file while it runs.
        sesja.reset();
        testDatabase().close();
    }
    ChildSession dziecko(testDatabase(), 3);
    const int n = dziecko.numer;
    ASSERT_GT(n, 0) << dziecko.bledy();
    if (!sqlite) {
        // While the child's add is open, another session adds without waiting
        // and gets a number of its own.
        sesja->c().begin();
        const int m = WstawRekordZastepczy(sesja->polecenie, 3);
        EXPECT_NE(m, n);
        sesja->c().exec(QStringLiteral("update FIRMA set NAZWA = 'Zapisana' where ID_FIRMY = ?"), qx::db::Params({m}));
        sesja->c().commit();
    }
    dziecko.zabij();
    if (sqlite) {
        testDatabase().reopen();
        sesja = std::make_unique<Sesja>(db());
    }
    // The killed add's number is free again (on PostgreSQL the insert waits
    // for the server to end the dead session's transaction) and no
    // placeholder is left anywhere.
    db().connection(LogicalConnection::Edit)
        .exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (?, 'Po awarii')"), qx::db::Params({n}));
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from FIRMA where NAZWA like 'Nowa firma%'")), 0);
}

// An inventory made by its procedure for the simple add is reserved for the
// user inside the add's transaction: a killed session leaves neither the
// row nor its reservation.
TEST_P(PlaceholderRows, KilledInventoryAddLeavesNoReservedRow)
{
    const bool sqlite = GetParam() == Engine::SQLite;
    if (sqlite) {
        sesja.reset();
        testDatabase().close();
    }
    ChildSession dziecko(testDatabase(), 9);
    const int n = dziecko.numer;
    ASSERT_GT(n, 0) << dziecko.bledy();
    dziecko.zabij();
    if (sqlite)
        testDatabase().reopen();
    db().connection(LogicalConnection::Edit)
        .exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY) values (?, 1)"), qx::db::Params({n}));
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from RV_REMANENT where FLAGA <> 0")), 0);
}

TEST_P(PlaceholderRows, FiveFailuresSayWhatCouldNotBeAdded)
{
    db().connection(LogicalConnection::Edit).exec(QStringLiteral("drop table BANKI"));
    RecordingPresenter komunikaty;
    sesja->c().begin();
    EXPECT_THROW(WstawRekordZastepczy(sesja->polecenie, 2), EAbort);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Nie można dodać banku"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(komunikaty.messages()[0].flags, MB_ICONWARNING | MB_OK);
    // The add's transaction is still there for the caller to roll back.
    EXPECT_TRUE(sesja->c().inTransaction());
    sesja->c().rollback();
}

TEST_P(PlaceholderRows, WithoutTheAddsTransactionNothingIsInserted)
{
    EXPECT_THROW(WstawRekordZastepczy(sesja->polecenie, 5), std::logic_error);
    EXPECT_THROW(WstawRekordZastepczy(sesja->polecenie, 9), std::invalid_argument);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from URZEDY where COALESCE(KOD_US, '') = ''")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, PlaceholderRows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
