// SPDX-License-Identifier: GPL-3.0-or-later
// A database archive of a book against the bare tools making the same
// copy. The database is the program's own schema with a book of
// QX_BENCH_ARCHIVE_ENTRIES entries (default 1,000,000) in two firms (the
// summing benchmarks' book-year fixture). The archive is the windows' own
// call: the progress window up, the work on its thread, level 6 with a
// password, the check that reads it back; its longest return to the event
// loop is the counter "longest_return_ms". Beside it: on SQLite VACUUM INTO
// plus "zip -6" of the copy, on PostgreSQL "pg_dump -Fc" alone.
#include "app/registration.h"
#include "archive/maker.h"
#include "archive_ui/run_archive.h"
#include "bench_book_year.h"
#include "bench_event_loop.h"
#include "bench_ratios.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "framework/progress/progress_window.h"
#include "platform/db/procedures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

using namespace qx;

struct Ksiega {
    std::unique_ptr<qx::db::Database> db;
    qx::db::ConnectionProfile profil;
    std::unique_ptr<TDataM> dm;
};

int wpisow()
{
    const int n = qEnvironmentVariableIntValue("QX_BENCH_ARCHIVE_ENTRIES");
    return n > 0 ? n : 1'000'000;
}

std::unique_ptr<Ksiega> ksiega(qx::db::Engine silnik, QTemporaryDir& folder)
{
    auto k = std::make_unique<Ksiega>();
    k->db = qx::bench::ProgramDatabase(silnik, folder, QStringLiteral("archiwum.qxdb"),
                                       QStringLiteral("qx_bench_archive"));
    k->profil = k->db->profile();
    auto& c = k->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::FirmyKsiegi(c, 2);
    const int n = wpisow();
    qx::bench::ZapisyRokuKsiegi(c, silnik, 1, n / 2, 1, 2024);
    qx::bench::ZapisyRokuKsiegi(c, silnik, n / 2 + 1, n - n / 2, 2, 2024);
    c.commit();
    qx::bench::SettleTables(c, {"rv_zapis"});
    k->dm = std::make_unique<TDataM>();
    std::shared_ptr<qx::db::Database> wspolna(k->db.get(), [](qx::db::Database*) {});
    k->dm->AttachSessionDatabase(wspolna);
    k->dm->DatabaseName = QStringLiteral("BENCH");
    return k;
}

archive::TParametryArchiwum parametry(const QString& katalog)
{
    archive::TParametryArchiwum p;
    p.CzescStala = QStringLiteral("bench");
    p.Katalog = katalog;
    p.Kompresja = 6;
    p.DataICzas = false;
    p.Interaktywnie = false;
    p.Haslo = QStringLiteral("haslo");
    return p;
}

void archiwum(benchmark::State& state, Ksiega* k)
{
    RecordingPresenter komunikaty;
    TFProgress okno;
    DataM = k->dm.get();
    double najdluzszy = 0;
    qint64 rozmiar = 0;
    for (auto _ : state) {
        QTemporaryDir cel;
        QString sciezka;
        qx::bench::LongestReturn powrot;
        if (!archive_ui::UtworzArchiwum(parametry(cel.path()), sciezka))
            state.SkipWithError("the archive failed");
        najdluzszy = std::max(najdluzszy, powrot.milliseconds());
        rozmiar = QFileInfo(sciezka).size();
    }
    DataM = nullptr;
    state.counters["longest_return_ms"] = najdluzszy;
    state.counters["archive_MB"] = double(rozmiar) / 1e6;
}

void vacuumIZip(benchmark::State& state, Ksiega* k)
{
    qint64 rozmiar = 0;
    for (auto _ : state) {
        QTemporaryDir cel;
        const QString kopia = cel.filePath(QStringLiteral("kopia.qxdb"));
        sqlite3* h = nullptr;
        sqlite3_open_v2(QFile::encodeName(k->profil.sqlitePath).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        qx::db::RegisterFunctionsOn(h);
        sqlite3_exec(h, ("VACUUM INTO '" + QFile::encodeName(kopia) + "'").constData(), nullptr, nullptr, nullptr);
        sqlite3_close(h);
        QProcess zip;
        zip.start(QStringLiteral("zip"), {QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-j"),
                                          cel.filePath(QStringLiteral("k.zip")), kopia});
        zip.waitForFinished(-1);
        if (zip.exitCode() != 0)
            state.SkipWithError("zip failed");
        rozmiar = QFileInfo(cel.filePath(QStringLiteral("k.zip"))).size();
    }
    state.counters["copy_MB"] = double(QFileInfo(k->profil.sqlitePath).size()) / 1e6;
    state.counters["archive_MB"] = double(rozmiar) / 1e6;
}

void pgDumpFc(benchmark::State& state, Ksiega* k)
{
    const qx::db::ConnectionProfile& p = k->profil;
    qint64 rozmiar = 0;
    for (auto _ : state) {
        QTemporaryDir cel;
        QProcess d;
        d.start(archive::ProgramPgDump(), {QStringLiteral("-Fc"), QStringLiteral("--file=") + cel.filePath(QStringLiteral("d")),
                                            QStringLiteral("--host=") + p.host, QStringLiteral("--port=") + QString::number(p.port),
                                            QStringLiteral("--username=") + p.user, p.database});
        d.waitForFinished(-1);
        if (d.exitCode() != 0)
            state.SkipWithError("pg_dump failed");
        rozmiar = QFileInfo(cel.filePath(QStringLiteral("d"))).size();
    }
    state.counters["archive_MB"] = double(rozmiar) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Ksiega>(
        argc, argv, [](qx::db::Engine e, QTemporaryDir& folder) { return ksiega(e, folder); },
        [](const std::string& silnik, Ksiega* k) {
            const bool sqlite = k->profil.engine == qx::db::Engine::SQLite;
            const std::string nazwa = silnik + "/Archiwum" + std::to_string(wpisow());
            benchmark::RegisterBenchmark(nazwa.c_str(), archiwum, k)->Unit(benchmark::kSecond);
            benchmark::RegisterBenchmark((nazwa + "/Bare").c_str(), sqlite ? vacuumIZip : pgDumpFc, k)
                ->Unit(benchmark::kSecond);
        });
}
