// SPDX-License-Identifier: GPL-3.0-or-later
// The owner's ZPIT-5 for December computed by the program's forms engine
// over a book firm-year of 100,000 entries (owner 5, the whole share): as
// the forms window computes it now, on the session's background reader
// with the progress window while the window's thread turns its event loop
// (ObliczPozaWatkiemOkna), beside the same computation run plainly on the
// window's thread (SilnikFormularzy::Oblicz). Each is timed until the
// values are in; the counter is the longest stretch the window's thread
// spent away from its event loop. The database is made by the program's
// own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a
// server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_event_loop.h"
#include "bench_owner_firm.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "core/data/data_module.h"
#include "declarations/own_forms_engine.h"
#include "declarations_ui/forms_callback.h"
#include "declarations_ui/forms_window.h"
#include "platform/db/connection.h"
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 100'000;
constexpr int kFirm = 1;
constexpr int kBook = 1;
const char* const kDatabase = "qx_bench_zaliczka";

struct Fixture {
    std::shared_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("zaliczka.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::UdzialowiecFirmy(c, kFirm, kBook, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, 1, kEntries, kFirm, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, kEntries + 1, kEntries / 2, kFirm, 2013);
    c.commit();
    qx::bench::SettleTables(c, {"RV_ZAPIS"});
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(f->db);
    return f;
}

int dni(const QDate& d)
{
    return int(QDate(1899, 12, 30).daysTo(d));
}

// The engine loaded with December's ZPIT-5 of the owner, as a new form.
qx::declarations::SilnikFormularzy& silnik()
{
    qx::declarations_ui::InicjujSilnikFormularzy(0);
    auto* s = dynamic_cast<qx::declarations::SilnikFormularzy*>(qx::declarations::AktywnySilnikFormularzy());
    if (!s)
        std::abort();
    s->formsInit(0, 0);
    s->formsSetContext(qx::bench::kOwner, 1, 0, dni(QDate(2014, 12, 31)), dni(QDate(2014, 12, 1)),
                       dni(QDate(2014, 12, 31)));
    s->formsAddModule(QByteArrayLiteral("ZPIT-5"));
    return *s;
}

void computed(benchmark::State& state, qx::declarations::SilnikFormularzy& s)
{
    if (s.Moduly().empty() || s.Moduly()[0].Wartosci.value(QStringLiteral("Dochod")).isEmpty())
        state.SkipWithError("the income was not computed");
}

void onTheWindowsThread(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    auto& s = silnik();
    qx::bench::LongestReturn watch;
    for (auto _ : state) {
        s.Oblicz();
        QCoreApplication::processEvents();
    }
    state.counters["longest_return_ms"] = watch.milliseconds();
    computed(state, s);
}

void offTheWindowsThread(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    auto& s = silnik();
    qx::bench::LongestReturn watch;
    for (auto _ : state) {
        qx::declarations_ui::ObliczPozaWatkiemOkna(s);
        QCoreApplication::processEvents();
    }
    state.counters["longest_return_ms"] = watch.milliseconds();
    computed(state, s);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/Zpit5OnTheWindowsThread").c_str(), onTheWindowsThread, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/Zpit5OffTheWindowsThread").c_str(), offTheWindowsThread, f)
            ->Unit(benchmark::kMillisecond);
    });
}
