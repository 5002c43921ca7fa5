// SPDX-License-Identifier: GPL-3.0-or-later
// Offices and banks on both engines: the code picker's tree, the unique
// office name, the office save, and on PostgreSQL two sessions adding at
// once, a second editor of one office and a session killed mid-add.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/errors/sql_error_translation.h"
#include "dictionaries/offices.h"
#include "framework/dispatch/record_services.h"
#include "framework/forms/record_edit.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using qx::db::Engine;
using qx::db::LogicalConnection;
using namespace qx::dictionaries;

// Checks the small conversions that need no database: type to list index and back, default names,
// cleaning of a typed name, and recognising a ZUS branch by its code.
TEST(Offices, TypesNamesAndRestrictions)
{
    // Spaces around the type are ignored but letter case is not: " ZUS " gives 1, while "zus", an
    // empty text and an unknown type all fall back to 0.
    const struct {
        const char* typ;
        int indeks;
    } typy[] = {{"US", 0}, {"ZUS", 1}, {"GUS", 2}, {" ZUS ", 1}, {"", 0}, {"zus", 0}, {"X", 0}};
    for (const auto& t : typy)
        EXPECT_EQ(IndeksTypuUrzedu(QString::fromLatin1(t.typ)), t.indeks) << t.typ;
    EXPECT_EQ(TypUrzeduIndeksu(1), QStringLiteral("ZUS"));
    // An index outside the list gives US, the type at index 0.
    EXPECT_EQ(TypUrzeduIndeksu(7), QStringLiteral("US"));
    EXPECT_EQ(DomyslnaNazwaUrzedu(0), QStringLiteral("Urząd Skarbowy "));
    EXPECT_EQ(DomyslnaNazwaUrzedu(1), QStringLiteral("Oddział ZUS "));
    EXPECT_EQ(DomyslnaNazwaUrzedu(2), QStringLiteral("Oddział GUS "));
    // A line break of any kind becomes one space; the pair \r\n counts as a single break and does
    // not leave two spaces.
    EXPECT_EQ(NazwaUrzeduDoZapisu(QStringLiteral("Urząd\r\nSkarbowy\nw\rKielcach")),
              QStringLiteral("Urząd Skarbowy w Kielcach"));
    EXPECT_EQ(RodzajUrzedowListy(QStringLiteral("ZUS")), QStringLiteral("ZUS"));
    // A text that is not exactly a known type gives an empty result, so nothing typed around the
    // type is passed on.
    EXPECT_EQ(RodzajUrzedowListy(QStringLiteral("US' or '1'='1")), QString());
    // A branch code has six characters and ends in four zeros. 010100 is an inspectorate inside
    // branch 01, and 0100 is too short.
    EXPECT_TRUE(CzyOddzialZUS(QStringLiteral("010000")));
    EXPECT_FALSE(CzyOddzialZUS(QStringLiteral("010100")));
    EXPECT_FALSE(CzyOddzialZUS(QStringLiteral("0100")));
}

class OfficesBanksTest : public qx::test::ProgramDatabaseTest {
protected:
    // Joins a database session to the program's own TConnection and TCommand, so the tests can
    // call the same record services as the cards. The command keeps a pointer to the connection
    // beside it, so a Sesja must stay where it was built.
    struct Sesja {
        // The shared pointer has a deleter that does nothing: the database still belongs to the
        // caller and must outlive this object.
        explicit Sesja(qx::db::Database& db) : baza(&db, [](qx::db::Database*) {})
        {
            polaczenie.Attach(baza);
            polecenie.Connection = &polaczenie;
        }
        // The command works on this same connection, so a begin, commit or rollback here covers
        // what the command writes.
        qx::db::Connection& c() { return polaczenie.Physical(); }
        // Members are destroyed in reverse order: the command, then the connection it points to,
        // then the pointer to the database. Keep this order.
        std::shared_ptr<qx::db::Database> baza;
        qx::TConnection polaczenie;
        qx::TCommand polecenie;
    };
    // Reads one number through a new session, so it sees what is committed and not what another
    // session still holds open. Returns -1 when the query gives no row.
    qlonglong zZewnatrz(const QString& sql)
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse).exec(sql);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};

