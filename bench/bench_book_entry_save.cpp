// SPDX-License-Identifier: GPL-3.0-or-later
// Saving one book entry through ZapiszZapis (its VAT register, the book and
// register numbers drawn under the period's lock, the settlement made at
// once, the remaining amount, the art. 24d state and the history) into a
// book of 1,000,000 entries beside the same save into a book of 1,000. In
// both the firm's year being saved into holds the same 500 entries; the big
// book adds the firm's earlier years and 49 other firms, so the figure shows
// what the size of the book costs a save. A third book of 1,000,000 holds
// 100,000 entries in the firm's year, whose numbers the draw reads. Each save is rolled back, so every
// iteration meets the same book. Draw and Settle time the numbering and the
// settlement alone. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names
// a server.
#include "app/registration.h"
#include "bench_ratios.h"
#include "book/entry_form/save/entry_check_reads.h"
#include "book/entry_form/save/entry_save.h"
#include "book/numbering/numbering.h"
#include "book/settlement/settlement.h"
#include "save_rows.h"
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

constexpr int kRokFirmy = 500;           // firm 1's entries of 2024, in the first two books
constexpr int kDuzyRokFirmy = 100'000;   // and in the third

// Firm 1's entries of the first half of 2024 in register 10 (numbered 1 to
// `year` in the book and the register over the year), then the rest over 2015-2023,
// one firm of 50 after another; each a settled sale of column 7.
QString rowsStatement(qx::db::Engine engine, int entries, int year)
{
    const QString series = engine == qx::db::Engine::SQLite
                               ? QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ")
                               : QStringLiteral("WITH s(i) AS (SELECT generate_series(1, %1)) ");
    const QString day = engine == qx::db::Engine::SQLite
                            ? QStringLiteral("CASE WHEN i <= %2 THEN date('2024-01-01', '+' || ((i * 180) / %2) || ' days') "
                                             "ELSE date('2015-01-01', '+' || (i % 3287) || ' days') END")
                            : QStringLiteral("CASE WHEN i <= %2 THEN DATE '2024-01-01' + CAST((i * 180) / %2 AS INTEGER) "
                                             "ELSE DATE '2015-01-01' + CAST(i % 3287 AS INTEGER) END");
    return (series + QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, "
                                    "DATA_NALICZENIA_VAT, DATA_WYSTAWIENIA_FAKTURY, KOLUMNA, KIERUNEK, NR_DOKUMENTU, "
                                    "NR_ZAPISU_KSIEGI, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, KWOTA_ZAPISU, WARTOSC, "
                                    "POZOSTALO, TYP_VAT) SELECT i, f, d, d, d, d, 7, 1, 'FV/' || CAST(i AS VARCHAR(20)), "
                                    "CASE WHEN i <= %2 THEN i ELSE i % 5000 + 1 END, CASE WHEN f = %3 THEN %4 ELSE 0 END, "
                                    "CASE WHEN i <= %2 THEN i ELSE i % 5000 + 1 END, 1000000, 1230000, "
                                    "0, 1 FROM (SELECT i, CASE WHEN i <= %2 THEN %3 ELSE 1 + i % 50 END AS f, ")
            + day + QStringLiteral(" AS d FROM s) x"))
        .arg(entries)
        .arg(year)
        .arg(kFirma)
        .arg(kRejestr);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder, int entries, int year)
{
    auto f = std::make_unique<Fixture>();
    const QString name = QStringLiteral("zapis%1_%2").arg(entries).arg(year);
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
    c.exec(rowsStatement(f->db->engine(), entries, year));
    c.commit();
    c.exec(f->db->engine() == qx::db::Engine::SQLite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ZAPIS"));
    return f;
}

// The form's save of a new sale: register, numbers, settlement at once,
// history; inside the opener's transaction, taken back after each.
void save(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const qx::book::WierszZapisu w = qx::book::save_rows::sprzedaz(kFirma, 0, QStringLiteral("FV/NOWA"));
    const qx::book::OpcjeZapisu o = qx::book::save_rows::opcjeSprzedazy();
    for (auto _ : state) {
        c.begin();
        const qx::book::WynikZapisu wynik = qx::book::ZapiszZapis(c, w, o);
        c.rollback();
        if (wynik.IdRejestruVAT != kRejestr || wynik.NrKsiegi <= 0)
            state.SkipWithError("the save missed its register or number");
        benchmark::DoNotOptimize(wynik.NrKsiegi);
    }
}

void draw(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::book::DaneNumeracji d;
    d.IdFirmy = kFirma;
    d.IdRejestru = state.range(0) ? kRejestr : 0;
    d.DataZapisu = QDate(2024, 3, 15);
    d.DataUzyskaniaPrzychodu = d.DataZapisu;
    d.DataNaliczeniaVAT = d.DataZapisu;
    for (auto _ : state) {
        c.begin();
        benchmark::DoNotOptimize(qx::book::NrKsiegowaniaPobierz(c, d).Ksiega);
        c.rollback();
    }
}

// What the checks read before the save: the kind of records, another
// entry with the number (an existing one) and the corrected document.
void checks(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::book::WierszZapisu w = qx::book::save_rows::sprzedaz(kFirma, 0, QStringLiteral("FV/250"));
    w.Korekta = 1;
    w.NrDokumentuPierwotnego = QStringLiteral("FV/100");
    const qx::book::OpcjeZapisu o = qx::book::save_rows::opcjeSprzedazy();
    for (auto _ : state) {
        qx::book::StanSprawdzen s;
        s.NrDokumentu = w.NrDokumentu;
        qx::book::WczytajDaneSprawdzen(c, w, o, s);
        if (!s.Dubel || s.IdPierwotnego != 100)
            state.SkipWithError("the reads missed the rows");
        benchmark::DoNotOptimize(s.Dubel);
    }
}

void settle(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        c.begin();
        c.exec(QStringLiteral("UPDATE RV_ZAPIS SET POZOSTALO = WARTOSC WHERE ID = 500"));
        if (state.range(0) == 0)
            qx::book::AktualizujPozostalo(c, 500);
        else
            qx::book::RozliczZapisAutomatycznie(c, 500);
        c.rollback();
    }
}

// The 1,000,000-entry saves as multiples of the 1,000-entry one.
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
        for (const char* engine : {"SQLite", "PostgreSQL"})
            for (const char* book : {"/Save1000000", "/Save1000000Year100000"}) {
                const std::string big = std::string(engine) + book;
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
        for (const auto& [entries, year] : {std::pair{1'000, kRokFirmy}, std::pair{1'000'000, kRokFirmy},
                                            std::pair{1'000'000, kDuzyRokFirmy}}) {
            fixtures.push_back(makeFixture(engine, folder, entries, year));
            const std::string book = std::to_string(entries) + (year == kRokFirmy ? "" : "Year" + std::to_string(year));
            // The figures, and whether each runs without and with its option.
            const std::pair<const char*, void (*)(benchmark::State&, Fixture*)> figures[] = {
                {"/Save", save}, {"/Draw", draw}, {"/Checks", checks}, {"/Settle", settle}};
            for (const auto& figure : figures) {
                auto* b = benchmark::RegisterBenchmark((name + figure.first + book).c_str(),
                                                       figure.second, fixtures.back().get());
                if (figure.second == draw || figure.second == settle)
                    b->Arg(0)->Arg(1);
                b->Unit(benchmark::kMicrosecond);
            }
        }
    SizeRatio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}
