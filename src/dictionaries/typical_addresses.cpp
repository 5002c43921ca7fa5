// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/typical_addresses.h"
#include "core/data/connection.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include <QStringList>

namespace qx {
namespace {

constexpr QChar ZnakUcieczki = u'\\';

QString WzorzecPoczatku(const QString& tekst)
{
    QString out;
    out.reserve(tekst.size() + 2);
    for (QChar c : tekst) {
        if (c == ZnakUcieczki || c == u'%' || c == u'_')
            out += ZnakUcieczki;
        out += c;
    }
    return out + u'%';
}

// The search condition: only the parts typed take part, so an empty part
// costs nothing and matches NULL as well.
QString Warunek(const CzesciAdresuTypowego& w, QVariantMap& p)
{
    const std::pair<const char*, const QString*> czesci[] = {
        {"SYM_KRAJU", &w.SymKraju},     {"WOJEWODZTWO", &w.Wojewodztwo},
        {"POWIAT", &w.Powiat},          {"GMINA", &w.Gmina},
        {"MIEJSCOWOSC", &w.Miejscowosc}, {"KOD_POCZTOWY", &w.KodPocztowy},
        {"POCZTA", &w.Poczta}};
    QString sql = QStringLiteral("DoFiltra = 1");
    int n = 0;
    for (const auto& [kolumna, tekst] : czesci) {
        if (tekst->isEmpty())
            continue;
        const QString nazwa = QStringLiteral("w%1").arg(n++);
        sql += QStringLiteral(" and ") + QLatin1String(kolumna) + QStringLiteral(" like :") + nazwa
               + QStringLiteral(" escape '\\'");
        p.insert(nazwa, WzorzecPoczatku(*tekst));
    }
    return sql;
}

const QString KolumnyAdresuTypowego = QStringLiteral(
    "ID, SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, POCZTA, IDUrzeduSkarbowego");

AdresTypowy Wiersz(const qx::db::Result& r)
{
    AdresTypowy a;
    a.Id = r.value(0).toLongLong();
    a.Czesci = {r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toString(),
                r.value(5).toString(), r.value(6).toString(), r.value(7).toString()};
    a.IdUrzeduSkarbowego = r.value(8).toInt();
    return a;
}

// The stem of every address table, NULL read as empty, with its tax office.
const QString ZrodlaAdresow = QStringLiteral(
    "select coalesce(SYM_KRAJU, '') k, coalesce(WOJEWODZTWO, '') w, coalesce(POWIAT, '') p, "
    "coalesce(GMINA, '') g, coalesce(MIEJSCOWOSC, '') m, coalesce(KOD_POCZTOWY, '') kod, "
    "coalesce(POCZTA, '') po, ID_URZEDU_SKARBOWEGO us from ADRESY_FIRMY where TYP_ADRESU <> 'R' "
    "union all select coalesce(SYM_KRAJU, ''), coalesce(WOJEWODZTWO, ''), coalesce(POWIAT, ''), "
    "coalesce(GMINA, ''), coalesce(MIASTO, ''), coalesce(KOD_POCZTOWY, ''), coalesce(POCZTA, ''), "
    "ID_URZEDU_SKARBOWEGO from RV_ADRES_UDZIALOWCA "
    "union all select coalesce(SYM_KRAJU, ''), coalesce(WOJEWODZTWO, ''), coalesce(POWIAT, ''), "
    "coalesce(GMINA, ''), coalesce(MIEJSCOWOSC, ''), coalesce(KOD_POCZTOWY, ''), coalesce(POCZTA, ''), "
    "RV_ID_URZEDU_SKARBOWEGO from ADRESY_PRACOWNIKA "
    "union all select coalesce(SYM_KRAJU, ''), coalesce(WOJEWODZTWO, ''), coalesce(POWIAT, ''), "
    "coalesce(GMINA, ''), coalesce(MIASTO, ''), coalesce(KOD_POCZTOWY, ''), coalesce(POCZTA, ''), "
    "0 from RV_ADRES_BIURA");

qx::db::Result RV_AdresyTypowe(qx::db::Connection& c, const QVariantList&)
{
    // The documentation rows are copies of other addresses (their office
    // column is a link), so they are not sources.
    const QString sql = QStringLiteral(
        "insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, "
        "POCZTA, DoFiltra, IDUrzeduSkarbowego) "
        "select s.k, s.w, s.p, s.g, s.m, s.kod, s.po, 1, "
        "case when count(distinct nullif(s.us, 0)) = 1 then max(nullif(s.us, 0)) else 0 end "
        "from (") + ZrodlaAdresow + QStringLiteral(") s "
        "where (s.w <> '' or s.p <> '' or s.g <> '' or s.m <> '' or s.kod <> '' or s.po <> '') "
        "and not exists (select 1 from RV_ADRES_TYPOWY t where coalesce(t.SYM_KRAJU, '') = s.k "
        "and coalesce(t.WOJEWODZTWO, '') = s.w and coalesce(t.POWIAT, '') = s.p "
        "and coalesce(t.GMINA, '') = s.g and coalesce(t.MIEJSCOWOSC, '') = s.m "
        "and coalesce(t.KOD_POCZTOWY, '') = s.kod and coalesce(t.POCZTA, '') = s.po) "
        "group by s.k, s.w, s.p, s.g, s.m, s.kod, s.po");
    qx::db::Transaction t(c);
    qx::db::Result r = c.exec(sql, {}, 600);
    const int dodane = r.rowsAffected();
    t.commit();
    return qx::db::Result::fromRows({QStringLiteral("Dodano")}, {{dodane}});
}

} // namespace

int PoliczAdresyTypowe(TConnection& c, const CzesciAdresuTypowego& wzorzec, int limit)
{
    QVariantMap p;
    const QString warunek = Warunek(wzorzec, p);
    p.insert(QStringLiteral("ile"), limit);
    qx::db::Params params(p);
    params.bounded = true;
    qx::db::Result r = c.Execute(QStringLiteral("select count(*) from (select ID from RV_ADRES_TYPOWY where ")
                                     + warunek + QStringLiteral(" limit :ile) x"),
                                 params);
    return r.eof() ? 0 : r.value(0).toInt();
}

std::vector<AdresTypowy> ZnajdzAdresyTypowe(TConnection& c, const CzesciAdresuTypowego& wzorzec, int limit)
{
    QVariantMap p;
    const QString warunek = Warunek(wzorzec, p);
    p.insert(QStringLiteral("ile"), limit);
    qx::db::Params params(p);
    params.bounded = true;
    std::vector<AdresTypowy> wynik;
    for (qx::db::Result r = c.Execute(QStringLiteral("select ") + KolumnyAdresuTypowego
                                          + QStringLiteral(" from RV_ADRES_TYPOWY where ") + warunek
                                          + QStringLiteral(" limit :ile"),
                                      params);
         !r.eof(); r.next())
        wynik.push_back(Wiersz(r));
    return wynik;
}

AdresTypowy PobierzAdresTypowy(TConnection& c, qint64 id)
{
    qx::db::Result r = c.Execute(QStringLiteral("select ") + KolumnyAdresuTypowego
                                     + QStringLiteral(" from RV_ADRES_TYPOWY where ID = :id"),
                                 QVariantMap{{QStringLiteral("id"), id}});
    return r.eof() ? AdresTypowy{} : Wiersz(r);
}

void UstawAktywnoscAdresowTypowych(TConnection& c, const QList<qint64>& id, bool aktywne)
{
    if (id.isEmpty())
        return;
    // Whole numbers only reach the text.
    QStringList lista;
    for (qint64 i : id)
        lista << QString::number(i);
    c.Execute(QStringLiteral("update RV_ADRES_TYPOWY set DoFiltra = :f where ID in (") + lista.join(u',')
                  + u')',
              QVariantMap{{QStringLiteral("f"), aktywne ? 1 : 0}});
}

void registerTypicalAddressProcedures()
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_AdresyTypowe"), RV_AdresyTypowe);
}

} // namespace qx