// A new database holds the official tax-office list, each code also an
// office the firm's address can pick.
TEST_P(OfficesBanksTest, NewDatabaseHoldsTheOfficialTaxOffices)
{
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KODY_US")), 400);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from URZEDY where TYP_URZEDU = 'US'")), 400);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from KODY_ZUS")), 0);
    const std::pair<const char*, const char*> wzory[] = {
        {"0202", "URZĄD SKARBOWY W BOLESŁAWCU"},
        {"1471", "PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"},
        {"3271", "ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"}};
    for (const auto& [kod, nazwa] : wzory) {
        auto r = edit().exec(QStringLiteral("select k.NazwaUS, u.NAZWA, u.ID_URZEDU from KODY_US k "
                                            "join URZEDY u on u.KOD_US = k.ID where k.ID = :kod"),
                             QVariantMap{{QStringLiteral("kod"), QString::fromLatin1(kod)}});
        ASSERT_FALSE(r.eof()) << kod;
        EXPECT_EQ(r.value(0).toString(), QString::fromUtf8(nazwa));
        EXPECT_EQ(r.value(1).toString(), QString::fromUtf8(nazwa));
        // The office's id is its code read as a number, so 0202 becomes 202.
        EXPECT_EQ(r.value(2).toLongLong(), QString::fromLatin1(kod).toLongLong());
    }
    // A new office is numbered above the list's.
    Sesja s(db());
    s.c().begin();
    // 3271 is the id that comes from the highest code checked above. The new number must lie
    // beyond it, or it could meet an office from the list. The rollback then removes the row.
    EXPECT_GT(qx::WstawRekordZastepczy(s.polecenie, TypUrzedu), 3271);
    s.c().rollback();
}

TEST_P(OfficesBanksTest, CodePickerTreeByType)
{
    auto& c = edit();
    // The official list is cleared first so that the tree holds just the rows below.
    c.exec(QStringLiteral("delete from KODY_US"));
    c.exec(QStringLiteral("insert into KODY_US (ID, NazwaUS, Miasto) values ('1003', 'US Bolesławiec', 'Bolesławiec'), "
                          "('1271', 'Drugi US Kraków', 'Kraków'), ('1207', 'Pierwszy US Kraków', 'Kraków'), "
                          "('0271', 'US O''Brien', 'Łódź')"));
    c.exec(QStringLiteral("insert into KODY_ZUS (KodZUS, NazwaZUS) values ('010000', 'Oddział Wrocław'), "
                          "('010100', 'Inspektorat Oleśnica'), ('020000', 'Oddział Bydgoszcz'), "
                          "('020101', 'Inspektorat Chojnice'), ('020102', 'Inspektorat Tuchola')"));
    // Tax offices are grouped by town, and a town has no code of its own, so it cannot be taken as
    // an office. Within Kraków the order follows the name, not the code: 1271 stands before 1207.
    const auto us = WczytajKodyUrzedow(c, 0);
    ASSERT_EQ(us.size(), 3u);
    EXPECT_EQ(us[0].tekst, QStringLiteral("Bolesławiec"));
    EXPECT_TRUE(us[0].kod.isEmpty());
    ASSERT_EQ(us[1].dzieci.size(), 2u);
    EXPECT_EQ(us[1].dzieci[0].tekst, QStringLiteral("Drugi US Kraków"));
    EXPECT_EQ(us[1].dzieci[0].kod, QStringLiteral("1271"));
    EXPECT_EQ(us[2].dzieci[0].tekst, QStringLiteral("US O'Brien"));
    // ZUS branches are the top level and do carry a code. Inspectorates hang under the branch with
    // the same first two digits: 010100 under 010000, and both 0201 codes under 020000.
    const auto zus = WczytajKodyUrzedow(c, 1);
    ASSERT_EQ(zus.size(), 2u);
    EXPECT_EQ(zus[0].kod, QStringLiteral("010000"));
    ASSERT_EQ(zus[0].dzieci.size(), 1u);
    EXPECT_EQ(zus[1].dzieci.size(), 2u);
    EXPECT_EQ(zus[1].dzieci[1].tekst, QStringLiteral("Inspektorat Tuchola"));
    // Type 2 has no code list, so its tree is empty.
    EXPECT_TRUE(WczytajKodyUrzedow(c, 2).empty());
}

