// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke on an address card: the typical-address search (the count
// that tells none, one or more, and the first screen of the quick list) over
// 100,000 entries, beside a bare "select ... limit 100" of the same table
// on the same engine. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "core/data/connection.h"
#include "dictionaries/address_card.h"
#include "dictionaries/typical_addresses.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 100'000;
const char* const kDatabase = "qx_bench_adresy_typowe";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

// Postal codes of every first digit, towns and voivodeships in turn; one
// entry in ten inactive.
QVariantList entry(int i)
{
    const QString kod = QStringLiteral("%1-%2").arg((i * 7919) % 100, 2, 10, QLatin1Char('0')).arg(i % 1000, 3, 10, QLatin1Char('0'));
    return {QStringLiteral("PL"), QStringLiteral("wojewodztwo %1").arg(i % 16), QStringLiteral("powiat %1").arg(i % 380),
            QStringLiteral("gmina %1").arg(i % 2500), QStringLiteral("Miejscowosc %1").arg(i % 9000), kod,
            QStringLiteral("Poczta %1").arg(i % 9000), (i / 7) % 10 == 3 ? 0 : 1};
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("adresy.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    for (int i = 0; i < kEntries; ++i)
        c.exec(QStringLiteral("insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, "
                              "KOD_POCZTOWY, POCZTA, DoFiltra) values (?, ?, ?, ?, ?, ?, ?, ?)"),
               entry(i));
    c.commit();
    c.exec(engine == qx::db::Engine::SQLite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ADRES_TYPOWY"));
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID, SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, POCZTA "
                               "from RV_ADRES_TYPOWY limit 100")));
}

// The quick list's two reads for what has been typed.
void keystroke(benchmark::State& state, Fixture* f, qx::CzesciAdresuTypowego typed)
{
    for (auto _ : state) {
        const int ile = qx::PoliczAdresyTypowe(f->browse, typed);
        qint64 length = ile;
        if (ile > 0)
            for (const qx::AdresTypowy& a : qx::ZnajdzAdresyTypowe(f->browse, typed))
                length += a.Czesci.Miejscowosc.size() + a.Czesci.KodPocztowy.size();
        if (ile == 0)
            state.SkipWithError("nothing found");
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/KeystrokePostalCode0").c_str(), keystroke, f,
                                     qx::CzesciAdresuTypowego{QStringLiteral("PL"), {}, {}, {}, {}, QStringLiteral("0"), {}});
        benchmark::RegisterBenchmark((name + "/KeystrokePostalCode9").c_str(), keystroke, f,
                                     qx::CzesciAdresuTypowego{QStringLiteral("PL"), {}, {}, {}, {}, QStringLiteral("9"), {}});
        benchmark::RegisterBenchmark((name + "/KeystrokeTownM").c_str(), keystroke, f,
                                     qx::CzesciAdresuTypowego{QStringLiteral("PL"), {}, {}, {}, QStringLiteral("M"), {}, {}});
        // The fifth character of a postal code that a few entries have.
        const QString kod = entry(54321)[5].toString().left(5);
        benchmark::RegisterBenchmark((name + "/KeystrokeFifthOfPostalCode").c_str(), keystroke, f,
                                     qx::CzesciAdresuTypowego{QStringLiteral("PL"), {}, {}, {}, {}, kod, {}});
    });
}
