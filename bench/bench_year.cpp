// SPDX-License-Identifier: GPL-3.0-or-later
// The month end of the year's firm (tests/year): December's documents saved
// through ZapiszZapis (registers, numbers, settlements, history), then the
// book list's yearly chart and the two registers' summings of the month,
// beside the raw SQL of the same work (the rows inserted as they stand and
// summed by column and by rate). The eleven months before are booked once.
// Each iteration is rolled back. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server. The bar: within 3 x the raw work.
#include "app/registration.h"
#include "bench_ratios.h"
#include "book_browse/summing/vat_summing.h"
#include "year_booking.h"
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace qx::test::year;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    int sprzedaz = 0, zakupy = 0;
};

int rejestr(qx::db::Connection& c, int wariant)
{
    auto r = c.exec(QStringLiteral("SELECT MIN(ID) FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND WARIANT_VAT7 = ?"),
                    qx::db::Params(QVariantList{Firma, wariant}));
    return r.value(0).toInt();
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("rok.qxdb"), QStringLiteral("qx_bench_rok"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    DodajFirme(c);
    for (int m = 1; m <= 11; ++m)
        ZapiszMiesiac(c, m);
    f->sprzedaz = rejestr(c, 1);
    f->zakupy = rejestr(c, 2);
    qx::bench::SettleTables(c, {"RV_ZAPIS", "RV_ROZRACHUNEK", "RV_HISTORIA"});
    return f;
}

qx::book_browse::ZadanieSumowaniaVAT grudzien(int rejestr, int wariant)
{
    qx::book_browse::ZadanieSumowaniaVAT z;
    z.IdFirmy = Firma;
    z.IdRejestru = rejestr;
    z.WariantVat7 = wariant;
    z.Od = QDate(Rok, 12, 1);
    z.Do = QDate(Rok, 12, 31);
    return z;
}

void monthEnd(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QList<Dokument> dokumenty = DokumentyMiesiaca(12);
    for (auto _ : state) {
        c.begin();
        for (const Dokument& d : dokumenty)
            qx::book::ZapiszZapis(c, Wiersz(d), Opcje(d));
        auto r = c.exec(QStringLiteral("exec RV_XW_RozliczenieRoczne ?, ?, ?"), qx::db::Params(QVariantList{Firma, Rok, 4095}));
        int wiersze = 0;
        for (; !r.eof(); r.next())
            ++wiersze;
        const auto s = qx::book_browse::SumujRejestrSprzedazy(c, grudzien(f->sprzedaz, 1));
        const auto z = qx::book_browse::SumujRejestrZakupu(c, grudzien(f->zakupy, 2));
        c.rollback();
        if (wiersze != 12 || s.isEmpty() || z.isEmpty())
            state.SkipWithError("the month end missed its sums");
    }
}

// The same rows inserted as they stand, the month and year summed by column
// and the month's registers by rate.
void bareMonthEnd(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QList<Dokument> dokumenty = DokumentyMiesiaca(12);
    for (auto _ : state) {
        c.begin();
        int id = 900000;
        for (const Dokument& d : dokumenty) {
            const int stawka = d.marza ? 23 : d.stawka;
            const QString s = KodStawki(stawka).toUpper();
            const bool vat = d.rodzaj != Rodzaj::BezVAT;
            QString kolumny = QStringLiteral("ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1, "
                                             "ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT, N")
                              + s;
            QVariantList wartosci{++id, Firma, d.data, d.numer, d.kolumna, qlonglong(d.doKsiegi * 100),
                                  !vat ? 0 : d.rodzaj == Rodzaj::Zakup ? f->zakupy : f->sprzedaz,
                                  d.rodzaj == Rodzaj::Sprzedaz ? QVariant(d.data) : QVariant(),
                                  d.rodzaj == Rodzaj::Zakup ? QVariant(QDate(Rok, 12, 1)) : QVariant(),
                                  vat ? QVariant(qlonglong(d.netto * 100)) : QVariant()};
            // The 0 % rate has a net column only.
            if (stawka != 0) {
                kolumny += QStringLiteral(", V") + s;
                wartosci << (vat ? QVariant(qlonglong(d.vat * 100)) : QVariant());
            }
            QStringList znaki;
            for (qsizetype i = 0; i < wartosci.size(); ++i)
                znaki << QStringLiteral("?");
            c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + kolumny + QStringLiteral(") VALUES (")
                       + znaki.join(QStringLiteral(", ")) + u')',
                   qx::db::Params(wartosci));
        }
        int wiersze = 0;
        for (auto r = c.exec(QStringLiteral("SELECT KOLUMNA, SUM(WARTOSC_KOLUMNY1) FROM RV_ZAPIS WHERE ID_FIRMY = ? "
                                            "AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? GROUP BY KOLUMNA"),
                             qx::db::Params(QVariantList{Firma, QDate(Rok, 1, 1), QDate(Rok + 1, 1, 1)}));
             !r.eof(); r.next())
            ++wiersze;
        for (int rej : {f->sprzedaz, f->zakupy})
            for (auto r = c.exec(QStringLiteral("SELECT SUM(N23), SUM(V23), SUM(N8), SUM(V8), SUM(N5N), SUM(V5N), "
                                                "SUM(N0) FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = ? AND "
                                                "COALESCE(DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT) >= ? AND "
                                                "COALESCE(DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT) < ?"),
                                 qx::db::Params(QVariantList{rej, QDate(Rok, 12, 1), QDate(Rok + 1, 1, 1)}));
                 !r.eof(); r.next())
                ++wiersze;
        c.rollback();
        if (wiersze < 3)
            state.SkipWithError("the raw sums missed their rows");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(
        argc, argv, [](qx::db::Engine e, QTemporaryDir& folder) { return makeFixture(e, folder); },
        [](const std::string& name, Fixture* f) {
            benchmark::RegisterBenchmark((name + "/BareMonthEnd").c_str(), bareMonthEnd, f)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((name + "/MonthEnd").c_str(), monthEnd, f)->Unit(benchmark::kMillisecond);
        });
}
