// SPDX-License-Identifier: GPL-3.0-or-later
#include "summation_sums.h"
#include "book/numbering/numbering.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <set>

namespace qx::book_browse::summation {

namespace {

// The grouped read: SELECT [key,] flag, groups..., COUNT(*), sums... over the
// source, grouped by every column before the count.
std::vector<GrupaSum> czytaj(qx::db::Connection& c, const ZapytanieSum& z, const QString& klucz, const QString& zrodlo,
                             const QString& dodatkowy, const QString& dataZ)
{
    const bool pg = c.engine() == qx::db::Engine::PostgreSQL;
    QStringList pola;
    if (!klucz.isEmpty())
        pola << klucz;
    if (z.Narastajaco)
        pola << QStringLiteral("(%1 >= :od)").arg(dataZ);
    for (const QString& g : z.Grupy)
        pola << QStringLiteral("COALESCE(%1, 0)").arg(g);
    QStringList grupuj;
    for (int i = 1; i <= pola.size(); ++i)
        grupuj << QString::number(i);
    QStringList kolumny = pola;
    kolumny << QStringLiteral("COUNT(*)");
    // PostgreSQL sums BIGINT as NUMERIC: the cast keeps the sums exact
    // integers.
    for (const QString& s : z.Sumy)
        kolumny << (pg ? QStringLiteral("CAST(SUM(%1) AS BIGINT)") : QStringLiteral("SUM(%1)")).arg(s);
    const QDate od = z.Narastajaco ? QDate(z.Od.year(), 1, 1) : z.Od;
    const QString sql = QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", ")) + zrodlo
                        + QStringLiteral(" WHERE ") + z.Warunek + dodatkowy + QStringLiteral(" AND ") + z.Data
                        + QStringLiteral(" >= :rok AND ") + z.Data + QStringLiteral(" <= :do")
                        + (grupuj.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grupuj.join(QStringLiteral(", ")));
    QVariantMap p = z.Parametry;
    p.insert(QStringLiteral("rok"), od);
    p.insert(QStringLiteral("do"), z.Do);
    if (z.Narastajaco)
        p.insert(QStringLiteral("od"), z.Od);
    std::vector<GrupaSum> w;
    const int k0 = klucz.isEmpty() ? 0 : 1;
    const int g0 = k0 + (z.Narastajaco ? 1 : 0);
    const int liczbaGrup = int(z.Grupy.size());
    for (auto r = c.exec(sql, qx::db::Params(p)); !r.eof(); r.next()) {
        GrupaSum g;
        g.Id = klucz.isEmpty() ? 0 : r.value(0).toInt();
        g.WOkresie = !z.Narastajaco || r.value(k0).toInt() != 0;   // 0/1, or a boolean on PostgreSQL
        for (int i = 0; i < liczbaGrup; ++i)
            g.Klucz.push_back(r.value(g0 + i).toInt());
        g.Ilosc = r.value(g0 + liczbaGrup).toLongLong();
        for (int i = 0; i < z.Sumy.size(); ++i)
            g.Sumy.push_back(r.value(g0 + liczbaGrup + 1 + i).toLongLong());   // NULL: no amount, 0
        w.push_back(std::move(g));
    }
    return w;
}

} // namespace

std::vector<GrupaSum> SumujGrupy(qx::db::Connection& c, const ZapytanieSum& z)
{
    std::vector<GrupaSum> w = czytaj(c, z, {}, QStringLiteral(" FROM RV_ZAPIS z"), {}, z.Data);
    // The entries drive the links (SQLite keeps the order of a CROSS JOIN).
    std::vector<GrupaSum> k = czytaj(c, z, QStringLiteral("k.ID_KLASYFIKACJI"),
                                     QStringLiteral(" FROM RV_ZAPIS z CROSS JOIN RV_KLASYFIKACJA_ZAPISU k"),
                                     QStringLiteral(" AND k.ID = z.ID AND k.ID_KLASYFIKACJI > 0"), z.Data);
    // A category counts an entry once however many of its classifications
    // the entry carries: the distinct pairs first, then the entries again.
    ZapytanieSum kat = z;
    const QString para = QStringLiteral(
                             " FROM (SELECT DISTINCT z.ID AS ID_ZAPISU, kl.ID_GRUPY_KLASYFIKACJI AS ID_GRUPY"
                             " FROM RV_ZAPIS z CROSS JOIN RV_KLASYFIKACJA_ZAPISU k"
                             " JOIN RV_KLASYFIKACJA kl ON kl.ID = k.ID_KLASYFIKACJI WHERE ")
                         + z.Warunek + QStringLiteral(" AND k.ID = z.ID AND ") + z.Data + QStringLiteral(" >= :rok AND ")
                         + z.Data + QStringLiteral(" <= :do) p CROSS JOIN RV_ZAPIS z");
    kat.Warunek = QStringLiteral("z.ID = p.ID_ZAPISU");
    std::vector<GrupaSum> g = czytaj(c, kat, QStringLiteral("-p.ID_GRUPY"), para, {}, z.Data);
    // The outer date test repeats the inner one; its parameters are the same.
    w.insert(w.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
    w.insert(w.end(), std::make_move_iterator(k.begin()), std::make_move_iterator(k.end()));
    return w;
}

Slownik WczytajSlownik(qx::db::Connection& c, int idFirmy)
{
    Slownik s;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = ?"),
                         qx::db::Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        s.Kategorie[r.value(0).toInt()] = r.value(1).toString().trimmed();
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
        const int id = para.first;
        if (id < 0 && s.Kategorie.count(-id))
            kategorie.insert(-id);
        if (id <= 0)
            continue;
        // The classification with its ancestors, so that each finds its
        // parent; a broken or circular chain stops where it breaks.
        for (int x = id; x > 0 && s.Klasyfikacje.count(x) && klasyfikacje.insert(x).second;) {
            const Klasyfikacja& kl = s.Klasyfikacje.at(x);
            if (s.Kategorie.count(kl.Grupa))
                kategorie.insert(kl.Grupa);
            x = kl.Korzen;
        }
    }
    const std::vector<qint64> zera(liczbaKwot, 0);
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
    w.push_back({0, 0, 0, {}, {}, kwoty(0)});
    for (int id : klasyfikacje) {
        const Klasyfikacja& kl = s.Klasyfikacje.at(id);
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
    const int v = i < args.size() ? args[i].toInt(&ok) : 0;
    if (!ok)
        ZleArgumenty(procedura);
    return v;
}

QDate ArgumentDaty(const QVariantList& args, int i, const char* procedura)
{
    const QDate d = i < args.size() ? qx::book::DataArgumentu(args[i]) : QDate();
    if (!d.isValid())
        ZleArgumenty(procedura);
    return d;
}

QStringList KolumnyZwykle(const QStringList& kwoty)
{
    return QStringList{QStringLiteral("ID_KLASYFIKACJI"), QStringLiteral("ID_GRUPY_KLASYFIKACJI"),
                       QStringLiteral("ID_KORZENIA"), QStringLiteral("NAZWA"), QStringLiteral("GRUPA_KLASYFIKACJI")}
           + kwoty;
}

QVariantList WierszZwykly(const WierszSekcji& w)
{
    QVariantList v{w.Id, w.Grupa, w.Korzen, w.Nazwa, w.NazwaGrupy};
    for (qint64 x : w.Kwoty)
        v << x;
    return v;
}

} // namespace qx::book_browse::summation
