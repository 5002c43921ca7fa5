// SPDX-License-Identifier: GPL-3.0-or-later
// Contractors on both engines: the versions and occurrences of one NIP in
// other firms, the prepared update changing only the chosen contractors,
// the duplicate-name list, the import's recognition, the default contact,
// the firm's contractors deleted with it, the two registers against
// stand-ins on 127.0.0.1, and on PostgreSQL two users on one contractor.
#include "core/errors/sql_error_translation.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries/contractor_lookups.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include "secret_box.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <sys/types.h>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using qx::db::Engine;
using qx::db::LogicalConnection;
using namespace qx::dictionaries;

// A register stand-in on 127.0.0.1: answers every GET with the body the
// test gives for the request's path and query, and keeps what it was asked.
class Zastepca {
public:
    // The handler receives the raw request text, request line and headers together, so a test can
    // pick its answer by a query value or by a header. It is stored and runs later, once per
    // complete request.
    explicit Zastepca(std::function<QByteArray(const QByteArray& zadanie)> odpowiedz) : odpowiedz_(std::move(odpowiedz))
    {
        serwer_.listen(QHostAddress::LocalHost);
        QObject::connect(&serwer_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = serwer_.nextPendingConnection();
            // The socket is also the context object of this connection, so the handler goes away
            // with the socket.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // readyRead may deliver a request in pieces, so the pieces are gathered until the
                // blank line that ends the headers. A GET has no body, so nothing more is expected
                // after it.
                bufor_ += s->readAll();
                if (!bufor_.contains("\r\n\r\n"))
                    return;
                Zadania << bufor_;
                const QByteArray tresc = odpowiedz_(bufor_);
                // Emptied before the next request, or the next handler call would see two requests
                // joined.
                bufor_.clear();
                // Content-Length counts bytes, which is what QByteArray::size gives, so Polish
                // letters in UTF-8 are counted correctly.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
                         "Content-Length: " + QByteArray::number(tresc.size()) + "\r\n\r\n" + tresc);
                // Closes after the pending bytes are written, so the answer is not cut short.
                s->disconnectFromHost();
            });
        });
    }
    // Built from the port the server really got, so it is useful once the constructor has started
    // listening.
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serwer_.serverPort()); }
    QList<QByteArray> Zadania;

private:
    QTcpServer serwer_;
    QByteArray bufor_;
    std::function<QByteArray(const QByteArray&)> odpowiedz_;
};

// Runs each test on the engine given as its parameter, with firms 1, 2 and 3 already stored. The
// helpers write and read through edit(), the same connection that most tests hand to the functions
// they check.
class ContractorsDb : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class prepares the database that edit() works on, so it has to run before the
        // firms are inserted.
        qx::test::ProgramDatabaseTest::SetUp();
        for (int f : {1, 2, 3})
            edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (:f, :n)"),
                        QVariantMap{{QStringLiteral("f"), f}, {QStringLiteral("n"), QStringLiteral("Firma %1").arg(f)}});
    }
    // Stores a contractor under an id chosen by the test. NIP keeps the text as typed, while NIPL
    // gets the form made by NipBezKresek, so tests can mix spellings of one number. The short and
    // full names are the same, and the street differs only when a test passes one.
    void kontrahent(int id, int firma, const QString& nazwa, const QString& nip, const QString& ulica = QStringLiteral("ul. A 1"))
    {
        edit().exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, NIPL, "
                                   "ULICA_LOKAL, ODBIORCA, PLATNIK_VAT) values (:id, :f, :n, :n, :nip, :nipl, :u, 1, 1)"),
                    QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("f"), firma}, {QStringLiteral("n"), nazwa},
                                {QStringLiteral("nip"), nip}, {QStringLiteral("nipl"), NipBezKresek(nip)},
                                {QStringLiteral("u"), ulica}});
    }
    // Returns the first column of the first row as text. A query without rows gives "<brak>", so a
    // missing record cannot be mistaken for one with an empty field.
    QString pole(const QString& sql)
    {
        auto r = edit().exec(sql);
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
};

