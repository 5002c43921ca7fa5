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
