// SPDX-License-Identifier: GPL-3.0-or-later
// Saving one book entry through ZapiszZapis (its VAT register, the book and
// register numbers drawn under the period's lock, the settlement made at
// once, the remaining amount, the art. 24d state and the history) into a
// book of 1,000,000 entries beside the same save into a book of 1,000. The
// firm's entries fill one year numbered over the year, so the draw looks at
// the whole year; each save is rolled back, so every iteration meets the
// same book. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a
// server.
#include "app/registration.h"
#include "bench_ratios.h"
#include "book/entry_form/save/entry_save.h"
#include "platform/db/connection.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFirma = 1;
constexpr int kRejestr = 10;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

// The entries of firm 1 spread over 2024, each a sale of column 7 in
// register 10, numbered in the book and the register over the year, settled
// (nothing left to settle).
QString rowsStatement(qx::db::Engine engine, int entries)
{
    const QString series = engine == qx::db::Engine::SQLite
                               ? QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ")
                               : QStringLiteral("WITH s(i) AS (SELECT generate_series(1, %1)) ");
    const QString day = engine == qx::db::Engine::SQLite
                            ? QStringLiteral("date('2024-01-01', '+' || ((i * 365) / %1) || ' days')")
                            : QStringLiteral("DATE '2024-01-01' + CAST((CAST(i AS BIGINT) * 365) / %1 AS INTEGER)");
    return (series + QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, "
                                    "DATA_NALICZENIA_VAT, DATA_WYSTAWIENIA_FAKTURY, KOLUMNA, KIERUNEK, NR_DOKUMENTU, "
                                    "NR_ZAPISU_KSIEGI, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, KWOTA_ZAPISU, WARTOSC, "
                                    "POZOSTALO, TYP_VAT) SELECT i, %2, d, d, d, d, 7, 1, 'FV/' || CAST(i AS VARCHAR(20)), "
                                    "i, %3, i, 1000000, 1230000, 0, 1 FROM (SELECT i, ")
            + day + QStringLiteral(" AS d FROM s) x"))
        .arg(entries)
        .arg(kFirma)
        .arg(kRejestr);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder, int entries)
{
    auto f = std::make_unique<Fixture>();
    const QString name = QStringLiteral("zapis%1").arg(entries);
    f->db = qx::bench::ProgramDatabase(engine, folder, name + QStringLiteral(".qxdb"),
                                       QStringLiteral("qx_bench_") + name);
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.setCommandTimeout(0);
    c.begin();
    // Numbered over the year (book and register).
    c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY, RV_ID_RODZAJU) "
                          "VALUES (?, 'Firma', 2, 1, 1)"),
           qx::db::Params(QVariantList{kFirma}));
    c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (1, ?, 2024, 1)"),
           qx::db::Params(QVariantList{kFirma}));
    c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, TRYB_NUMERACJI, NR_STARTOWY, "
                          "PRZENIESIENIE_ZAPISU) VALUES (?, ?, 'Sprzedaż', 1, 2, 1, 1)"),
           qx::db::Params(QVariantList{kRejestr, kFirma}));
    c.exec(rowsStatement(f->db->engine(), entries));
    c.commit();
    c.exec(f->db->engine() == qx::db::Engine::SQLite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ZAPIS"));
    return f;
}

qx::book::WierszZapisu sprzedaz()
{
    qx::book::WierszZapisu w;
    w.IdFirmy = kFirma;
    w.NrDokumentu = QStringLiteral("FV/NOWA");
    w.DataZapisu = QDate(2024, 7, 15);
    w.DataWystawieniaFaktury = w.DataZapisu;
    w.DataNaliczeniaVAT = w.DataZapisu;
    w.DataUzyskaniaPrzychodu = w.DataZapisu;
    w.DataPlatnosci = w.DataZapisu;
    w.KodStawki = QStringLiteral("23");
    w.WartoscNetto = Currency::fromGrosze(100000);
    w.WartoscVAT = Currency::fromGrosze(23000);
    w.KwotaZapisu = w.WartoscNetto;
    w.Wartosc = Currency::fromGrosze(123000);
    w.KwotyStawek = {{QStringLiteral("N23"), w.WartoscNetto}, {QStringLiteral("V23"), w.WartoscVAT}};
    w.TypVAT = 1;
    return w;
}

// The form's save of a new sale: register, numbers, settlement at once,
// history; inside the opener's transaction, taken back after each.
void save(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const qx::book::WierszZapisu w = sprzedaz();
    qx::book::OpcjeZapisu o;
    o.NumerKolumnyZTekstu = 7;
    o.DataNaliczeniaZaznaczona = true;
    o.TerminDni = 0;
    o.Historia = true;
    for (auto _ : state) {
        c.begin();
        const qx::book::WynikZapisu wynik = qx::book::ZapiszZapis(c, w, o);
        c.rollback();
        if (wynik.IdRejestruVAT != kRejestr || wynik.NrKsiegi <= 0)
            state.SkipWithError("the save missed its register or number");
        benchmark::DoNotOptimize(wynik.NrKsiegi);
    }
}

// The 1,000,000-entry save as a multiple of the 1,000-entry one.
class SizeRatio : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* engine : {"SQLite", "PostgreSQL"}) {
            const std::string big = std::string(engine) + "/Save1000000";
            const std::string small = std::string(engine) + "/Save1000";
            if (times_.count(big) && times_.count(small))
                std::printf("%-40s %6.2f x %s\n", big.c_str(), times_[big] / times_[small], small.c_str());
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    std::vector<std::unique_ptr<Fixture>> fixtures;
    for (const auto& [engine, name] : qx::bench::benchEngines())
        for (int entries : {1'000, 1'000'000}) {
            fixtures.push_back(makeFixture(engine, folder, entries));
            benchmark::RegisterBenchmark((name + "/Save" + std::to_string(entries)).c_str(), save,
                                         fixtures.back().get())
                ->Unit(benchmark::kMicrosecond);
        }
    SizeRatio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}