// Three contractors share one NIP in three spellings: with dashes, with a country prefix and as
// plain digits. Contractor 40 has another number and must not appear in the result.
TEST_P(ContractorsDb, VersionsAndOccurrencesOfOneNipByDigits)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("526-025-09-95"));
    kontrahent(20, 2, QStringLiteral("ABC"), QStringLiteral("PL5260250995"));
    kontrahent(30, 3, QStringLiteral("ABC"), QStringLiteral("5260250995"), QStringLiteral("ul. B 2"));
    kontrahent(40, 3, QStringLiteral("Inny"), QStringLiteral("1234567890"));
    auto r = edit().exec(QStringLiteral("exec RV_ListaKontrahentow :n"), QVariantMap{{QStringLiteral("n"), QStringLiteral("5260250995")}});
    QStringList wiersze;
    // Column 0 is 0 for a version and 1 for an occurrence below it; column 11 is the street. A
    // version row has empty firm and contractor columns, which is why its expected text has three
    // spaces after the 0.
    for (; !r.eof(); r.next())
        wiersze << QStringLiteral("%1 %2 %3 %4 %5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                        r.value(3).toString(), r.value(11).toString());
    // Two versions (the street differs); each occurrence carries its firm,
    // its contractor and the firm's name.
    EXPECT_EQ(wiersze, (QStringList{QStringLiteral("0   ABC ul. A 1"), QStringLiteral("1 1 10 Firma 1 ul. A 1"),
                                    QStringLiteral("1 2 20 Firma 2 ul. A 1"), QStringLiteral("0   ABC ul. B 2"),
                                    QStringLiteral("1 3 30 Firma 3 ul. B 2")}));
}

