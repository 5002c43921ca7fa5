// SPDX-License-Identifier: GPL-3.0-or-later
// The book summing's procedure: one pass over the firm's entries of the year
// to the end of the range, grouped by the six column slots of an entry, and
// the amounts spread to the columns they name.
#include "book_browse/summing/book_summing.h"
#include "book/numbering/numbering.h"
#include "core/common/exact_sum.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include <map>

namespace qx::book_browse {

namespace {

const int KolumnyKsiegi[] = {7, 8, 10, 11, 12, 13, 14, 16};
const int KolumnyEwidencji[] = {1, 2};
const int StawkiEwidencjiPrzychodow[] = {5, 4, 1, 2, 3, 6};
constexpr int WierszIlosci = 17;

[[noreturn]] void zleArgumenty()
{
    throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                          QStringLiteral("Procedura RV_KsiegaSumowanie oczekuje identyfikatora firmy i dwóch dat."));
}

// Sums within the range and from 1 January, per column number.
struct Sumy {
    std::map<int, std::pair<Currency, Currency>> kolumny;
    qint64 iloscWOkresie = 0;
    qint64 iloscNarastajaco = 0;
};

// Grouped by the six slots and a seventh item (whether the entry lies
// within the range, or its month), so each row of the year is read once and
// the range is a subset of it. Each amount's sum takes two items
// (exact_sum.h).
QString zapytanie(qx::db::Engine silnik, const QString& data, const QString& grupa)
{
    QString sql = QStringLiteral("SELECT KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, %1, COUNT(*)").arg(grupa);
    for (int k = 1; k <= 6; ++k)
        sql += QStringLiteral(", ") + SumaSQL(QStringLiteral("WARTOSC_KOLUMNY%1").arg(k), silnik == qx::db::Engine::SQLite);
    // The index (firm, date) serves the year from its first day to the end
    // of the range.
    return sql
           + QStringLiteral(" FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND %1 >= :rok AND %1 < :do AND KOLUMNA <> 0 "
                            "GROUP BY 1, 2, 3, 4, 5, 6, 7")
                 .arg(data);
}

QString kolumnaDaty(bool wgPrzychodu)
{
    return wgPrzychodu ? QStringLiteral("DATA_UZYSKANIA_PRZYCHODU") : QStringLiteral("DATA_ZAPISU");
}

// The amount of slot k of a row of the query.
Currency kwotaSlotu(const qx::db::Result& r, int k)
{
    const int i = 8 + KolumnySumy * k;
    return SumaZCzesci(r.value(i), r.value(i + 1));
}

Sumy policz(qx::db::Connection& c, int firma, const QDate& od, const QDate& doDnia, bool wgPrzychodu)
{
    Sumy s;
    const QString data = kolumnaDaty(wgPrzychodu);
    auto r = c.exec(zapytanie(c.engine(), data, QStringLiteral("(%1 >= :od)").arg(data)),
                    qx::db::Params(QVariantMap{{QStringLiteral("firma"), firma},
                                               {QStringLiteral("od"), od},
                                               {QStringLiteral("rok"), QDate(od.year(), 1, 1)},
                                               {QStringLiteral("do"), doDnia}}));
    for (; !r.eof(); r.next()) {
        const bool wOkresie = r.value(6).toInt() != 0;   // 0/1, or a boolean on PostgreSQL
        const qint64 ilosc = r.value(7).toLongLong();
        s.iloscNarastajaco += ilosc;
        if (wOkresie)
            s.iloscWOkresie += ilosc;
        for (int k = 0; k < 6; ++k) {
            const QVariant kolumna = r.value(k);
            if (kolumna.isNull() || kolumna.toInt() == 0)
                continue;
            // A slot of no entry sums to NULL.
            const Currency kwota = kwotaSlotu(r, k);
            auto& para = s.kolumny[kolumna.toInt()];
            para.second += kwota;
            if (wOkresie)
                para.first += kwota;
        }
    }
    return s;
}

template <std::size_t N>
std::vector<QVariantList> wiersze(const Sumy& s, const int (&kolumny)[N])
{
    std::vector<QVariantList> w;
    for (int k : kolumny) {
        const auto it = s.kolumny.find(k);
        const auto para = it == s.kolumny.end() ? std::pair<Currency, Currency>{} : it->second;
        w.push_back({k, qlonglong(para.first.raw()), qlonglong(para.second.raw())});
    }
    return w;
}

} // namespace

