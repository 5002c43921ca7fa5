// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring an archive into a new database: the target is refused before
// anything is read when it exists, and what is made appears under its name
// only whole.
#include "archive/container.h"
#include "archive/maker.h"
#include "core/common/run_folder.h"
#include "process.h"
#include "platform/db/database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace qx::archive {

namespace {

[[noreturn]] void odmowa(const QString& komunikat)
{
    throw BladArchiwizatora(komunikat);
}

// The name removed by a start that finds this run killed, forgotten at the
// end of the block.
class Notatka {
public:
    Notatka(TFolderTymczasowyPrzebiegu* przebieg, const QString& plik) : przebieg_(przebieg)
    {
        if (przebieg_)
            klucz_ = przebieg_->UsunPoAwarii(plik);
    }
    ~Notatka()
    {
        if (przebieg_ && !klucz_.isEmpty())
            przebieg_->Zapomnij(klucz_);
    }
    Notatka(const Notatka&) = delete;
    Notatka& operator=(const Notatka&) = delete;

private:
    TFolderTymczasowyPrzebiegu* przebieg_;
    QString klucz_;
};

void sprawdzSilnik(const TNaglowekArchiwum& n, qx::db::Engine cel)
{
    if (n.Silnik == QLatin1String("sqlite") && cel != qx::db::Engine::SQLite)
        odmowa(QStringLiteral("Archiwum bazy SQLite odtwarza się do pliku bazy SQLite."));
    if (n.Silnik != QLatin1String("sqlite") && cel != qx::db::Engine::PostgreSQL)
        odmowa(QStringLiteral("Archiwum bazy PostgreSQL odtwarza się do bazy na serwerze PostgreSQL."));
}

void odtworzSqlite(const QString& sciezka, const QString& haslo, const qx::db::ConnectionProfile& cel,
                   TBledyArchiwizatora& bledy, TFolderTymczasowyPrzebiegu* przebieg)
{
    const QFileInfo plik(cel.sqlitePath);
    if (cel.sqlitePath.trimmed().isEmpty())
        odmowa(QStringLiteral("Wskaż plik nowej bazy danych."));
    const QString docelowy = plik.absoluteFilePath();
    const QString katalog = plik.absolutePath();
    if (!QFileInfo(katalog).isDir())
        odmowa(QStringLiteral("Folder ") + QDir::toNativeSeparators(katalog)
               + QStringLiteral(" nie istnieje. Wskaż plik nowej bazy danych w istniejącym folderze."));
    // The engine's working files beside a database are a database too.
    for (const char* reszta : {"", "-wal", "-shm", "-journal"})
        if (QFileInfo::exists(docelowy + QLatin1String(reszta)))
            odmowa(QStringLiteral("Plik ") + QDir::toNativeSeparators(docelowy + QLatin1String(reszta))
                   + QStringLiteral(" już istnieje. Archiwum odtwarza się tylko do nowej bazy danych: wskaż plik, "
                                    "którego nie ma."));
    if (::access(QFile::encodeName(katalog).constData(), W_OK | X_OK) != 0)
        odmowa(QStringLiteral("Brak praw do zapisu w folderze ") + QDir::toNativeSeparators(katalog) + u'.');
    sprawdzSilnik(CzytajNaglowekArchiwum(sciezka, haslo, bledy), qx::db::Engine::SQLite);

    // The payload goes straight into the target's folder under a temporary
    // name, and takes the target's name only when checked and only when no
    // file has taken it meanwhile (a link never replaces one).
    const QString tymczasowy = katalog + QStringLiteral("/.") + plik.fileName() + u'.'
                             + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
    Notatka notatka(przebieg, tymczasowy);
    try {
        sprawdzSilnik(CzytajArchiwum(sciezka, haslo, tymczasowy, bledy), qx::db::Engine::SQLite);
        if (::link(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(docelowy).constData()) != 0) {
            const int blad = errno;
            if (blad == EEXIST)
                odmowa(QStringLiteral("Plik ") + QDir::toNativeSeparators(docelowy)
                       + QStringLiteral(" już istnieje. Archiwum odtwarza się tylko do nowej bazy danych: wskaż plik, "
                                        "którego nie ma."));
            bledy.DodajErrno(blad);
            odmowa(QStringLiteral("Nie można utworzyć pliku bazy ") + QDir::toNativeSeparators(docelowy));
        }
    } catch (...) {
        QFile::remove(tymczasowy);
        throw;
    }
    QFile::remove(tymczasowy);
}

QString nazwaSql(qx::db::Connection& c, const QString& nazwa)
{
    return c.exec(QStringLiteral("SELECT quote_ident(?)"), qx::db::Params(QVariantList{nazwa})).value(0).toString();
}

void odtworzPostgres(const QString& sciezka, const QString& haslo, const qx::db::ConnectionProfile& cel,
                     const QString& hasloSerwera, TBledyArchiwizatora& bledy, TFolderTymczasowyPrzebiegu* przebieg)
{
    if (cel.database.trimmed().isEmpty())
        odmowa(QStringLiteral("Wpisz nazwę nowej bazy danych."));
    if (cel.database.toUtf8().size() > 63)
        odmowa(QStringLiteral("Nazwa bazy danych na serwerze PostgreSQL może mieć najwyżej 63 bajty."));
    qx::db::ConnectionProfile serwis = cel;
    serwis.database = QStringLiteral("postgres");
    qx::db::OpenOptions o;
    o.password = hasloSerwera;
    std::unique_ptr<qx::db::Database> serwer = qx::db::Database::open(serwis, o);
    qx::db::Connection& c = serwer->connection(qx::db::LogicalConnection::Edit);
    if (!c.exec(QStringLiteral("SELECT rolcreatedb OR rolsuper FROM pg_roles WHERE rolname = current_user")).value(0).toBool())
        odmowa(QStringLiteral("Użytkownik serwera %1 nie ma prawa tworzenia baz danych, a archiwum odtwarza się tylko do "
                              "nowej bazy. Administrator serwera PostgreSQL musi nadać mu to prawo (ALTER ROLE %1 "
                              "CREATEDB).")
                   .arg(cel.user));
    auto istnieje = [&] {
        return !c.exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), qx::db::Params(QVariantList{cel.database}))
                    .eof();
    };
    const QString juzJest = QStringLiteral("Baza danych %1 już istnieje na serwerze %2. Archiwum odtwarza się tylko do "
                                           "nowej bazy danych: wpisz nazwę, której na serwerze nie ma.")
                                .arg(cel.database, cel.serverName());
    if (istnieje())
        odmowa(juzJest);
    sprawdzSilnik(CzytajNaglowekArchiwum(sciezka, haslo, bledy), qx::db::Engine::PostgreSQL);

    std::optional<QTemporaryDir> wlasny;
    QString folder;
    if (przebieg) {
        folder = przebieg->sciezka();
    } else {
        wlasny.emplace();
        if (!wlasny->isValid())
            odmowa(QStringLiteral("Nie można utworzyć folderu tymczasowego."));
        folder = wlasny->path() + u'/';
    }
    const QString zrzut = folder + QStringLiteral("odtwarzany-") + QUuid::createUuid().toString(QUuid::Id128);
    struct Usun {
        QString plik;
        ~Usun() { QFile::remove(plik); }
    } usun{zrzut};
    sprawdzSilnik(CzytajArchiwum(sciezka, haslo, zrzut, bledy), qx::db::Engine::PostgreSQL);

    // Restored under a name of its own and renamed when whole: a restore
    // that fails or is killed never leaves a half database under the name.
    const QString robocza = RoboczaNazwaOdtwarzanejBazy(cel.database) + QUuid::createUuid().toString(QUuid::Id128).left(8);
    c.exec(QStringLiteral("CREATE DATABASE ") + nazwaSql(c, robocza) + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'"));
    try {
        qx::db::ConnectionProfile doOdtworzenia = cel;
        doOdtworzenia.database = robocza;
        OdtworzPostgres(ProgramPgDump(), doOdtworzenia, hasloSerwera, zrzut, bledy);
        if (istnieje())
            odmowa(juzJest);
        c.exec(QStringLiteral("ALTER DATABASE ") + nazwaSql(c, robocza) + QStringLiteral(" RENAME TO ")
               + nazwaSql(c, cel.database));
    } catch (...) {
        try {
            c.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nazwaSql(c, robocza));
        } catch (const std::exception&) {
            // The first failure is the one to report.
        }
        throw;
    }
    serwer->close();
}

} // namespace

QString RoboczaNazwaOdtwarzanejBazy(const QString& baza)
{
    return QStringLiteral("qx_odtwarzanie_")
         + QString::fromLatin1(QCryptographicHash::hash(baza.toUtf8(), QCryptographicHash::Sha1).toHex().left(16))
         + u'_';
}

void OdtworzArchiwum(const QString& sciezka, const QString& haslo, const qx::db::ConnectionProfile& cel,
                     const QString& hasloSerwera, TBledyArchiwizatora* bledy, TFolderTymczasowyPrzebiegu* przebieg)
{
    TBledyArchiwizatora wlasne;
    TBledyArchiwizatora& b = bledy ? *bledy : wlasne;
    if (!QFileInfo(sciezka).isFile())
        odmowa(QStringLiteral("Nie znaleziono pliku archiwum ") + QDir::toNativeSeparators(sciezka) + u'.');
    if (cel.engine == qx::db::Engine::SQLite)
        odtworzSqlite(sciezka, haslo, cel, b, przebieg);
    else
        odtworzPostgres(sciezka, haslo, cel, hasloSerwera, b, przebieg);
}

} // namespace qx::archive