// The card edits contractor 10 of firm 1. Contractor 20 is chosen, 30 is left unticked, and 10 is
// ticked but belongs to the card's own firm, so of these the update may reach 20 alone.
TEST_P(ContractorsDb, GroupChangeTouchesOnlyTheChosenContractorsOfOtherFirms)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(20, 2, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(30, 3, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    // Contractor 2 of firm 1 is unrelated: the firm's id is not a contractor's.
    kontrahent(2, 1, QStringLiteral("Obcy"), QStringLiteral("1234567890"));
    // Each entry holds the firm, the contractor and whether it is chosen. Firm 2's number equals
    // the id of the unrelated contractor 2, so mixing up the first two values would change that
    // row and fail the loop below.
    const std::vector<WystapienieKontrahenta> w{{1, 10, true}, {2, 20, true}, {3, 30, false}};
    const ZmianaWInnychFirmach z = PrzygotujZmianeGrupowa(
        {QStringLiteral("cbNazwa"), QStringLiteral("cbUlicaLokal")},
        {{QStringLiteral("NAZWA"), QStringLiteral("ABC Nowe")}, {QStringLiteral("ULICA_LOKAL"), QStringLiteral("ul. Nowa")}},
        ListaWybranychKontrahentow(w, 1), 10);
    // The statement and its parameters are made together and must be run together, since the new
    // values are bound rather than written into the text.
    edit().exec(z.Sql, z.Parametry);
    EXPECT_EQ(pole(QStringLiteral("select NAZWA || '|' || ULICA_LOKAL from KONTRAHENT where ID_KONTRAHENTA = 20")),
              QStringLiteral("ABC Nowe|ul. Nowa"));
    // Contractor 10 is the card's own, 30 was not chosen and 2 is unrelated; all three must keep
    // the street they were created with.
    for (int id : {10, 30, 2})
        EXPECT_EQ(pole(QStringLiteral("select ULICA_LOKAL from KONTRAHENT where ID_KONTRAHENTA = %1").arg(id)),
                  QStringLiteral("ul. A 1"))
            << id;
}

// Giving one new name to several contractors of the same firm would repeat that name inside the
// firm. Firm 2 has two contractors on the list and is reported; firm 3 has one and is not.
TEST_P(ContractorsDb, DuplicateNameListNamesTheFirmAndItsContractors)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(20, 2, QStringLiteral("ABC Wschód"), QStringLiteral("526-025-09-95"));
    kontrahent(21, 2, QStringLiteral("ABC Zachód"), QStringLiteral("5260250995"));
    kontrahent(30, 3, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    // The entry -1 matches no contractor stored here. The firm is called "Firma 2", so the word
    // before its name makes the line read "Firma Firma 2".
    EXPECT_EQ(SprawdzDublowanieNazw(edit(), {-1, 20, 21, 30}, QStringLiteral("526-025-09-95"), 10),
              QStringLiteral("Lista firm, w których zmiana nazwy nie jest możliwa do przeprowadzenia \n"
                             "ze względu na możliwość zdublowania nazwy kontrahenta w obrębie firmy: \n")
                  + QString(72, u'=') + QStringLiteral("\n\nFirma Firma 2\n1. ABC Wschód\n2. ABC Zachód"));
    // Without 21, firm 2 has a single contractor left on the list, so there is no clash and the
    // text is empty. The NIP is now plain digits, while the call above used dashes.
    EXPECT_EQ(SprawdzDublowanieNazw(edit(), {-1, 20, 30}, QStringLiteral("5260250995"), 10), QString());
}

// The target is firm 1 throughout. A contractor it already has gives an empty result; one it lacks
// is copied and the new id is returned.
TEST_P(ContractorsDb, ImportRecognisesTheSameNipOrNameAndCopiesTheRest)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QStringLiteral("5260250995"));
    kontrahent(20, 2, QStringLiteral("ABC"), QStringLiteral("PL 526-025-09-95"));
    kontrahent(21, 2, QStringLiteral("Bez NIP"), QString());
    kontrahent(22, 2, QStringLiteral("Nowy"), QStringLiteral("1234563218"));
    kontrahent(11, 1, QStringLiteral("Bez NIP"), QString());
    // The source gets a contact so that the count of 0 for the copy, checked further down, shows
    // that contacts are not carried over.
    edit().exec(QStringLiteral("insert into KONTAKT (ID_KONTRAHENTA, NAZWISKO) values (22, 'Kowalski')"));
    EXPECT_FALSE(ImportujKontrahenta(edit(), QStringLiteral("baza'; --"), 20, 1));
    // Contractor 21 has no NIP and is recognised by name: firm 1 already has "Bez NIP" as
    // contractor 11.
    EXPECT_FALSE(ImportujKontrahenta(edit(), QString(), 21, 1));
    // An id that does not exist gives an empty result, not an exception.
    EXPECT_FALSE(ImportujKontrahenta(edit(), QString(), 999, 1));
    const auto nowy = ImportujKontrahenta(edit(), QString(), 22, 1);
    // Stops the test here when nothing was imported, because the lines below read the value.
    ASSERT_TRUE(nowy);
    // 22 is the highest id stored so far, so a larger one shows that a new row was made.
    EXPECT_GT(*nowy, 22);
    EXPECT_EQ(pole(QStringLiteral("select ID_FIRMY || ' ' || NAZWA || ' ' || NIPL from KONTRAHENT where ID_KONTRAHENTA = %1")
                       .arg(*nowy)),
              QStringLiteral("1 Nowy 1234563218"));
    // Contacts and accounts stay with the source.
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTAKT where ID_KONTRAHENTA = %1").arg(*nowy)), QStringLiteral("0"));
    EXPECT_FALSE(ImportujKontrahenta(edit(), QString(), 22, 1)) << "a second import finds the first";
}