qx::db::Result RV_KsiegaSumowanie(qx::db::Connection& c, const QVariantList& args)
{
    if (args.size() != 3)
        zleArgumenty();
    bool ok = false;
    const int firma = args[0].toInt(&ok);
    const QDate od = qx::book::DataArgumentu(args[1]);
    const QDate doDnia = qx::book::DataArgumentu(args[2]);
    if (!ok || !od.isValid() || !doDnia.isValid())
        zleArgumenty();
    const QStringList kolumny{QStringLiteral("KOLUMNA"), QStringLiteral("W_OKRESIE"), QStringLiteral("NARASTAJACO")};
    const int rodzaj = RodzajEwidencjiWRoku(c, std::abs(firma), od.year());
    std::vector<QVariantList> w;
    if (rodzaj == 1) {
        const Sumy s = policz(c, firma, od, doDnia, false);
        w = wiersze(s, KolumnyKsiegi);
        w.push_back({WierszIlosci, s.iloscWOkresie * Currency::Scale, s.iloscNarastajaco * Currency::Scale});
    } else if (rodzaj == 2) {
        w = wiersze(policz(c, firma, od, doDnia, false), KolumnyEwidencji);
    } else if (rodzaj == 3) {
        w = wiersze(policz(c, firma, od, doDnia, true), StawkiEwidencjiPrzychodow);
    }
    return qx::db::Result::fromRows(kolumny, std::move(w));
}

