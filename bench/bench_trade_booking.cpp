// SPDX-License-Identifier: GPL-3.0-or-later
// Booking 2,000 warehouse documents of one list (mode 3; the warehouse
// shares the program's database) beside 2,000 bare inserts of an entry with
// its two classification links, one transaction each, on the same engine.
// The booking's bar is 2 times the bare inserts. Each round starts with no
// entries and every document unbooked. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server. The warehouse tables are those of the
// exchange tests.
#include "app/registration.h"
#include "bench_ratios.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "exchange/trade_booking.h"
#include "exchange/trade_documents.h"
#include "exchange/verta_connection.h"
#include "warehouse_tables.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Sets the number of warehouse documents, of bare inserts per round and of bookings expected, so
// both sides always handle the same amount.
constexpr int kDocuments = 2000;
// The SQL texts in makeFixture and bareInserts repeat this value as a literal 12; change them
// together.
constexpr int kFirm = 12;

// db is the sole owner, and dm holds a pointer that does not keep it alive. dm must stay declared
// after db, so that it is destroyed first.
struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

// Decodes as UTF-8 because the statements hold Polish letters, as in 'Sprzedaż'.
void exec(qx::db::Connection& c, const char* sql)
{
    c.exec(QString::fromUtf8(sql), {}, 0);
}

// Builds what a booking needs: first the program's own records, then the warehouse tables with
// their documents, and last the data module over the finished database.
std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("verta.qxdb"), QStringLiteral("qx_bench_verta"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    // These IDs are repeated further down: event 501 and group 9 in the booking's settings,
    // contractor 5, register 1 and classification 77 in the bare inserts.
    for (const char* s : {
             "insert into FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, RV_SPOSOB_KSIEGOWANIA_MARZY) "
             "values (12, 'Alfa', 1, 1, 1)",
             "insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NIP, PLATNIK_VAT) values (5, 12, 'Zorza', "
             "'5260001246', 1)",
             "insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, PRZENIESIENIE_ZAPISU) "
             "values (1, 12, 'Sprzedaż', 1, 1, 1)",
             "insert into RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) values (501, 77)",
             "insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) values (9, 'Zapisy importowane', 12)",
         })
        exec(c, s);
    qx::test::TabeleMagazynu([&c](const QString& sql) { c.exec(sql); });
    // Lets the VAT lines of one document be found without scanning those of all 2,000.
    exec(c, "create index ix_inter_dokh_vat_v on inter_dokh_vat_v (id_dokumentu_handlowego)");
    c.begin();
    // The recursive query counts from 1 to kDocuments: the limit is tested on the previous number,
    // so 1999 still yields 2000 and then it stops. There is no column list, so the values must
    // follow the table's column order. Document 7 gets the number 'FV/7'.
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO dokument_handlowy SELECT i, i, 3, 1, 5, 1, 's', 0, 'FV/' || i, '', 1, 0, 100.00, "
                          "123.00, '', 0, 0, 81527, 81527, 81541, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 FROM n")
               .arg(kDocuments),
           {}, 0);
    // One VAT line for each document: 100.00 at 23 % gives 23.00, which agrees with the 123.00 in
    // the document.
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO inter_dokh_vat_v SELECT i, '23', 100.00, 23.00 FROM n")
               .arg(kDocuments),
           {}, 0);
    c.commit();
    qx::exchange::UaktualnijWidoki(c);
    f->dm = std::make_unique<qx::TDataM>();
    // The deleter does nothing, because the fixture's unique_ptr already owns the database. An
    // ordinary shared_ptr would delete it a second time.
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// Both benchmarks need this before each round: the bare inserts use the same IDs 1 to 2,000 again,
// and the booking must find all its documents still unbooked.
void startOver(Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (const char* s : {"delete from RV_ZAPIS", "delete from RV_KLASYFIKACJA_ZAPISU", "delete from RV_VERTA_ZAKSIEGOWANE",
                          "update dokument_handlowy set dok_zaksiegowany = 0"})
        exec(c, s);
}