// Covers the default mark on contacts first, then the delete of a firm with all that hangs on its
// contractors. Contractor 10 belongs to firm 1, which is deleted, and 20 to firm 2, which stays.
TEST_P(ContractorsDb, DefaultContactAndTheFirmsDelete)
{
    kontrahent(10, 1, QStringLiteral("ABC"), QString());
    kontrahent(20, 2, QStringLiteral("XYZ"), QString());
    EXPECT_TRUE(CzyPierwszyDomyslny(edit(), 10));
    // CzyPierwszyDomyslny is asked before each insert. It says yes for the first contact, which is
    // stored with 1, and no for the second, which gets null.
    for (const char* n : {"Nowak", "Kowal"})
        edit().exec(QStringLiteral("insert into KONTAKT (ID_KONTRAHENTA, NAZWISKO, DOMYSLNY) values (10, :n, :d)"),
                    QVariantMap{{QStringLiteral("n"), QString::fromLatin1(n)},
                                {QStringLiteral("d"), CzyPierwszyDomyslny(edit(), 10) ? QVariant(1) : QVariant()}});
    EXPECT_EQ(pole(QStringLiteral("select NAZWISKO from KONTAKT where DOMYSLNY = 1")), QStringLiteral("Nowak"));
    const int kowal = pole(QStringLiteral("select ID_KONTAKTU from KONTAKT where NAZWISKO = 'Kowal'")).toInt();
    // Moves the mark: the second contact gets it and the first loses it, so the count stays at 1.
    UstawDomyslnyKontakt(edit(), 10, kowal);
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTAKT where DOMYSLNY = 1")), QStringLiteral("1"));
    EXPECT_EQ(pole(QStringLiteral("select NAZWISKO from KONTAKT where DOMYSLNY = 1")), QStringLiteral("Kowal"));
    edit().exec(QStringLiteral("insert into KONTAKT (ID_KONTRAHENTA, NAZWISKO) values (20, 'Inny')"));
    edit().exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_KONTRAHENTA, NUMER_RACHUNKU) values (10, '1'), (20, '2')"));
    // Contractor 10 goes with its two contacts and its account. What remains is one contractor,
    // one contact and one account, all belonging to 20.
    edit().exec(QStringLiteral("exec RV_UsunFirme 1"));
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTRAHENT")), QStringLiteral("1"));
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTAKT")), QStringLiteral("1"));
    EXPECT_EQ(pole(QStringLiteral("select ID_KONTRAHENTA from RACHUNEK_KONTRAHENTA")), QStringLiteral("20"));
}

TEST_P(ContractorsDb, RegistersAgainstTheirStandIns)
{
    QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    // The key file is placed in the temporary folder before any settings are saved, so the test
    // works with a key of its own.
    qx::detail::UstawPlikKlucza(folder.filePath(QStringLiteral("klucz")));
    // Answers with data only when the request carries the expected key header. A good answer
    // therefore also shows that the stored key was read back in its original form.
    Zastepca gus([](const QByteArray& z) -> QByteArray {
        if (!z.contains("X-Klucz: tajny"))
            return "<KOMUNIKAT>Brak klucza</KOMUNIKAT>";
        return z.contains("nip=5260250995") ? QByteArray("<REGON>1</REGON><NAZWA>ABC</NAZWA>")
                                            : QByteArray("<KOMUNIKAT>Nie znaleziono</KOMUNIKAT>");
    });
    // Replies with name=value lines; the country in the query decides whether the number counts as
    // active.
    Zastepca vies([](const QByteArray& z) -> QByteArray {
        return z.contains("kraj=DE") ? QByteArray("CzyAktywny=1\nDataZadania=2026-12-01T10:20:30")
                                     : QByteArray("CzyAktywny=0\nDataZadania=2026-12-01T10:20:30");
    });
    UstawieniaRejestrow u;
    u.AdresGUS = gus.adres();
    u.KluczGUS = QStringLiteral("tajny");
    u.AdresVIES = vies.adres();
    ZapiszUstawieniaRejestrow(u);
    // The key is never kept in the clear.
    EXPECT_FALSE(QSettings().value(QStringLiteral("RejestrGUS/Klucz")).toString().contains(QStringLiteral("tajny")));
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("526-025-09-95")), QStringLiteral("<REGON>1</REGON><NAZWA>ABC</NAZWA>"));
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("1")), QStringLiteral("<KOMUNIKAT>Nie znaleziono</KOMUNIKAT>"));
    auto r = edit().exec(QStringLiteral("exec KS_SprawdzNipKontrahentaVIES :n, :k"),
                         QVariantMap{{QStringLiteral("n"), QStringLiteral("DE 123&x=1")}, {QStringLiteral("k"), QStringLiteral("DE")}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toDateTime().date(), QDate(2026, 12, 1));
    // The typed text travels as one value of the query.
    EXPECT_TRUE(vies.Zadania.last().contains("nip=DE%20123%26x%3D1")) << vies.Zadania.last().toStdString();
    // Nobody listening: the reason in Polish.
    u.AdresGUS = QStringLiteral("http://127.0.0.1:1/");
    u.AdresVIES = QStringLiteral("http://127.0.0.1:1/");
    // The changed addresses take effect through the saved settings, as the calls below are not
    // given u.
    ZapiszUstawieniaRejestrow(u);
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("5260250995")),
              QStringLiteral("<KOMUNIKAT>Nie można połączyć się z rejestrem GUS: serwer odrzucił połączenie</KOMUNIKAT>"));
    // The two registers report failure differently: GUS returns its message as text, while this
    // one throws a DbError.
    try {
        edit().exec(QStringLiteral("exec KS_SprawdzNipKontrahentaVIES 'x', 'DE'"));
        // Unlike FAIL, ADD_FAILURE does not leave the function, so the settings below are still
        // removed.
        ADD_FAILURE() << "an unreachable service answered";
    } catch (const qx::db::DbError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Usługa VIES jest nieosiągalna: serwer odrzucił połączenie")))
            << e.what();
    }
    // Settings outlive the test, so both groups are taken out again.
    QSettings().remove(QStringLiteral("RejestrGUS"));
    QSettings().remove(QStringLiteral("VIES"));
    // The temporary folder is deleted when the test ends, so the key path must not go on pointing
    // into it.
    qx::detail::UstawPlikKlucza(QString());
}

