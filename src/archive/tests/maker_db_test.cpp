// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/container.h"
#include "archive/maker.h"
#include "archive/names.h"
#include "archive/reminder.h"
#include "archive/settings.h"
#include "archive_fixture.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/settings/system_options.h"
#include "support/qt_printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

namespace qx::test {
namespace {

using namespace qx::archive;

class ArchiveMakerDbTest : public ArchiveTest {
protected:
    bool postgres() const { return GetParam() == qx::db::Engine::PostgreSQL; }
    QString uuidHistorii()
    {
        auto r = edit().exec(QStringLiteral("SELECT UUID FROM RV_HISTORIA_ARCHIWOW"));
        return r.eof() ? QString() : r.value(0).toString();
    }
    static std::string tekst(const RecordingPresenter& r)
    {
        QStringList t;
        for (const auto& m : r.messages())
            t << m.text;
        return t.join(QStringLiteral(" | ")).toStdString();
    }
    QStringList plikiKatalogu() const { return QDir(katalog).entryList(QDir::Files | QDir::Hidden); }
    // A stand-in pg_dump: its version line, then what the body does.
    QString falszywyPgDump(const QString& wersja, const QString& cialo)
    {
        const QString sciezka = folder.filePath(QStringLiteral("pg_dump"));
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nif [ \"$1\" = --version ]; then echo 'pg_dump (PostgreSQL) " + wersja.toUtf8()
                 + "'; exit 0; fi\n" + cialo.toUtf8() + "\n"));
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings().setValue(QStringLiteral("ProgramPgDump"), sciezka);
        return sciezka;
    }
    void TearDown() override
    {
        QSettings().remove(QStringLiteral("ProgramPgDump"));
        ArchiveTest::TearDown();
    }
    void usunBaze(const QString& nazwa)
    {
        qx::db::ConnectionProfile serwer = testDatabase().profile();
        serwer.database = QStringLiteral("postgres");
        auto s = qx::db::Database::open(serwer, testDatabase().options());
        s->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DROP DATABASE IF EXISTS \"") + nazwa + u'"');
        s->close();
    }
    // Row count and a checksum of the book entries.
    QPair<qlonglong, QByteArray> zapisyBazy(qx::db::Database& d)
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        qlonglong n = 0;
        auto r = d.connection(qx::db::LogicalConnection::Browse)
                     .exec(QStringLiteral("SELECT ID, NR_DOKUMENTU, WARTOSC FROM RV_ZAPIS ORDER BY ID"));
        for (; !r.eof(); r.next(), ++n)
            h.addData(QStringLiteral("%1|%2|%3;").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString()).toUtf8());
        return {n, h.result()};
    }
};

TEST_P(ArchiveMakerDbTest, ValidationMessagesAndTheirTwoEndings)
{
    TUstawieniaArchiwizacji u;
    u.KatalogArchiwum = folder.filePath(QStringLiteral("brak"));
    u.NIPFirmy = QStringLiteral("1");
    const QString folderu = QStringLiteral(" - wskazany katalog dla archiwum nie istnieje.");
    EXPECT_EQ(SprawdzParametryArchiwizacji(*dm, u, true),
              folderu + QStringLiteral("\r\n\r\nPrzejdź do ustawień archiwizacji i skoryguj odpowiednie pola a "
                                       "następnie spróbuj ponownie."));
    u.NIPWNazwieArchiwum = u.NazwaBazyWArchiwum = u.DataICzasWNazwieArchiwum = false;
    EXPECT_EQ(SprawdzParametryArchiwizacji(*dm, u, false),
              folderu
                  + QStringLiteral(" - nazwa pliku archiwum nie może być pusta. Zaznacz w parametrach archiwizacji któreś "
                                   "z pól opcji w panelu \"Nazwa archiwum\" lub wypełnij pole \"Część stała nazwy \", "
                                   "zapisz te ustawienia i uruchom ponownie archiwizację.")
                  + QStringLiteral("\r\n\r\nPrzejdź do ustawień archiwizacji, skoryguj odpowiednie pola, KONIECZNIE "
                                   "zapisz konfigurację a następnie spróbuj ponownie."));
    u.KatalogArchiwum = katalog;
    u.CzescStalaArchiwum = QStringLiteral("kopia");
    EXPECT_EQ(SprawdzParametryArchiwizacji(*dm, u, true), QString());
}