void bareInserts(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        // Clearing the previous round's rows is kept out of the measured time.
        state.PauseTiming();
        startOver(f);
        state.ResumeTiming();
        for (int i = 1; i <= kDocuments; ++i) {
            // Made inside the loop, so each document pays for its own commit. One transaction
            // around the loop would make the bare side much cheaper and the ratio meaningless.
            qx::db::Transaction t(c);
            // All three statements share this one value, which ties the links to their entry: for
            // i = 7, entry 7 gets the links (7, 77) and (7, -9).
            const qx::db::Params p(QVariantList{i});
            // The amounts are the document's times 10,000: 100.00 becomes 1000000, 23.00 becomes
            // 230000 and 123.00 becomes 1230000.
            c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, WARTOSC, "
                                  "POZOSTALO, KWOTA_ZAPISU, WARTOSC_NETTO, WARTOSC_VAT, ID_KONTRAHENTA, TYP_KONTRAHENTA, "
                                  "KOLUMNA, ID_REJESTRU_VAT, KOD_STAWKI, N23, V23) VALUES (?, 12, '2024-03-15', 'FV', 1, "
                                  "1230000, 1230000, 1000000, 1000000, 230000, 5, 'K', 7, 1, '23', 1000000, 230000)"),
                   p);
            c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, 77)"), p);
            // The second link is to the group itself, written as its ID with the sign turned:
            // group 9 becomes -9.
            c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, -9)"), p);
            t.commit();
        }
    }
}

// Sets up program-wide state once, then books the whole list in each round. The settings match the
// seeded rows and the values in bareInserts, so both sides write comparable entries.
void booking(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::AktualnaFirma.Id = kFirm;
    // A reference to a shared object, not a copy: what is set here stays set after the function
    // returns.
    qx::exchange::TPolaczenieVerta& v = qx::exchange::Verta();
    v.PolaczenieVerta = &f->dm->BrowseConnection;
    v.InnaBazaVerta = false;
    qx::exchange::TKonfiguracjaImportu k;
    // Event 501 leads to classification 77 through the row seeded in makeFixture. Column 7 and
    // group 9 are likewise those of the bare inserts.
    k.Zdarzenie[2] = 501;
    k.Kolumna[2] = 7;
    k.IdGrupy = 9;
    qx::exchange::TUstawieniaKsiegowania u;
    u.IdFirmy = kFirm;
    u.PlatnikVAT = true;
    qx::RecordingPresenter komunikaty;
    for (auto _ : state) {
        state.PauseTiming();
        startOver(f);
        state.ResumeTiming();
        // Made anew in each round, so no state of the object carries over from the last one; its
        // construction counts towards the time.
        qx::exchange::TKsiegowanieVerta b(f->dm->EditConnection.Physical(), v, k, u);
        // The 3 in the filter is the firm's number on the warehouse side, not kFirm, which is the
        // firm booked into.
        const auto w = b.ImportujDokumenty(3, QStringLiteral("select id from rv_v_dokumenty_handlowe where id_firmy = 3"),
                                           {}, 0, {});
        // Skipped documents would shorten the time, so a round counts only when all 2,000 were
        // booked.
        if (w.Zaksiegowanych != kDocuments)
            state.SkipWithError("not every document was booked");
    }
    // Both globals point into this fixture, so they are cleared before it can be destroyed.
    v.PolaczenieVerta = nullptr;
    qx::DataM = nullptr;
}

} // namespace

// The program's services are registered before RunOnEngines is given the function that builds the
// fixtures.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        // Fixed at two rounds, 4,000 documents in all, instead of letting the library choose a
        // count. Both sides use the same number.
        benchmark::RegisterBenchmark((name + "/BareEntryInserts").c_str(), bareInserts, f)->Iterations(2);
        benchmark::RegisterBenchmark((name + "/BookingModeThree").c_str(), booking, f)->Iterations(2);
    });
}