TEST_P(OfficesBanksTest, OfficeSavedOverItsPlaceholderAndNamesAreUnique)
{
    Sesja s(db());
    s.c().begin();
    // The placeholder row gives the office its number, and the update below fills in that same
    // row. Both run in one transaction, so no other session sees the half-made office.
    const int id = qx::WstawRekordZastepczy(s.polecenie, TypUrzedu);
    // The statement text is set before the values, because the parameters are then looked up by
    // name in it.
    qx::UstawTekstPolecenia(s.polecenie, ZmianaUrzedu());
    // The quote and the two dashes in the street would break or cut a statement put together as
    // text. They are read back unchanged below because the values are bound.
    const QVariantMap wartosci{{QStringLiteral("parID"), id},
                               {QStringLiteral("parKod_Pocztowy"), QStringLiteral("25-001")},
                               {QStringLiteral("parNazwa"), NazwaUrzeduDoZapisu(QStringLiteral("US\nKielce"))},
                               {QStringLiteral("parMiejscowosc"), QStringLiteral("Kielce")},
                               {QStringLiteral("parUlica_Lokal"), QStringLiteral("ul. O'Hary 1 --")},
                               {QStringLiteral("parTelefon"), QStringLiteral("41")},
                               {QStringLiteral("parE_Mail"), QStringLiteral("us@example.org")},
                               {QStringLiteral("parKod_US"), QStringLiteral("2604")},
                               {QStringLiteral("parTyp_Urzedu"), TypUrzeduIndeksu(0)}};
    for (auto it = wartosci.begin(); it != wartosci.end(); ++it)
        s.polecenie.ParamByName(it.key()).Value = it.value();
    s.polecenie.Execute();
    s.c().commit();
    auto r = edit().exec(QStringLiteral("select NAZWA, ULICA_LOKAL, KOD_US, TYP_URZEDU from URZEDY where ID_URZEDU = :id"),
                         QVariantMap{{QStringLiteral("id"), id}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("US Kielce"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("ul. O'Hary 1 --"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("2604"));
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("US"));
    try {
        // The id differs from the saved office's, so the name is what clashes, and the translated
        // message checked below says so.
        edit().exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (999, 'US Kielce', 'US')"));
        FAIL() << "a second office of one name";
    } catch (const std::exception& e) {
        EXPECT_EQ(qx::PrzetlumaczBladSQL(e), QStringLiteral("Istnieje już urząd skarbowy z taką nazwą !"));
    }
}

// Two sessions adding banks or offices at once each get a number of their
// own; neither waits on PostgreSQL.
TEST_P(OfficesBanksTest, TwoSessionsAddingGetDistinctIds)
{
    // Type 2 adds a bank and type 5 an office, so both tables go through the same steps.
    for (int typ : {2, 5}) {
        Sesja a(db());
        // Declared before b, so it is destroyed after it; b points to this database without owning
        // it.
        auto drugaBaza = testDatabase().openSession();
        Sesja b(*drugaBaza);
        a.c().begin();
        const int na = qx::WstawRekordZastepczy(a.polecenie, typ);
        // SQLite allows one writer at a time, so there a must commit before b begins. On
        // PostgreSQL a stays open until b has finished, which shows that b neither waits for it
        // nor gets its number.
        if (GetParam() == Engine::SQLite)
            a.c().commit();
        b.c().begin();
        const int nb = qx::WstawRekordZastepczy(b.polecenie, typ);
        EXPECT_NE(na, nb) << typ;
        b.c().commit();
        if (GetParam() == Engine::PostgreSQL)
            a.c().commit();
    }
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(distinct ID_BANKU) from BANKI")), 2);
    // Offices from the official list have a code and the two placeholders do not. COALESCE treats
    // null and empty text alike, so only the two added rows are counted.
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(distinct ID_URZEDU) from URZEDY where COALESCE(KOD_US, '') = ''")), 2);
}

// A second editor of an office held by another session is told the record
// is locked once the lock timeout has passed, without hanging.
TEST_P(OfficesBanksTest, SecondEditorOfAnOfficeGetsTheLockMessage)
{
    if (GetParam() == Engine::SQLite)
        GTEST_SKIP() << "one program holds an embedded database";
    // Written outside a transaction, so it is committed and both sessions can see the row.
    edit().exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (7, 'US', 'US')"));
    Sesja a(db());
    auto drugaBaza = testDatabase().openSession();
    Sesja b(*drugaBaza);
    a.c().begin();
    ASSERT_FALSE(a.c().lockRow(QStringLiteral("URZEDY"), QStringLiteral("ID_URZEDU"), 7, 2).eof());
    b.c().begin();
    QElapsedTimer zegar;
    zegar.start();
    try {
        b.c().lockRow(QStringLiteral("URZEDY"), QStringLiteral("ID_URZEDU"), 7, 1);
        FAIL() << "the second editor got the row";
    } catch (const qx::db::DbError& e) {
        // The holder, the test's other session, is named below the message.
        EXPECT_EQ(qx::PrzetlumaczBladSQL(e).section(u'(', 0, 0),
                  QStringLiteral("Rekord jest aktualnie zablokowany\nRekord edytuje: QX-Pelto testy "));
    }
    EXPECT_LT(zegar.elapsed(), 10000);
    b.c().rollback();
    a.c().rollback();
}

// A session killed inside the add of a bank or an office leaves no
// placeholder behind.
TEST_P(OfficesBanksTest, KilledAddLeavesNoPlaceholder)
{
    const bool sqlite = GetParam() == Engine::SQLite;
    for (int typ : {2, 5}) {
        // The child needs the embedded database for itself, so the test closes it before each
        // start and opens it again once the child is dead.
        if (sqlite)
            testDatabase().close();
        QProcess dziecko;
        dziecko.start(QStringLiteral(QX_PLACEHOLDER_CHILD), {testDatabase().profileText(), QString::number(typ)});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        ASSERT_TRUE(dziecko.waitForReadyRead(30000)) << dziecko.readAllStandardError().toStdString();
        // The child prints the number of its placeholder. Text that is not a number would read as
        // 0, which the next check refuses.
        const int n = dziecko.readLine().trimmed().toInt();
        ASSERT_GT(n, 0);
        dziecko.kill();
        // The process must be gone before an embedded database is opened again.
        dziecko.waitForFinished(10000);
        if (sqlite)
            testDatabase().reopen();
        // The killed add's number is free again: on PostgreSQL this waits
        // until the server has ended the dead session's transaction.
        const QString tabela = typ == 2 ? QStringLiteral("BANKI") : QStringLiteral("URZEDY");
        const QString klucz = typ == 2 ? QStringLiteral("ID_BANKU") : QStringLiteral("ID_URZEDU");
        // Uses the killed add's own number, so it succeeds only if that row is really gone. The
        // name 'Po' does not match the patterns below, so these rows are not counted as leftovers.
        edit().exec(QStringLiteral("insert into ") + tabela + u'(' + klucz + QStringLiteral(", NAZWA) values (:n, 'Po')"),
                    QVariantMap{{QStringLiteral("n"), n}});
    }
    // Placeholders are recognised by how their names begin. The counts are read in new sessions,
    // after both kinds of add were killed.
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from BANKI where NAZWA like 'Nowy Bank%'")), 0);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from URZEDY where NAZWA like 'Nowy Urząd%'")), 0);
}

// Runs each test of the fixture once per engine; the test of plain conversions at the top is
// outside it and runs once.
INSTANTIATE_TEST_SUITE_P(Db, OfficesBanksTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
