// SPDX-License-Identifier: GPL-3.0-or-later
// A database archive against the bare tools doing the same copy: on SQLite
// the archiver at level 6 (snapshot, container, ZIP, the check that reads it
// all back) beside VACUUM INTO plus "zip -6" of the copy; on PostgreSQL the
// archiver beside "pg_dump -Fc" alone. QX_BENCH_ARCHIVE_MB sizes the
// database (default 200).
#include "app/registration.h"
#include "archive/maker.h"
#include "bench_profile.h"
#include "schema/schema.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "platform/db/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

using namespace qx;

struct Baza {
    QTemporaryDir folder;
    qx::db::ConnectionProfile profil;
    std::shared_ptr<qx::db::Database> db;
    std::unique_ptr<TDataM> dm;
};

// Rows of 200 bytes, half of them repeated text: a book compresses so.
std::unique_ptr<Baza> baza(qx::db::Engine silnik)
{
    auto b = std::make_unique<Baza>();
    qx::db::OpenOptions o;
    b->profil = qx::bench::benchProfile(silnik, b->folder, QStringLiteral("archiwum.qxdb"), o);
    if (silnik == qx::db::Engine::PostgreSQL) {
        auto serwer = qx::db::Database::open(b->profil, o);
        auto& s = serwer->connection(qx::db::LogicalConnection::Edit);
        s.exec(QStringLiteral("DROP DATABASE IF EXISTS qx_bench_archive"));
        s.exec(QStringLiteral("CREATE DATABASE qx_bench_archive"));
        b->profil.database = QStringLiteral("qx_bench_archive");
    }
    b->db = qx::schema::openDatabase(b->profil, o);
    auto& c = b->db->connection(qx::db::LogicalConnection::Edit);
    const qint64 wierszy = qEnvironmentVariableIntValue("QX_BENCH_ARCHIVE_MB") > 0
                             ? qEnvironmentVariableIntValue("QX_BENCH_ARCHIVE_MB") * 5000LL
                             : 200 * 5000LL;
    c.exec(QStringLiteral("CREATE TABLE qx_bench_archiwum (id BIGINT PRIMARY KEY, opis VARCHAR(200))"));
    const QString losowe = silnik == qx::db::Engine::SQLite ? QStringLiteral("hex(randomblob(50))")
                                                             : QStringLiteral("md5(random()::text) || md5(random()::text) || md5(random()::text)");
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO qx_bench_archiwum SELECT i, 'Faktura sprzedaży towarów i usług nr ' || i || ' ' || %2 FROM n")
               .arg(wierszy)
               .arg(losowe),
           {}, 0);
    b->dm = std::make_unique<TDataM>();
    b->dm->AttachSessionDatabase(b->db);
    b->dm->DatabaseName = QStringLiteral("BENCH");
    DataM = b->dm.get();
    return b;
}

Baza* sqlite()
{
    static auto b = baza(qx::db::Engine::SQLite);
    return b.get();
}

Baza* postgres()
{
    static auto b = baza(qx::db::Engine::PostgreSQL);
    return b.get();
}

archive::TParametryArchiwum parametry(const QString& katalog, int kompresja)
{
    archive::TParametryArchiwum p;
    p.CzescStala = QStringLiteral("bench");
    p.Katalog = katalog;
    p.Kompresja = kompresja;
    p.DataICzas = false;
    p.Interaktywnie = false;
    p.Haslo = QStringLiteral("haslo");
    return p;
}

void archiwum(benchmark::State& state, Baza* b)
{
    RecordingPresenter komunikaty;
    for (auto _ : state) {
        QTemporaryDir cel;
        QString sciezka;
        if (!archive::UtworzArchiwumBazy(*b->dm, parametry(cel.path(), 6), sciezka))
            state.SkipWithError("the archive failed");
    }
}

void BM_Archiwum_SQLite(benchmark::State& state)
{
    archiwum(state, sqlite());
}

void BM_VacuumIntoIZip_SQLite(benchmark::State& state)
{
    Baza* b = sqlite();
    for (auto _ : state) {
        QTemporaryDir cel;
        const QString kopia = cel.filePath(QStringLiteral("kopia.qxdb"));
        sqlite3* h = nullptr;
        sqlite3_open_v2(QFile::encodeName(b->profil.sqlitePath).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        qx::db::RegisterFunctionsOn(h);
        sqlite3_exec(h, ("VACUUM INTO '" + QFile::encodeName(kopia) + "'").constData(), nullptr, nullptr, nullptr);
        sqlite3_close(h);
        QProcess zip;
        zip.start(QStringLiteral("zip"), {QStringLiteral("-6"), QStringLiteral("-q"), cel.filePath(QStringLiteral("k.zip")), kopia});
        zip.waitForFinished(-1);
    }
}

void BM_Archiwum_PostgreSQL(benchmark::State& state)
{
    archiwum(state, postgres());
}

void BM_PgDumpFc_PostgreSQL(benchmark::State& state)
{
    const qx::db::ConnectionProfile p = postgres()->profil;
    for (auto _ : state) {
        QTemporaryDir cel;
        QProcess d;
        d.start(archive::ProgramPgDump(), {QStringLiteral("-Fc"), QStringLiteral("--file=") + cel.filePath(QStringLiteral("d")),
                                            QStringLiteral("--host=") + p.host, QStringLiteral("--port=") + QString::number(p.port),
                                            QStringLiteral("--username=") + p.user, p.database});
        d.waitForFinished(-1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    for (const auto& [silnik, nazwa] : qx::bench::benchEngines()) {
        if (silnik == qx::db::Engine::SQLite) {
            benchmark::RegisterBenchmark("SQLite/archiwum_6", BM_Archiwum_SQLite)->Unit(benchmark::kSecond)->Iterations(3);
            benchmark::RegisterBenchmark("SQLite/vacuum_into_zip_6", BM_VacuumIntoIZip_SQLite)->Unit(benchmark::kSecond)->Iterations(3);
        } else {
            benchmark::RegisterBenchmark("PostgreSQL/archiwum_6", BM_Archiwum_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(3);
            benchmark::RegisterBenchmark("PostgreSQL/pg_dump_Fc", BM_PgDumpFc_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(3);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