namespace {

// The month of a date in the engine's own terms, for a grouping.
QString miesiacDaty(qx::db::Engine silnik, const QString& data)
{
    return silnik == qx::db::Engine::SQLite ? QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(data)
                                            : QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(data);
}

// SQLite groups by sorting every row of the range by the seven items: the
// rows stepped in the date index's order and summed here read the range
// once, without the sort. The two parts of each sum as the statement's.
std::map<int, std::map<int, Currency>> sumujWierszeMiesiecy(qx::db::Connection& c, const QString& data,
                                                          const qx::db::Params& zakres)
{
    std::map<std::pair<int, int>, std::pair<qint64, qint64>> czesci;   // (month, column) -> parts
    c.forEachRow(QStringLiteral("SELECT %1, KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, "
                                "WARTOSC_KOLUMNY1, WARTOSC_KOLUMNY2, WARTOSC_KOLUMNY3, WARTOSC_KOLUMNY4, "
                                "WARTOSC_KOLUMNY5, WARTOSC_KOLUMNY6 FROM RV_ZAPIS WHERE ID_FIRMY = :firma "
                                "AND %1 >= :rok AND %1 < :do AND KOLUMNA <> 0")
                     .arg(data),
                 zakres, [&](const qx::db::RowView& r) {
                     const int miesiac = r.date(0).month();
                     for (int k = 0; k < 6; ++k) {
                         const qint64 kolumna = r.integer(1 + k);
                         if (kolumna == 0 || r.isNull(7 + k))
                             continue;
                         const qint64 kwota = r.integer(7 + k);
                         auto& para = czesci[{miesiac, int(kolumna)}];
                         para.first += kwota >> 32;
                         para.second += kwota & 4294967295;
                     }
                 });
    std::map<int, std::map<int, Currency>> sumy;
    for (const auto& [klucz, para] : czesci)
        sumy[klucz.first][klucz.second] += SumaZCzesci(para.first, para.second);
    return sumy;
}

// The sums of the ticked months by month and column, in one pass over the
// months from the first ticked to the last, grouped by the month.
std::map<int, std::map<int, Currency>> policzMiesiace(qx::db::Connection& c, int firma, int rok, int maska,
                                                     bool wgPrzychodu)
{
    std::map<int, std::map<int, Currency>> sumy;
    int pierwszy = 0, ostatni = 0;
    for (int m = 1; m <= 12; ++m)
        if (maska & (1 << (m - 1))) {
            pierwszy = pierwszy ? pierwszy : m;
            ostatni = m;
        }
    if (!pierwszy)
        return sumy;
    const QString data = kolumnaDaty(wgPrzychodu);
    const qx::db::Params zakres(QVariantMap{{QStringLiteral("firma"), firma},
                                            {QStringLiteral("rok"), QDate(rok, pierwszy, 1)},
                                            {QStringLiteral("do"), QDate(rok, ostatni, 1).addMonths(1)}});
    if (c.engine() == qx::db::Engine::SQLite)
        return sumujWierszeMiesiecy(c, data, zakres);
    auto r = c.exec(zapytanie(c.engine(), data, miesiacDaty(c.engine(), data)), zakres);
    for (; !r.eof(); r.next()) {
        auto& miesiac = sumy[r.value(6).toInt()];
        for (int k = 0; k < 6; ++k) {
            const QVariant kolumna = r.value(k);
            if (!kolumna.isNull() && kolumna.toInt() != 0)
                miesiac[kolumna.toInt()] += kwotaSlotu(r, k);
        }
    }
    return sumy;
}

// One row per month ticked in the mask (bit i for month i + 1): MIESIAC and
// the month's sums of the given columns, plus the derived totals.
template <std::size_t N>
qx::db::Result miesiaceRoku(qx::db::Connection& c, const QVariantList& args, const QString& nazwa,
                            const int (&kolumny)[N], bool wgPrzychodu, const QList<QPair<QString, QList<int>>>& razem)
{
    bool ok1 = false, ok2 = false, ok3 = false;
    const int firma = args.size() == 3 ? args[0].toInt(&ok1) : 0;
    const int rok = args.size() == 3 ? args[1].toInt(&ok2) : 0;
    const int maska = args.size() == 3 ? args[2].toInt(&ok3) : 0;
    if (!ok1 || !ok2 || !ok3 || rok < 1900 || rok > 9999)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1 oczekuje identyfikatora firmy, roku i zbioru miesięcy.")
                                  .arg(nazwa));
    QStringList nazwy{QStringLiteral("MIESIAC")};
    for (int k : kolumny)
        nazwy << QStringLiteral("K%1").arg(k);
    for (const auto& r : razem)
        nazwy << r.first;
    const std::map<int, std::map<int, Currency>> sumy = policzMiesiace(c, firma, rok, maska, wgPrzychodu);
    std::vector<QVariantList> w;
    for (int m = 1; m <= 12; ++m) {
        if (!(maska & (1 << (m - 1))))
            continue;
        const auto miesiac = sumy.find(m);
        const auto wMiesiacu = [&](int k) {
            if (miesiac == sumy.end())
                return Currency();
            const auto it = miesiac->second.find(k);
            return it == miesiac->second.end() ? Currency() : it->second;
        };
        QVariantList wiersz{m};
        for (int k : kolumny)
            wiersz << qlonglong(wMiesiacu(k).raw());
        for (const auto& r : razem) {
            Currency suma;
            for (int k : r.second)
                suma += wMiesiacu(k);
            wiersz << qlonglong(suma.raw());
        }
        w.push_back(std::move(wiersz));
    }
    return qx::db::Result::fromRows(nazwy, std::move(w));
}

} // namespace

qx::db::Result RV_XW_RozliczenieRoczne(qx::db::Connection& c, const QVariantList& args)
{
    return miesiaceRoku(c, args, QStringLiteral("RV_XW_RozliczenieRoczne"), KolumnyKsiegi, false,
                        {{QStringLiteral("PRZYCHOD"), {7, 8}}, {QStringLiteral("KOSZTY"), {10, 11, 12, 13, 14}}});
}

