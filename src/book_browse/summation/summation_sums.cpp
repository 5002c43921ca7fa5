// SPDX-License-Identifier: GPL-3.0-or-later
#include "summation_sums.h"
#include "book/numbering/numbering.h"
#include "core/common/exact_sum.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <set>

namespace qx::book_browse::summation {

namespace {

// The amounts of one result row: after `przed` leading columns, the
// in-range flag (with Narastajaco), the groups, the count and the sums.
GrupaSum grupa(const qx::db::Result& r, const ZapytanieSum& z, int przed)
{
    // Reads the columns strictly in the order both queries select them, so a column added or moved
    // there must be added or moved here too. Id keeps its default 0, the key of the totals, unless
    // the caller sets it.
    GrupaSum g;
    int i = przed;
    if (z.Narastajaco)
        g.WOkresie = r.value(i++).toInt() != 0;   // 0/1, or a boolean on PostgreSQL
    for (int k = 0; k < z.Grupy.size(); ++k)
        g.Klucz.push_back(r.value(i++).toInt());
    g.Ilosc = r.value(i++).toLongLong();
    for (int k = 0; k < z.Sumy.size(); ++k, i += KolumnySumy)
        g.Sumy.push_back(SumaZCzesci(r.value(i), r.value(i + 1)));   // NULL: no amount, 0
    return g;
}

// Groups by position, so long expressions need not be repeated: 3 gives " GROUP BY 1, 2, 3". With
// 0 there is no clause, and the query then returns one row even when no entry matches.
QString grupujPo(int liczba)
{
    QStringList g;
    for (int i = 1; i <= liczba; ++i)
        g << QString::number(i);
    return g.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
}

QVariantMap parametry(const ZapytanieSum& z)
{
    QVariantMap p = z.Parametry;
    // A cumulative query reads from the start of the year: with Od 10 March 2014, :rok is 1
    // January 2014. Otherwise :rok is Od itself.
    p.insert(QStringLiteral("rok"), z.Narastajaco ? QDate(z.Od.year(), 1, 1) : z.Od);
    p.insert(QStringLiteral("do"), z.Do);
    // :od is bound only here because the SQL names it only in the in-range flag of a cumulative
    // query.
    if (z.Narastajaco)
        p.insert(QStringLiteral("od"), z.Od);
    return p;
}

QString zakresDat(const ZapytanieSum& z)
{
    // Both ends are inclusive. The text opens with AND, so Warunek must hold a condition before
    // it.
    return QStringLiteral(" AND ") + z.Data + QStringLiteral(" >= :rok AND ") + z.Data + QStringLiteral(" <= :do");
}

// The entries as a whole, once each.
void wszystkie(qx::db::Connection& c, const ZapytanieSum& z, std::vector<GrupaSum>& w)
{
    const bool sqlite = c.engine() == qx::db::Engine::SQLite;
    QStringList pola;
    if (z.Narastajaco)
        pola << QStringLiteral("(%1 >= :od)").arg(z.Data);
    // Entries with NULL in a grouping expression fall into one group with those holding 0.
    for (const QString& g : z.Grupy)
        pola << QStringLiteral("COALESCE(%1, 0)").arg(g);
    // Taken before COUNT and the sums are added, so that only the plain columns are grouped by.
    const int grupy = int(pola.size());
    pola << QStringLiteral("COUNT(*)");
    for (const QString& s : z.Sumy)
        pola << SumaSQL(s, sqlite);
    const QString sql = QStringLiteral("SELECT ") + pola.join(QStringLiteral(", ")) + QStringLiteral(" FROM RV_ZAPIS z WHERE ")
                        + z.Warunek + zakresDat(z) + grupujPo(grupy);
    for (auto r = c.exec(sql, qx::db::Params(parametry(z))); !r.eof(); r.next())
        w.push_back(grupa(r, z, 0));
}

// Per classification linked directly and, from the same read, per
// category: an entry's links are numbered within each of its categories
// and only the first of them counts for the category, so two
// classifications of one category count the entry once there.
void wgKlasyfikacji(qx::db::Connection& c, const ZapytanieSum& z, std::vector<GrupaSum>& w)
{
    const bool sqlite = c.engine() == qx::db::Engine::SQLite;
    // An entry linked to 10 and 11, both of category 1, gives NR 1 for 10 and NR 2 for 11. The
    // partition holds z.ID, so the numbering starts again for each entry.
    QStringList wewnatrz{QStringLiteral("k.ID_KLASYFIKACJI AS KL"), QStringLiteral("kl.ID_GRUPY_KLASYFIKACJI AS KG"),
                         QStringLiteral("ROW_NUMBER() OVER (PARTITION BY z.ID, kl.ID_GRUPY_KLASYFIKACJI "
                                        "ORDER BY k.ID_KLASYFIKACJI) AS NR")};
    // The first-link flag is itself grouped by, so one classification can come in two rows. If one
    // entry has 10 and 11 and another only 11, classification 11 has a row with flag 0 for the
    // first and a row with flag 1 for the second.
    QStringList pola{QStringLiteral("x.KL"), QStringLiteral("x.KG"),
                     QStringLiteral("CASE WHEN x.NR = 1 THEN 1 ELSE 0 END")};
    if (z.Narastajaco) {
        wewnatrz << QStringLiteral("(%1 >= :od) AS WO").arg(z.Data);
        pola << QStringLiteral("x.WO");
    }
    for (int i = 0; i < z.Grupy.size(); ++i) {
        // The expressions refer to z, which is out of reach outside the subquery, so they are
        // computed here under numbered aliases that the outer query reads as x.G0, x.S0 and so on.
        wewnatrz << QStringLiteral("COALESCE(%1, 0) AS G%2").arg(z.Grupy[i]).arg(i);
        pola << QStringLiteral("x.G%1").arg(i);
    }
    const int grupy = int(pola.size());
    pola << QStringLiteral("COUNT(*)");
    for (int i = 0; i < z.Sumy.size(); ++i) {
        wewnatrz << QStringLiteral("%1 AS S%2").arg(z.Sumy[i]).arg(i);
        pola << SumaSQL(QStringLiteral("x.S%1").arg(i), sqlite);
    }
    // The entries drive the links (SQLite keeps the order of a CROSS JOIN).
    const QString sql = QStringLiteral("SELECT ") + pola.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ")
                        + wewnatrz.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM RV_ZAPIS z CROSS JOIN RV_KLASYFIKACJA_ZAPISU k"
                                         " JOIN RV_KLASYFIKACJA kl ON kl.ID = k.ID_KLASYFIKACJI WHERE ")
                        + z.Warunek + QStringLiteral(" AND k.ID = z.ID") + zakresDat(z) + QStringLiteral(") x")
                        + grupujPo(grupy);
    for (auto r = c.exec(sql, qx::db::Params(parametry(z))); !r.eof(); r.next()) {
        // 3 skips KL, KG and the first-link flag.
        GrupaSum g = grupa(r, z, 3);
        g.Id = r.value(0).toInt();
        if (r.value(2).toInt() == 1) {
            // Copied before g is moved below. The category gets a group from each classification
            // that holds a first link, so its full amount is the sum of several groups with the
            // same negative Id.
            GrupaSum kategoria = g;
            kategoria.Id = -r.value(1).toInt();
            w.push_back(std::move(kategoria));
        }
        w.push_back(std::move(g));
    }
}

} // namespace