// Two users open one contractor: the second is refused with the lock
// message once the lock timeout has passed, without hanging.
TEST_P(ContractorsDb, SecondEditorOfAContractorGetsTheLockMessage)
{
    if (GetParam() == Engine::SQLite)
        GTEST_SKIP() << "one program holds an embedded database";
    kontrahent(10, 1, QStringLiteral("ABC"), QString());
    auto pierwsza = testDatabase().openSession();
    auto druga = testDatabase().openSession();
    auto& a = pierwsza->connection(LogicalConnection::Edit);
    auto& b = druga->connection(LogicalConnection::Edit);
    a.begin();
    // The row lock lasts until a's transaction ends, so a stays open during b's attempt. The check
    // that a row came back matters: without a locked row b would have nothing to wait for.
    ASSERT_FALSE(a.lockRow(QStringLiteral("RV_V_KONTRAHENT"), QStringLiteral("ID_KONTRAHENTA"), 10, 2).eof());
    b.begin();
    QElapsedTimer zegar;
    zegar.start();
    try {
        b.lockRow(QStringLiteral("RV_V_KONTRAHENT"), QStringLiteral("ID_KONTRAHENTA"), 10, 1);
        FAIL() << "the second editor got the row";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(qx::PrzetlumaczBladSQL(e), QStringLiteral("Rekord jest aktualnie zablokowany"));
    }
    // The limit is in milliseconds, ten seconds in all, and catches a wait that ignores the lock
    // timeout.
    EXPECT_LT(zegar.elapsed(), 10000);
    // PostgreSQL refuses further statements in a transaction after an error, so b must roll back
    // before its connection can be used again.
    b.rollback();
    a.rollback();
}

// A program killed inside a new contractor's card leaves no contractor,
// contact or account.
TEST_P(ContractorsDb, KilledCardLeavesNoContractorContactOrAccount)
{
    // On SQLite the test lets go of its database while the child works in it, and opens it again
    // once the child is dead.
    const bool sqlite = GetParam() == Engine::SQLite;
    if (sqlite)
        testDatabase().close();
    {
        QProcess dziecko;
        dziecko.start(QStringLiteral(QX_CONTRACTOR_CHILD), {testDatabase().profileText(), QStringLiteral("4")});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        // The child prints its line after the inserts and before any commit, so once it can be
        // read the rows are pending in an open transaction.
        ASSERT_TRUE(dziecko.waitForReadyRead(60000)) << dziecko.readAllStandardError().toStdString();
        EXPECT_EQ(dziecko.readLine().trimmed(), QByteArray("w trakcie"));
        ::kill(pid_t(dziecko.processId()), SIGKILL);
        // Waits for the process to be gone before the database is opened again. SIGKILL leaves the
        // child no chance to clean up, so removing its rows is the database's work alone.
        dziecko.waitForFinished(10000);
    }
    if (sqlite)
        testDatabase().reopen();
    // The test adds no contractors itself, so any row counted here would come from the killed
    // child.
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTRAHENT")), QStringLiteral("0"));
    EXPECT_EQ(pole(QStringLiteral("select count(*) from KONTAKT")), QStringLiteral("0"));
    EXPECT_EQ(pole(QStringLiteral("select count(*) from RACHUNEK_KONTRAHENTA")), QStringLiteral("0"));
}

// Runs every TEST_P above once for each engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Db, ContractorsDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
