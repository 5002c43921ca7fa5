// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/maker.h"

#include "archive/container.h"
#include "archive/names.h"
#include "core/common/run_folder.h"
#include "process.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "platform/db/database.h"
#include "platform/db/procedures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <sqlite3.h>
#include <unistd.h>

namespace qx::archive {

namespace {

const QString kNieSporzadzone = QStringLiteral("Archiwum nie zostało sporządzone");

struct Zadanie {
    qx::db::ConnectionProfile profil;
    QString hasloSerwera;
    QString pgDump;
    QString tmp;
    QString nazwa;
    int kompresja = 6;
    QString haslo;
    TNaglowekArchiwum naglowek;
    qint64 przesuniecieZegara = 0;   // database clock minus the workstation's, in seconds
    QString plikTymczasowy;
    QString plikDocelowy;
};

struct Wynik {
    bool ok = false;
    QString komunikat;
    QDateTime koniec;
    TBledyArchiwizatora bledy;
};

void zrzutSqlite(const Zadanie& z, const QString& cel, TBledyArchiwizatora& bledy)
{
    // A connection of its own reads one snapshot; the program goes on.
    sqlite3* h = nullptr;
    const QByteArray sciezka = QFile::encodeName(z.profil.sqlitePath);
    int rc = sqlite3_open_v2(sciezka.constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(h, 5000);
        qx::db::RegisterFunctionsOn(h);
        rc = sqlite3_prepare_v2(h, "VACUUM INTO ?1", -1, &st, nullptr);
    }
    if (rc == SQLITE_OK) {
        const QByteArray c = QFile::encodeName(cel);
        sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        bledy.Dodaj(h ? sqlite3_extended_errcode(h) : rc, QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    if (rc != SQLITE_DONE)
        throw BladArchiwizatora(kNieSporzadzone);
}

// Every page and row of the copy, read back from the disk. The copy's
// indexes were built afresh from its rows by VACUUM INTO, so the full
// integrity check's comparison of each index with its table (which grows
// as N log N per index and took several times the copy's own time) would
// check SQLite against itself.
void sprawdzSqlite(const QString& plik, TBledyArchiwizatora& bledy)
{
    sqlite3* h = nullptr;
    const QByteArray sciezka = QFile::encodeName(plik);
    QString wynik;
    if (sqlite3_open_v2(sciezka.constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        qx::db::RegisterFunctionsOn(h);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            wynik = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (wynik.isEmpty())
            bledy.Dodaj(sqlite3_extended_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    }
    sqlite3_close(h);
    if (wynik != QLatin1String("ok")) {
        if (!wynik.isEmpty())
            bledy.Dodaj(SQLITE_CORRUPT, wynik);
        throw BladArchiwizatora(kNieSporzadzone);
    }
}

// fsync of a file or a folder.
bool naDysku(const QString& sciezka)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    const int blad = errno;
    if (fd >= 0)
        ::close(fd);
    errno = blad;
    return ok;
}

void praca(const Zadanie& z, Wynik& w)
{
    const QString dane = z.tmp + QStringLiteral("dane-") + z.naglowek.Uuid;
    try {
        if (z.naglowek.Silnik == QLatin1String("sqlite"))
            zrzutSqlite(z, dane, w.bledy);
        else
            ZrzutPostgres(z.pgDump, z.profil, z.hasloSerwera, dane, z.kompresja, w.bledy);
        TNaglowekArchiwum n = z.naglowek;
        w.koniec = QDateTime::currentDateTime().addSecs(z.przesuniecieZegara);
        w.koniec = w.koniec.addMSecs(-w.koniec.time().msec());
        n.Koniec = w.koniec;
        // The payload is checked while it is packed. The packed file read
        // back must give the payload's SHA-256, so the check holds for it.
        TBledyArchiwizatora bledySprawdzenia;
        auto sprawdzenie = std::async(std::launch::async, [&] {
            if (n.Silnik == QLatin1String("sqlite"))
                sprawdzSqlite(dane, bledySprawdzenia);
            else
                SprawdzZrzutPostgres(z.pgDump, dane, bledySprawdzenia);
        });
        try {
            // pg_dump's dump is compressed already: it is stored as it is.
            ZapiszArchiwum(z.plikTymczasowy, n, dane, z.nazwa, n.Silnik == QLatin1String("sqlite") ? z.kompresja : 0,
                           z.haslo, w.bledy);
        } catch (...) {
            sprawdzenie.wait();
            throw;
        }
        try {
            sprawdzenie.get();
        } catch (...) {
            w.bledy.Dolacz(bledySprawdzenia);
            throw;
        }
        QFile::remove(dane);
        // Nothing but a reopened, read and checked file counts.
        const TNaglowekArchiwum c = CzytajArchiwum(z.plikTymczasowy, z.haslo, QString(), w.bledy);
        if (c.Uuid != n.Uuid)
            throw BladArchiwizatora(kNieSporzadzone);
        // On the disk before its name and its history row: and the window's
        // thread, whose commits follow, never waits for the file's pages.
        if (!naDysku(z.plikTymczasowy) || std::rename(QFile::encodeName(z.plikTymczasowy).constData(),
                                                      QFile::encodeName(z.plikDocelowy).constData())
                                              != 0
            || !naDysku(QFileInfo(z.plikDocelowy).path())) {
            w.bledy.DodajErrno(errno);
            throw BladArchiwizatora(kNieSporzadzone);
        }
        w.ok = true;
    } catch (const BladArchiwizatora& e) {
        w.komunikat = e.Komunikat;
    } catch (const std::exception& e) {
        w.komunikat = QString::fromUtf8(e.what());
    }
    if (!w.ok)
        for (const QString& f : {dane, z.plikTymczasowy})
            QFile::remove(f);
}

void zapiszHistorie(TDataM& dm, const Zadanie& z, const QDateTime& koniec)
{
    qx::db::Connection& c = dm.EditConnection.Physical();
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_ARCHIWOW (UUID, BAZA, SCIEZKA, DATA_ZAKONCZENIA, UZYTKOWNIK, HOST) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{z.naglowek.Uuid, z.naglowek.Baza,
                                       QFileInfo(z.plikDocelowy).path() + u'/' + z.nazwa + QStringLiteral(".ape"),
                                       koniec.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                       z.naglowek.Uzytkownik, QHostInfo::localHostName()}));
}

} // namespace

QString ProgramPgDump()
{
    const QString zUstawien = QSettings().value(QStringLiteral("ProgramPgDump")).toString().trimmed();
    if (!zUstawien.isEmpty())
        return zUstawien;
    const QString naSciezce = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    return naSciezce.isEmpty() ? QStringLiteral("pg_dump") : naSciezce;
}

void ZapiszLicznikMax(TDataM& dm)
{
    qx::db::Connection& c = dm.EditConnection.Physical();
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'LicznikMax'"));
    auto r = c.exec(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM RV_ZAPIS"));
    SaveSystemOption(dm, QStringLiteral("LicznikMax"), QString::number(r.eof() ? 0 : r.value(0).toLongLong()));
}

bool UtworzArchiwumBazy(TDataM& dm, const TParametryArchiwum& p, QString& sciezka,
                        const TOkolicznosciArchiwum& okolicznosci)
{
    qx::db::Database* db = dm.SessionDatabase();
    const QDateTime t0 = PobierzCzasSerwera(dm);
    const QString baza = NazwaBazyArchiwum(dm);
    const QString nazwa = UtworzNazweArchiwum(p.NIP, p.NIPWNazwie, p.CzescStala, p.DataICzas, p.NazwaBazy, baza, t0);
    const QString rozszerzenie = p.Kompresja == 0 ? QStringLiteral(".ape") : QStringLiteral(".zip");
    const QString katalog = QDir::cleanPath(p.Katalog);
    const QString cel = katalog + u'/' + nazwa + rozszerzenie;
    // An existing file is replaced only by the rename of a checked one.
    if (p.Interaktywnie && QFileInfo::exists(cel)
        && PokazKomunikat(QStringLiteral("Archiwum o nazwie ") + nazwa + rozszerzenie
                              + QStringLiteral(" już istnieje w folderze ") + p.Katalog + QStringLiteral(". Czy nadpisać?"),
                          QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
               != IDYES)
        throw EMessOut(QStringLiteral("Zrezygnowano z utworzenia archiwum"));

    Wynik w;
    try {
        if (p.Kompresja > 0 && p.Haslo.isEmpty() && OpcjeProgramu.HasloArchiwumNieczytelne)
            throw EMessOut(QStringLiteral("Hasło archiwum zapisane w ustawieniach nie może zostać odczytane na tym "
                                          "komputerze (inny plik klucza ustawień). Nie można sporządzić archiwum "
                                          "zabezpieczonego hasłem."));
        if (!SprawdzPrawoZapisuWKatalogu(katalog))
            throw EMessOut(QStringLiteral("Brak praw do zapisu w katalogu \r\n") + p.Katalog
                           + QStringLiteral(".\r\n Nie można uruchomić archiwizacji ."));
        Zadanie z;
        z.profil = db->profile();
        z.tmp = dm.TempDir();
        z.nazwa = nazwa;
        z.kompresja = p.Kompresja;
        z.haslo = p.Haslo;
        z.plikDocelowy = cel;
        z.plikTymczasowy = katalog + QStringLiteral("/.") + nazwa + rozszerzenie + QStringLiteral(".")
                         + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
        z.naglowek.Uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        z.naglowek.Baza = baza;
        z.naglowek.Serwer = z.profil.serverName();
        z.naglowek.WersjaSchematu = db->schemaVersion();
        z.naglowek.Uzytkownik = AktualnyUzytkownik.Login;
        z.przesuniecieZegara = QDateTime::currentDateTime().secsTo(PobierzCzasSerwera(dm));
        if (db->engine() == qx::db::Engine::SQLite) {
            z.naglowek.Silnik = QStringLiteral("sqlite");
        } else {
            z.naglowek.Silnik = QStringLiteral("postgresql");
            z.pgDump = ProgramPgDump();
            SprawdzPgDump(z.pgDump, db->route(qx::db::LogicalConnection::Browse)
                                        .exec(QStringLiteral("SHOW server_version"))
                                        .value(0)
                                        .toString());
            if (p.Uwierzytelnianie == 0) {
                z.profil.user = p.Login;
                const std::optional<QString> haslo =
                    okolicznosci.HasloLoginu ? okolicznosci.HasloLoginu(p.Login) : std::optional<QString>(QString());
                if (!haslo)
                    throw EMessOut(QStringLiteral("Zrezygnowano z utworzenia archiwum"));
                z.hasloSerwera = *haslo;
            } else {
                z.hasloSerwera = dm.OptionsFor(z.profil).password;
            }
        }
        auto zadanie = [&z, &w] { praca(z, w); };
        // The copy of the database goes with the run's folder; the archive
        // under its temporary name (and libzip's temporary beside it) is
        // named to the start that finds this run killed.
        TFolderTymczasowyPrzebiegu& przebieg = dm.TempFolder();
        errno = 0;
        const QString notatka = przebieg.UsunPoAwarii(z.plikTymczasowy);
        if (notatka.isEmpty()) {
            w.bledy.DodajErrno(errno ? errno : EIO);
            throw EMessOut(kNieSporzadzone);
        }
        if (okolicznosci.WTle)
            okolicznosci.WTle(zadanie);
        else
            zadanie();
        przebieg.Zapomnij(notatka);
        if (!w.ok)
            throw EMessOut(w.komunikat);
        zapiszHistorie(dm, z, w.koniec);
        ZapiszLicznikMax(dm);
        sciezka = cel;
        if (p.Interaktywnie)
            PokazKomunikat(QStringLiteral("Archiwizacja zakończona pomyślnie"), QStringLiteral("Informacja"),
                           MB_ICONINFORMATION | MB_OK);
        return true;
    } catch (const EMessOut& e) {
        sciezka = nazwa;
        QString tekst = e.message() + QStringLiteral("\r\n") + w.bledy.Tekst();
        PokazEMessOut(EMessOut(tekst));
        return false;
    } catch (const std::exception& e) {
        sciezka = nazwa;
        const QString tekst = TekstWyjatku(e);
        if (!tekst.contains(QStringLiteral("EEFFACE")))
            PokazKomunikat(tekst, QString(), MB_OK);
        return false;
    }
}

} // namespace qx::archive