TEST_P(ArchiveMakerDbTest, PlainArchiveCarriesTheHistoryRowsUuid)
{
    zapisy(3);
    RecordingPresenter komunikaty;
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, parametry(0), sciezka)) << tekst(komunikaty);
    EXPECT_EQ(sciezka, katalog + QStringLiteral("/NIP1234563218_kopia_KSIEGI.ape"));
    EXPECT_EQ(UuidArchiwum(sciezka), uuidHistorii());
    EXPECT_FALSE(uuidHistorii().isEmpty());
    EXPECT_EQ(plikiKatalogu(), QStringList{QStringLiteral("NIP1234563218_kopia_KSIEGI.ape")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'LicznikMax'")), 3);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

TEST_P(ArchiveMakerDbTest, ZipWithPasswordHasTheUuidCommentAndPassesSevenZipOnlyWithIt)
{
    zapisy(2);
    RecordingPresenter komunikaty;
    auto p = parametry(6);
    p.Haslo = QStringLiteral("Tajne hasło");
    p.Interaktywnie = true;
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Archiwizacja zakończona pomyślnie"));
    EXPECT_EQ(PobierzKomentarzArchiwum(sciezka), uuidHistorii());
    auto siedem = [&](const QString& haslo) {
        QProcess z;
        z.start(QStringLiteral("7z"), {QStringLiteral("t"), QStringLiteral("-p") + haslo, sciezka});
        z.waitForFinished(60000);
        return z.exitStatus() == QProcess::NormalExit && z.exitCode() == 0;
    };
    EXPECT_TRUE(siedem(p.Haslo));
    EXPECT_FALSE(siedem(QStringLiteral("inne")));
}

TEST_P(ArchiveMakerDbTest, RestoreGivesTheSameBookEntries)
{
    zapisy(25);
    RecordingPresenter komunikaty;
    auto p = parametry(6);
    p.Haslo = QStringLiteral("x");
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    const auto przed = zapisyBazy(db());
    qx::db::ConnectionProfile cel = testDatabase().profile();
    if (postgres())
        cel.database = QStringLiteral("qx_odtworzona_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    else
        cel.sqlitePath = folder.filePath(QStringLiteral("odtworzona.qxdb"));
    OdtworzArchiwum(sciezka, p.Haslo, cel, testDatabase().options().password);
    {
        auto odtworzona = qx::db::Database::open(cel, testDatabase().options());
        EXPECT_EQ(zapisyBazy(*odtworzona), przed);
        odtworzona->close();
    }
    if (postgres()) {
        qx::db::ConnectionProfile serwer = cel;
        serwer.database = QStringLiteral("postgres");
        auto s = qx::db::Database::open(serwer, testDatabase().options());
        s->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DROP DATABASE \"") + cel.database + u'"');
    }
}

// The zip's entries are what the standard tools take: unzip lists them,
// 7-Zip extracts them with the password, and the payload is a database file
// sqlite3 opens or a dump pg_restore reads.
TEST_P(ArchiveMakerDbTest, TheZipsEntriesOpenWithTheStandardTools)
{
    zapisy(12);
    RecordingPresenter komunikaty;
    auto p = parametry(6);
    p.Haslo = QStringLiteral("Tajne hasło");
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    const QString wpis = postgres() ? QStringLiteral("NIP1234563218_kopia_KSIEGI.dump")
                                    : QStringLiteral("NIP1234563218_kopia_KSIEGI.qxdb");
    auto uruchom = [](const QString& program, const QStringList& a, int& kod) {
        QProcess pr;
        pr.start(program, a);
        pr.waitForFinished(120000);
        kod = pr.exitStatus() == QProcess::NormalExit ? pr.exitCode() : -1;
        return QString::fromUtf8(pr.readAllStandardOutput() + pr.readAllStandardError());
    };
    int kod = -1;
    const QString lista = uruchom(QStringLiteral("unzip"), {QStringLiteral("-Z1"), sciezka}, kod);
    EXPECT_EQ(kod, 0) << lista.toStdString();
    EXPECT_EQ(lista.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{wpis, QStringLiteral("NIP1234563218_kopia_KSIEGI.json")}));
    // The SQLite file deflated; pg_dump's dump, compressed by pg_dump at the
    // level, stored as it is.
    const QString metody = uruchom(QStringLiteral("7z"), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p") + p.Haslo, sciezka}, kod);
    const qsizetype wpisu = metody.indexOf(QStringLiteral("Path = ") + wpis);
    ASSERT_GE(wpisu, 0) << metody.toStdString();
    const qsizetype metoda = metody.indexOf(QStringLiteral("Method = "), wpisu);
    EXPECT_EQ(metody.mid(metoda, metody.indexOf(u'\n', metoda) - metoda),
              postgres() ? QStringLiteral("Method = AES-256 Store") : QStringLiteral("Method = AES-256 Deflate"));
    const QString dokad = folder.filePath(QStringLiteral("recznie"));
    uruchom(QStringLiteral("7z"), {QStringLiteral("x"), QStringLiteral("-p") + p.Haslo, QStringLiteral("-o") + dokad, sciezka},
            kod);
    ASSERT_EQ(kod, 0);
    const QString plik = dokad + u'/' + wpis;
    if (postgres()) {
        const QString toc = uruchom(QStandardPaths::findExecutable(QStringLiteral("pg_restore")), {QStringLiteral("--list"), plik}, kod);
        EXPECT_EQ(kod, 0) << toc.toStdString();
        EXPECT_TRUE(toc.contains(QStringLiteral("TABLE DATA public rv_zapis"))) << toc.toStdString();
        EXPECT_FALSE(toc.contains(QStringLiteral("Compression: 0"))) << toc.toStdString();
    } else {
        // The full integrity_check would evaluate the program's own SQL
        // functions of its expression indexes, which the bare tool lacks.
        EXPECT_EQ(uruchom(QStringLiteral("sqlite3"), {plik, QStringLiteral("PRAGMA quick_check")}, kod).trimmed(),
                  QStringLiteral("ok"));
        EXPECT_EQ(uruchom(QStringLiteral("sqlite3"), {plik, QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")}, kod).trimmed(),
                  QStringLiteral("12"));
    }
    QFile naglowek(dokad + QStringLiteral("/NIP1234563218_kopia_KSIEGI.json"));
    ASSERT_TRUE(naglowek.open(QIODevice::ReadOnly));
    const QByteArray json = naglowek.readAll();
    EXPECT_TRUE(json.contains(uuidHistorii().toUtf8())) << json.toStdString();
    TBledyArchiwizatora bledy;
    EXPECT_TRUE(json.contains(Sha256Pliku(plik, bledy))) << json.toStdString();
}

// Each format the program writes or wrote: the level's zip, the stored
// ".ape", the earlier archiver's zip and bare container; each restores to
// the book archived, into a new database.
TEST_P(ArchiveMakerDbTest, EveryFormatRestoresIntoANewDatabase)
{
    zapisy(20);
    const auto przed = zapisyBazy(db());
    struct Przypadek {
        const char* nazwa;
        int kompresja;
        const char* haslo;
        int dawny;   // 0: as made; 1: the earlier zip; 2: the earlier bare .ape
    } przypadki[] = {{"zip", 6, "x", 0}, {"ape", 0, "", 0}, {"ape_z_haslem", 0, "y", 0}, {"dawny_zip", 9, "z", 1},
                     {"dawny_ape", 1, "", 2}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        RecordingPresenter komunikaty;
        auto p = parametry(c.kompresja);
        p.CzescStala = QString::fromLatin1(c.nazwa);
        p.Haslo = QString::fromUtf8(c.haslo);
        QString sciezka;
        ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
        EXPECT_EQ(sciezka.endsWith(QStringLiteral(".ape")), c.kompresja == 0);
        if (c.dawny) {
            // The same payload and header in the earlier archiver's file.
            TBledyArchiwizatora bledy;
            const QString dane = folder.filePath(QStringLiteral("ladunek"));
            TNaglowekArchiwum n = CzytajArchiwum(sciezka, p.Haslo, dane, bledy);
            n.Wpis.clear();
            QFile::remove(sciezka);
            sciezka = folder.filePath(QString::fromLatin1(c.nazwa) + (c.dawny == 1 ? QStringLiteral(".zip") : QStringLiteral(".ape")));
            if (c.dawny == 1)
                ZapiszZipApe(sciezka, n, dane, QStringLiteral("a.ape"), c.kompresja, p.Haslo, bledy);
            else
                ZapiszApe(sciezka, n, dane, bledy);
            ASSERT_EQ(bledy.Tekst(), QString());
        }
        qx::db::ConnectionProfile cel = testDatabase().profile();
        if (postgres())
            cel.database = QStringLiteral("qx_odtworzona_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        else
            cel.sqlitePath = folder.filePath(QString::fromLatin1(c.nazwa) + QStringLiteral(".qxdb"));
        TBledyArchiwizatora bledy;
        OdtworzArchiwum(sciezka, p.Haslo, cel, testDatabase().options().password, &bledy, &dm->TempFolder());
        EXPECT_EQ(bledy.Tekst(), QString());
        {
            auto odtworzona = qx::db::Database::open(cel, testDatabase().options());
            EXPECT_EQ(zapisyBazy(*odtworzona), przed);
            odtworzona->close();
        }
        if (postgres())
            usunBaze(cel.database);
    }
    // Neither the payload's copy nor a temporary file stays behind.
    EXPECT_TRUE(QDir(dm->TempDir()).entryList({QStringLiteral("odtwarzany-*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

// A target that exists, or of the other engine, is refused before the
// archive is read, and nothing is written over it.
TEST_P(ArchiveMakerDbTest, RestoreRefusesAnExistingOrForeignTarget)
{
    zapisy(2);
    RecordingPresenter komunikaty;
    auto p = parametry(6);
    p.Haslo = QStringLiteral("x");
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    const QString plik = folder.filePath(QStringLiteral("jest.qxdb"));
    const QString drugi = folder.filePath(QStringLiteral("z_dziennikiem.qxdb"));
    for (const QString& f : {plik, drugi + QStringLiteral("-wal")}) {
        QFile z(f);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write("zajęte");
    }
    const QString naSerwerze = testDatabase().profile().database;
    struct Przypadek {
        qx::db::ConnectionProfile cel;
        QString komunikat;
    };
    QList<Przypadek> przypadki;
    qx::db::ConnectionProfile sqlite;
    sqlite.sqlitePath = plik;
    qx::db::ConnectionProfile serwer = testDatabase().profile();
    serwer.engine = qx::db::Engine::PostgreSQL;
    if (postgres()) {
        serwer.database = naSerwerze;
        przypadki.append({serwer, QStringLiteral("Baza danych %1 już istnieje na serwerze %2. Archiwum odtwarza się tylko "
                                                 "do nowej bazy danych: wpisz nazwę, której na serwerze nie ma.")
                                      .arg(naSerwerze, serwer.serverName())});
        sqlite.sqlitePath = folder.filePath(QStringLiteral("nowa.qxdb"));
        przypadki.append({sqlite, QStringLiteral("Archiwum bazy PostgreSQL odtwarza się do bazy na serwerze PostgreSQL.")});
    } else {
        przypadki.append({sqlite, QStringLiteral("Plik %1 już istnieje. Archiwum odtwarza się tylko do nowej bazy danych: "
                                                 "wskaż plik, którego nie ma.")
                                      .arg(plik)});
        sqlite.sqlitePath = drugi;
        przypadki.append({sqlite, QStringLiteral("Plik %1-wal już istnieje. Archiwum odtwarza się tylko do nowej bazy "
                                                 "danych: wskaż plik, którego nie ma.")
                                      .arg(drugi)});
        sqlite.sqlitePath = folder.filePath(QStringLiteral("nie-ma/nowa.qxdb"));
        przypadki.append({sqlite, QStringLiteral("Folder %1 nie istnieje. Wskaż plik nowej bazy danych w istniejącym "
                                                 "folderze.")
                                      .arg(folder.filePath(QStringLiteral("nie-ma")))});
    }
    for (const auto& c : przypadki) {
        try {
            OdtworzArchiwum(sciezka, p.Haslo, c.cel, testDatabase().options().password);
            ADD_FAILURE() << c.komunikat.toStdString();
        } catch (const BladArchiwizatora& e) {
            EXPECT_EQ(e.Komunikat, c.komunikat);
        }
    }
    for (const QString& f : {plik, drugi + QStringLiteral("-wal")}) {
        QFile z(f);
        ASSERT_TRUE(z.open(QIODevice::ReadOnly));
        EXPECT_EQ(z.readAll(), QByteArray("zajęte"));
    }
    EXPECT_FALSE(QFileInfo::exists(drugi));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")), 2);
}

// pg_restore failing midway: the database it worked in is dropped, and the
// target's name is never taken.
TEST_P(ArchiveMakerDbTest, AFailedRestoreLeavesNoDatabase)
{
    if (!postgres())
        GTEST_SKIP() << "SQLite: the file is only linked to its name when whole";
    zapisy(2);
    RecordingPresenter komunikaty;
    auto p = parametry(6);
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    const QString pgDump = falszywyPgDump(QStringLiteral("99.1"), QStringLiteral("exit 0"));
    QFile pgRestore(QFileInfo(pgDump).path() + QStringLiteral("/pg_restore"));
    ASSERT_TRUE(pgRestore.open(QIODevice::WriteOnly));
    pgRestore.write("#!/bin/sh\necho 'pg_restore: błąd w połowie' >&2\nexit 1\n");
    pgRestore.close();
    pgRestore.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qx::db::ConnectionProfile cel = testDatabase().profile();
    cel.database = QStringLiteral("qx_nieodtworzona_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    TBledyArchiwizatora bledy;
    try {
        OdtworzArchiwum(sciezka, p.Haslo, cel, testDatabase().options().password, &bledy);
        ADD_FAILURE() << "restored";
    } catch (const BladArchiwizatora&) {
        EXPECT_TRUE(bledy.Tekst().contains(QStringLiteral("pg_restore: błąd w połowie"))) << bledy.Tekst().toStdString();
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1' OR datname LIKE '%2%'")
                         .arg(cel.database, RoboczaNazwaOdtwarzanejBazy(cel.database))),
              0);
}

TEST_P(ArchiveMakerDbTest, ReadOnlyFolderIsRefusedWithItsMessage)
{
    zapisy(1);
    // /proc takes no new files, whoever runs the test (root included).
    katalog = QStringLiteral("/proc");
    RecordingPresenter komunikaty;
    QString sciezka;
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Brak praw do zapisu w katalogu \r\n") + katalog
                                                 + QStringLiteral(".\r\n Nie można uruchomić archiwizacji .\r\n"));
    EXPECT_EQ(sciezka, QStringLiteral("NIP1234563218_kopia_KSIEGI"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
}

TEST_P(ArchiveMakerDbTest, SecondArchiveOfTheNameAsksAndNoGivesUp)
{
    RecordingPresenter komunikaty({IDOK, IDNO});
    auto p = parametry(6);
    p.Interaktywnie = true;
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, p, sciezka)) << tekst(komunikaty);
    try {
        UtworzArchiwumBazy(*dm, p, sciezka);
        ADD_FAILURE() << "no refusal";
    } catch (const EMessOut& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Zrezygnowano z utworzenia archiwum"));
    }
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Archiwum o nazwie NIP1234563218_kopia_KSIEGI.zip już "
                                                            "istnieje w folderze ")
                                                 + katalog + QStringLiteral(". Czy nadpisać?"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 1);
}

TEST_P(ArchiveMakerDbTest, ArchiveOverAnExistingNameReplacesItOnlyWhenChecked)
{
    const QString cel = katalog + QStringLiteral("/NIP1234563218_kopia_KSIEGI.zip");
    QFile stary(cel);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stare archiwum");
    stary.close();
    RecordingPresenter komunikaty;
    QString sciezka;
    ASSERT_TRUE(UtworzArchiwumBazy(*dm, parametry(6), sciezka)) << tekst(komunikaty);
    EXPECT_EQ(PobierzKomentarzArchiwum(cel), uuidHistorii());
    EXPECT_EQ(plikiKatalogu().size(), 1);
}

TEST_P(ArchiveMakerDbTest, KilledDumpLeavesNoFileNoHistoryAndTheCounter)
{
    zapisy(4);
    if (!postgres()) {
        // The SQLite archiver has no child: a snapshot that fails stands in.
        SaveSystemOption(*dm, QStringLiteral("LicznikMax"), QStringLiteral("1"));
        RecordingPresenter komunikaty;
        QString sciezka;
        // The run's folder turned into a file: the snapshot cannot be
        // written, whoever runs the test.
        const QString tmp = dm->TempDir().chopped(1);
        ASSERT_TRUE(QDir(tmp).removeRecursively());
        QFile zamiast(tmp);
        ASSERT_TRUE(zamiast.open(QIODevice::WriteOnly));
        zamiast.close();
        EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
        QFile::remove(tmp);
        QDir().mkpath(tmp);
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Archiwum nie zostało sporządzone\r\nBłąd nr ")))
            << komunikaty.messages()[0].text.toStdString();
    } else {
        SaveSystemOption(*dm, QStringLiteral("LicznikMax"), QStringLiteral("1"));
        falszywyPgDump(QStringLiteral("99.1"), QStringLiteral("echo 'pg_dump: częściowy zrzut' >&2\nkill -9 $$"));
        RecordingPresenter komunikaty;
        QString sciezka;
        EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Archiwum nie zostało sporządzone\r\nBłąd nr ")))
            << komunikaty.messages()[0].text.toStdString();
        EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("pg_dump: częściowy zrzut")));
    }
    EXPECT_TRUE(plikiKatalogu().isEmpty()) << plikiKatalogu().join(u' ').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'LicznikMax'")), 1);
}

TEST_P(ArchiveMakerDbTest, ADumpThatPgRestoreCannotReadIsNoArchive)
{
    if (!postgres())
        GTEST_SKIP() << "SQLite: no dump program";
    zapisy(2);
    const QString pgDump = falszywyPgDump(
        QStringLiteral("99.1"),
        QStringLiteral("for a in \"$@\"; do case \"$a\" in --file=*) printf 'to nie jest zrzut' > \"${a#--file=}\";; esac; done"));
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(QStringLiteral("pg_restore")),
                            QFileInfo(pgDump).path() + QStringLiteral("/pg_restore")));
    RecordingPresenter komunikaty;
    QString sciezka;
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("pg_restore:")))
        << komunikaty.messages()[0].text.toStdString();
    EXPECT_TRUE(plikiKatalogu().isEmpty()) << plikiKatalogu().join(u' ').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
}

TEST_P(ArchiveMakerDbTest, MissingAndOldPgDumpAreRefusedByName)
{
    if (!postgres())
        return;   // SQLite is archived by the program itself
    const QString brak = folder.filePath(QStringLiteral("nie-ma/pg_dump"));
    QSettings().setValue(QStringLiteral("ProgramPgDump"), brak);
    RecordingPresenter komunikaty;
    QString sciezka;
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
    falszywyPgDump(QStringLiteral("9.6.24"), QStringLiteral("exit 0"));
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
    const QString serwer = edit().exec(QStringLiteral("SHOW server_version")).value(0).toString().section(u' ', 0, 0);
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Brak pliku \r\n") + brak + QStringLiteral(".\r\n Nie można uruchomić archiwizacji .\r\n"));
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Program pg_dump w wersji 9.6 jest starszy niż serwer "
                                                            "PostgreSQL w wersji ")
                                                 + serwer.section(u'.', 0, 1)
                                                 + QStringLiteral(". Nie można uruchomić archiwizacji .\r\n"));
}

