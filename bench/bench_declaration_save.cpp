// SPDX-License-Identifier: GPL-3.0-or-later
// Among 1,000,000 declarations (four to an owner's month, with two stored
// fields each): the read of a new declaration's chooser
// (ZapytanieIstniejacychDeklaracji through the query object, as
// WybierzIstniejacaDeklaracje reads it) beside the bare SELECT through the
// driver, and ZapiszPolaDeklaracji replacing a declaration's 2,000 fields
// beside one DELETE and batched INSERTs of the same rows, each in one
// transaction. The database is made by the program's own schema. SQLite
// always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "declarations/declaration_read.h"
#include "declarations/declaration_record.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kDeclarations = 1'000'000;
constexpr int kOwners = 2'500;
constexpr int kModules = 2;
constexpr int kFieldsPerModule = 999; // with the modules' own rows, 2,000 rows
constexpr int kBatch = 200;
const char* const kDatabase = "qx_bench_zapis_deklaracji";

// The owner and month the chooser is asked about, and the declaration saved.
constexpr int kOwner = 1'234;
const QDate kMonth(2004, 5, 1);
constexpr int kSaved = 500'001;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
    QList<qx::declarations::TModulDeklaracji> moduly;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("zapis.qxdb"), QLatin1String(kDatabase));
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QString liczby = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
    // Group g of four: owner 1 + g % kOwners, month g / kOwners from 2000;
    // two PIT-5 (the second one proper), a VAT-7 and a PIT-4R.
    const QString grupa = QStringLiteral("((n.i - 1) / 4)");
    const QString miesiac = pg ? QStringLiteral("(date '2000-01-01' + make_interval(months => %1 / %2))::date")
                                     .arg(grupa)
                                     .arg(kOwners)
                               : QStringLiteral("date('2000-01-01', '+' || (%1 / %2) || ' months')").arg(grupa).arg(kOwners);
    c.begin();
    c.exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU) values "
                          "(9001, 3, 'VAT-7(14)', 'VAT-7'), (9002, 4, 'PIT-4R(5)', 'PIT-4R'), (9003, 1, 'PIT-5', 'PIT-5')"));
    c.exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, NAZWA, KOMENTARZ, "
                          "WLASCIWA, DATA) ")
           + liczby.arg(kDeclarations)
           + QStringLiteral("select n.i, 1 + %1 % %2, case n.i % 4 when 1 then 9003 when 2 then 9003 when 3 then 9001 "
                            "else 9002 end, ")
                 .arg(grupa)
                 .arg(kOwners)
           + miesiac + QStringLiteral(", 'Deklaracja ' || n.i, 'Uwagi ' || n.i, case when n.i % 4 = 2 then 1 else 0 end, ")
           + miesiac + QStringLiteral(" from n"));
    c.exec(QStringLiteral("insert into RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) ")
           + liczby.arg(2 * kDeclarations)
           + QStringLiteral("select 1 + (n.i - 1) / 2, case when n.i % 2 = 1 then 'Formularz' else 'P_1' end, "
                            "'Wartość ' || n.i, case when n.i % 2 = 1 then '000' else '010' end from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_DEKLARACJA", "RV_WZORZEC_DEKLARACJI", "RV_ZAPIS_DEKLARACJI"});
    for (int m = 1; m <= kModules; ++m) {
        qx::declarations::TModulDeklaracji modul{QStringLiteral("Modul%1").arg(m), {}};
        for (int p = 1; p <= kFieldsPerModule; ++p)
            modul.Pola.push_back({QStringLiteral("P_%1").arg(p), QStringLiteral("%1,%2").arg(m * 100000 + p).arg(p % 100),
                                  QString()});
        f->moduly.push_back(modul);
    }
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The chooser's statement with the values written in, through the driver.
void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    const QString sql = QStringLiteral("SELECT D.ID, D.DATA, D.NAZWA, D.KOMENTARZ, D.WLASCIWA FROM RV_DEKLARACJA D "
                                       "JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA WHERE W.TYP = 1 "
                                       "AND D.ID_UDZIALOWCA = %1 AND D.MIESIAC_ROK = '%2' "
                                       "ORDER BY D.WLASCIWA DESC, D.DATA DESC")
                            .arg(kOwner)
                            .arg(kMonth.toString(Qt::ISODate));
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// What WybierzIstniejacaDeklaracje reads before it shows the chooser: its
// statement through the query object, each row's columns by name.
void choiceRead(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qint64 wiersze = 0;
    for (auto _ : state) {
        const auto z = qx::declarations::ZapytanieIstniejacychDeklaracji(1, kOwner, 0, kMonth);
        qx::Tex q(z.sql, qx::db::Params(z.wartosci));
        qint64 dlugosc = 0;
        for (; !q.Eof(); q.Next(), ++wiersze) {
            dlugosc += q.FieldByName(QStringLiteral("ID")).AsInteger();
            dlugosc += q.FieldByName(QStringLiteral("Wlasciwa")).AsInteger();
            dlugosc += q.FieldByName(QStringLiteral("Data")).AsDate().toString(QStringLiteral("dd.MM.yyyy")).size();
            dlugosc += q.FieldByName(QStringLiteral("Nazwa")).AsString().size();
            dlugosc += q.FieldByName(QStringLiteral("Komentarz")).AsString().size();
        }
        benchmark::DoNotOptimize(dlugosc);
    }
    if (wiersze != 2 * qint64(state.iterations()))
        state.SkipWithError("the chooser should offer two declarations");
}

// The program's save of the 2,000 field rows, in one transaction as the
// declaration's save runs it.
void fieldSave(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        c.begin();
        qx::declarations::ZapiszPolaDeklaracji(c, kSaved, 1, f->moduly);
        c.commit();
    }
}

// The same rows by hand: one DELETE, then INSERTs of kBatch rows each.
void bareSave(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    QVariantList wiersze;
    for (int m = 1; m <= kModules; ++m) {
        const auto& modul = f->moduly.at(m - 1);
        wiersze << kSaved << QStringLiteral("Formularz") << modul.Nazwa << qx::declarations::PoleOdnosnika(m, true);
        for (const auto& p : modul.Pola)
            wiersze << kSaved << p.IdPola << p.Wartosc << qx::declarations::PoleOdnosnika(m, false);
    }
    const QString wiersz = QStringLiteral("(?, ?, ?, ?)");
    for (auto _ : state) {
        c.begin();
        c.exec(QStringLiteral("DELETE FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ?"),
               qx::db::Params(QVariantList{kSaved}));
        for (int od = 0; od < wiersze.size(); od += 4 * kBatch) {
            const QVariantList czesc = wiersze.mid(od, 4 * kBatch);
            QStringList wartosci(czesc.size() / 4, wiersz);
            c.exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                                  "VALUES ")
                       + wartosci.join(u','),
                   qx::db::Params(czesc));
        }
        c.commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectChoice").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/ChoiceRead").c_str(), choiceRead, f);
        benchmark::RegisterBenchmark((name + "/SaveBareDeleteInsert").c_str(), bareSave, f);
        benchmark::RegisterBenchmark((name + "/FieldSave2000").c_str(), fieldSave, f);
    });
}