// The totals come first, then classifications and categories mixed. Groups with equal Id, WOkresie
// and Klucz may repeat and have to be added up, not overwritten.
std::vector<GrupaSum> SumujGrupy(qx::db::Connection& c, const ZapytanieSum& z)
{
    std::vector<GrupaSum> w;
    wszystkie(c, z, w);
    wgKlasyfikacji(c, z, w);
    return w;
}

Slownik WczytajSlownik(qx::db::Connection& c, int idFirmy)
{
    Slownik s;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = ?"),
                         qx::db::Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        s.Kategorie[r.value(0).toInt()] = r.value(1).toString().trimmed();
    // The firm is known only through the category, hence the join.
    for (auto r = c.exec(QStringLiteral("SELECT k.ID, k.ID_KORZENIA, k.ID_GRUPY_KLASYFIKACJI, k.NAZWA FROM RV_KLASYFIKACJA k"
                                        " JOIN RV_GRUPA_KLASYFIKACJI g ON g.ID = k.ID_GRUPY_KLASYFIKACJI"
                                        " WHERE g.ID_FIRMY = ?"),
                         qx::db::Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        s.Klasyfikacje[r.value(0).toInt()] = {r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString().trimmed()};
    return s;
}

std::vector<WierszSekcji> WierszeSekcji(const KwotySekcji& k, const Slownik& s, std::size_t liczbaKwot)
{
    std::set<int> kategorie;
    std::set<int> klasyfikacje;
    for (const auto& para : k) {
        // Keys are judged by sign: a negative one is looked up as a category, a positive one as a
        // classification, and 0 needs no lookup as the totals row is added regardless.
        const int id = para.first;
        if (id < 0 && s.Kategorie.count(-id))
            kategorie.insert(-id);
        if (id <= 0)
            continue;
        // The classification with its ancestors, so that each finds its
        // parent; a broken or circular chain stops where it breaks.
        for (int x = id; x > 0 && s.Klasyfikacje.count(x) && klasyfikacje.insert(x).second;) {
            // For 11 with parent 10 the walk adds 11, then 10, and ends at Korzen 0. A
            // classification already in the set ends it too, since its ancestors were walked when
            // it was added.
            const Klasyfikacja& kl = s.Klasyfikacje.at(x);
            if (s.Kategorie.count(kl.Grupa))
                kategorie.insert(kl.Grupa);
            x = kl.Korzen;
        }
    }
    // Used for rows without amounts of their own, such as an ancestor added only for its child.
    // The child's amounts are not added to it.
    const std::vector<Currency> zera(liczbaKwot);
    auto kwoty = [&](int id) {
        const auto it = k.find(id);
        return it == k.end() ? zera : it->second;
    };
    std::vector<WierszSekcji> w;
    // Ascending ID_KLASYFIKACJI: the negated categories from the highest id.
    for (auto it = kategorie.rbegin(); it != kategorie.rend(); ++it) {
        const QString& nazwa = s.Kategorie.at(*it);
        w.push_back({-*it, *it, 0, nazwa, nazwa, kwoty(-*it)});
    }
    // Written even when k is empty, so a section has at least this row.
    w.push_back({0, 0, 0, {}, {}, kwoty(0)});
    for (int id : klasyfikacje) {
        const Klasyfikacja& kl = s.Klasyfikacje.at(id);
        // A classification stays in the list when its category is not in the dictionary, with an
        // empty category name.
        const auto kat = s.Kategorie.find(kl.Grupa);
        w.push_back({id, kl.Grupa, kl.Korzen, kl.Nazwa, kat == s.Kategorie.end() ? QString() : kat->second, kwoty(id)});
    }
    return w;
}

void ZleArgumenty(const char* procedura)
{
    throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                          QStringLiteral("Nieprawidłowe argumenty procedury %1.").arg(QString::fromLatin1(procedura)));
}

int ArgumentCalkowity(const QVariantList& args, int i, const char* procedura)
{
    bool ok = false;
    // A missing argument leaves ok false, so it is refused just like text that is not a number.
    const int v = i < args.size() ? args[i].toInt(&ok) : 0;
    if (!ok)
        ZleArgumenty(procedura);
    return v;
}

QDate ArgumentDaty(const QVariantList& args, int i, const char* procedura)
{
    // A missing argument becomes an invalid date and is refused below.
    const QDate d = i < args.size() ? qx::book::DataArgumentu(args[i]) : QDate();
    if (!d.isValid())
        ZleArgumenty(procedura);
    return d;
}

QStringList KolumnyZwykle(const QStringList& kwoty)
{
    // These five names must keep the order of the values in WierszZwykly, with the amounts after
    // them.
    return QStringList{QStringLiteral("ID_KLASYFIKACJI"), QStringLiteral("ID_GRUPY_KLASYFIKACJI"),
                       QStringLiteral("ID_KORZENIA"), QStringLiteral("NAZWA"), QStringLiteral("GRUPA_KLASYFIKACJI")}
           + kwoty;
}

QVariantList WierszZwykly(const WierszSekcji& w)
{
    QVariantList v{w.Id, w.Grupa, w.Korzen, w.Nazwa, w.NazwaGrupy};
    // Amounts go out as raw integers in 1/10000, so 1000.00 is sent as 10000000.
    for (Currency x : w.Kwoty)
        v << qlonglong(x.raw());
    return v;
}

} // namespace qx::book_browse::summation