qx::db::Result RV_RW_RyczaltRok(qx::db::Connection& c, const QVariantList& args)
{
    return miesiaceRoku(c, args, QStringLiteral("RV_RW_RyczaltRok"), StawkiEwidencjiPrzychodow, true,
                        {{QStringLiteral("PRZYCHOD"), {5, 4, 1, 2, 3, 6}}});
}

std::optional<std::array<Currency, 6>> StawkiRyczaltuRoku(qx::db::Connection& c, int rok)
{
    auto r = c.exec(QStringLiteral("SELECT STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6 "
                                   "FROM RV_STAWKA_RYCZALTU WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                    qx::db::Params(QVariantList{rok}));
    if (r.eof())
        return std::nullopt;
    std::array<Currency, 6> s{};
    for (int i = 0; i < 6; ++i)
        s[std::size_t(i)] = Currency::fromStored(r.value(i));
    return s;
}

namespace {

WynikSumowania sumujKsiege(qx::db::Connection& c, const ZadanieSumowania& z)
{
    WynikSumowania w;
    {
        auto r = c.exec(QStringLiteral("exec RV_CzyZmianaDzialalnosci ?, ?, ?"),
                        qx::db::Params(QVariantList{z.IdFirmy, z.Od.year(), z.Do.year()}));
        w.Odmowa = OdmowaSumowania(r.eof() ? 0 : r.value(QStringLiteral("BylaZmiana")).toInt());
        if (!w.Odmowa.isEmpty())
            return w;
    }
    DaneSumowania d;
    d.Rodzaj = RodzajEwidencjiWRoku(c, z.IdFirmy, z.Od.year());
    d.Od = z.Od;
    d.Do = z.Do;
    d.Bufor = z.Bufor;
    d.NowyWzor = z.NowyWzor;
    d.NazwaFirmy = z.NazwaFirmy;
    if (d.Rodzaj == 3) {
        const auto stawki = StawkiRyczaltuRoku(c, z.Od.year());
        w.BrakStawek = !stawki;
        if (stawki)
            d.Stawki = *stawki;
    }
    auto r = c.exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                    qx::db::Params(QVariantList{z.Bufor ? -z.IdFirmy : z.IdFirmy, z.Od, z.Do.addDays(1)}));
    for (; !r.eof(); r.next())
        d.Wiersze.push_back({r.value(0).toInt(), Currency::fromStored(r.value(1)), Currency::fromStored(r.value(2))});
    w.Tytul = TytulSumowania(d.Rodzaj);
    w.Linie = RaportSumowania(d);
    return w;
}

} // namespace

WynikSumowania SumujKsiege(qx::db::Connection& c, const ZadanieSumowania& z)
{
    return ZSumamiWZakresie([&] { return sumujKsiege(c, z); });
}

void registerBookSummingProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_KsiegaSumowanie"), WZakresieSum(RV_KsiegaSumowanie));
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_XW_RozliczenieRoczne"),
                                              WZakresieSum(RV_XW_RozliczenieRoczne));
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_RW_RyczaltRok"), WZakresieSum(RV_RW_RyczaltRok));
}

void registerBookSummingSchemaSteps()
{
    // PostgreSQL takes the six column slots for independent and plans the
    // summing's grouping for a group per entry, sorting a year on disk; the
    // slots' own statistics give it the few groups there are.
    qx::schema::StepRegistry::instance().add(
        {820, QStringLiteral("Statystyka kolumn zapisu dla sumowania księgi"), {}, {},
         QStringLiteral("CREATE STATISTICS ST_ZAPIS_KOLUMNY (ndistinct) ON KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, "
                        "KOLUMNA5, KOLUMNA6 FROM RV_ZAPIS"),
         {}});
}

} // namespace qx::book_browse