TEST_P(ArchiveMakerDbTest, AnUnexpectedFailureIsShownAndIsNoArchive)
{
    RecordingPresenter komunikaty;
    TOkolicznosciArchiwum o;
    o.WTle = [](const std::function<void()>&) { throw std::runtime_error("awaria wątku"); };
    QString sciezka;
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka, o));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("awaria wątku"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_HISTORIA_ARCHIWOW")), 0);
}

TEST_P(ArchiveMakerDbTest, APasswordThisWorkstationCannotReadRefusesTheZip)
{
    OpcjeProgramu.HasloArchiwumNieczytelne = true;
    RecordingPresenter komunikaty;
    QString sciezka;
    EXPECT_FALSE(UtworzArchiwumBazy(*dm, parametry(6), sciezka));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Hasło archiwum zapisane w ustawieniach nie może "
                                                                        "zostać odczytane na tym komputerze")));
    EXPECT_TRUE(plikiKatalogu().isEmpty());
}

TEST_P(ArchiveMakerDbTest, ReminderCountsDaysAndEntriesLeft)
{
    const QDateTime teraz = QDateTime::currentDateTime();
    OpcjeProgramu.InterwalArchiwizacji = -7;   // switched off: the number still counts
    OpcjeProgramu.InterwalArchiwizacjiN = 100;
    OpcjeProgramu.DataOstatniejArchiwizacji = QDate::currentDate();
    int dni = 0;
    int operacje = 0;
    ObliczPozostaloDoArchiwizacji(*dm, dni, operacje);
    EXPECT_EQ(dni, 7);
    historia(QStringLiteral("a"), katalog + QStringLiteral("/a.ape"), teraz.addDays(-10));
    ObliczPozostaloDoArchiwizacji(*dm, dni, operacje);
    EXPECT_EQ(dni, -3);
    historia(QStringLiteral("b"), katalog + QStringLiteral("/b.ape"), teraz.addDays(-7));
    ObliczPozostaloDoArchiwizacji(*dm, dni, operacje);
    EXPECT_EQ(dni, 0);
    EXPECT_EQ(OpcjeProgramu.DataOstatniejArchiwizacji, QDate::currentDate().addDays(-7));
    zapisy(5);
    ZapiszLicznikMax(*dm);
    zapisy(40, 6);
    ObliczPozostaloDoArchiwizacji(*dm, dni, operacje);
    EXPECT_EQ(operacje, 60);
}

INSTANTIATE_TEST_SUITE_P(Db, ArchiveMakerDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
