// SPDX-License-Identifier: GPL-3.0-or-later
// The book summing's procedure: one pass over the firm's entries of the year
// to the end of the range, grouped by the six column slots of an entry, and
// the amounts spread to the columns they name.
#include "book_browse/summing/book_summing.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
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

QDate dataArgumentu(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d;
}

// Sums within the range and from 1 January, per column number.
struct Sumy {
    std::map<int, std::pair<qint64, qint64>> kolumny;
    qint64 iloscWOkresie = 0;
    qint64 iloscNarastajaco = 0;
};

QString zapytanie(const QString& data)
{
    QString sql = QStringLiteral("SELECT KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, "
                                 "CAST(SUM(CASE WHEN %1 >= :od THEN 1 ELSE 0 END) AS BIGINT), "
                                 "CAST(COUNT(*) AS BIGINT)")
                      .arg(data);
    for (int k = 1; k <= 6; ++k)
        sql += QStringLiteral(", CAST(SUM(CASE WHEN %1 >= :od THEN COALESCE(WARTOSC_KOLUMNY%2, 0) ELSE 0 END) "
                              "AS BIGINT), CAST(SUM(COALESCE(WARTOSC_KOLUMNY%2, 0)) AS BIGINT)")
                   .arg(data)
                   .arg(k);
    // The index (firm, date) serves the range; the year is read from its
    // first day so that the running totals come in the same pass.
    return sql
           + QStringLiteral(" FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND %1 >= :rok AND %1 < :do AND KOLUMNA <> 0 "
                            "GROUP BY KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6")
                 .arg(data);
}

Sumy policz(qx::db::Connection& c, int firma, const QDate& od, const QDate& doDnia, bool wgPrzychodu)
{
    Sumy s;
    auto r = c.exec(zapytanie(wgPrzychodu ? QStringLiteral("DATA_UZYSKANIA_PRZYCHODU") : QStringLiteral("DATA_ZAPISU")),
                    qx::db::Params(QVariantMap{{QStringLiteral("firma"), firma},
                                               {QStringLiteral("od"), od},
                                               {QStringLiteral("rok"), QDate(od.year(), 1, 1)},
                                               {QStringLiteral("do"), doDnia}}));
    for (; !r.eof(); r.next()) {
        s.iloscWOkresie += r.value(6).toLongLong();
        s.iloscNarastajaco += r.value(7).toLongLong();
        for (int k = 0; k < 6; ++k) {
            const QVariant kolumna = r.value(k);
            if (kolumna.isNull() || kolumna.toInt() == 0)
                continue;
            auto& para = s.kolumny[kolumna.toInt()];
            para.first += r.value(8 + 2 * k).toLongLong();
            para.second += r.value(9 + 2 * k).toLongLong();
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
        const auto para = it == s.kolumny.end() ? std::pair<qint64, qint64>{} : it->second;
        w.push_back({k, para.first, para.second});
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
    const QDate od = dataArgumentu(args[1]);
    const QDate doDnia = dataArgumentu(args[2]);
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

std::optional<std::array<Currency, 6>> StawkiRyczaltuRoku(qx::db::Connection& c, int rok)
{
    auto r = c.exec(QStringLiteral("SELECT STAWKA1, STAWKA2, STAWKA3, STAWKA4, STAWKA5, STAWKA6 "
                                   "FROM RV_STAWKA_RYCZALTU WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                    qx::db::Params(QVariantList{rok}));
    if (r.eof())
        return std::nullopt;
    std::array<Currency, 6> s{};
    for (int i = 0; i < 6; ++i)
        s[std::size_t(i)] = Currency::fromDouble(r.value(i).toDouble());
    return s;
}

WynikSumowania SumujKsiege(qx::db::Connection& c, const ZadanieSumowania& z)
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

void registerBookSummingProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_KsiegaSumowanie"), RV_KsiegaSumowanie);
}

} // namespace qx::book_browse
