// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/settlement/browsers.h"
#include "book/settlement/settlement.h"
#include "core/common/exact_sum.h"

namespace qx::book {

TWyborRozrachunkow WyborRozrachunkow;

// Has no where clause; FiltrWyboruRozrachunkow gives the bare condition to put after one.
QString ZrodloWyboruRozrachunkow()
{
    return QStringLiteral("select id,nr_dokumentu,data_wystawienia_faktury,kwota_zapisu,wartosc_netto,wartosc_vat,"
                          "wartosc,pozostalo,data_platnosci from rv_zapis z");
}

// Any kierunek other than 1 takes the purchase branch, and a rodzaj outside 1 to 3 adds no test,
// which leaves just the common conditions. The text holds :kontrahent and :typ_kontrahenta, which
// ParametryWyboruRozrachunkow fills.
QString FiltrWyboruRozrachunkow(int kierunek, int rodzaj)
{
    // A register whose wariant_vat7 is null falls in neither this set nor the purchase one, as
    // both comparisons are then unknown.
    const QString sprzedaz =
        QStringLiteral("id_rejestru_vat in (select id from rv_rejestr_vat where struktura <> 1 and wariant_vat7 = 1)");
    const QString zakup =
        QStringLiteral("id_rejestru_vat in (select id from rv_rejestr_vat where struktura <> 1 and wariant_vat7 <> 1)");
    // Each variant opens its own bracket after the "and", so its "or" alternatives can't loosen
    // the contractor and remainder conditions.
    QString test;
    if (kierunek == 1) {
        if (rodzaj == 1)
            test = QStringLiteral(" and (kolumna>0 and kolumna<10 or ") + sprzedaz + u')';
        else if (rodzaj == 2)
            test = QStringLiteral(" and (kolumna=1 or ") + sprzedaz + u')';
        else if (rodzaj == 3)
            test = QStringLiteral(" and (kolumna>0 or ") + sprzedaz + u')';
    } else {
        if (rodzaj == 1)
            test = QStringLiteral(" and (kolumna>=10 or ") + zakup + QStringLiteral(" or RV_GetBit(STATUS,6) = 1)");
        else if (rodzaj == 2)
            test = QStringLiteral(" and (kolumna=2 or ") + zakup + u')';
        else if (rodzaj == 3)
            test = QStringLiteral(" and (") + zakup + u')';
    }
    return QStringLiteral("COALESCE(nie_rozliczaj, 0) = 0 and pozostalo>0 and id_kontrahenta = :kontrahent and "
                          "Typ_Kontrahenta = :typ_kontrahenta")
           + test;
}

void ParametryWyboruRozrachunkow(QVariantMap& p, int kontrahent, const QString& typKontrahenta)
{
    p.insert(QStringLiteral("kontrahent"), kontrahent);
    p.insert(QStringLiteral("typ_kontrahenta"), typKontrahenta);
}

Currency PozostaloWyboru(qx::db::Connection& c, Currency kwota, const QList<int>& zaznaczone)
{
    // The extra -10 keeps the list from being empty when nothing is marked, since "in ()" is not
    // valid in PostgreSQL. An id marked twice still counts once.
    QList<int> id{-10};
    id << zaznaczone;
    auto r = c.exec(QStringLiteral("select cast(COALESCE(sum(pozostalo), 0) as bigint) from rv_zapis where ID in (") + ListaSQL(id)
                    + u')');
    // The result goes below zero when the marked entries exceed the amount: 100.00 with 70.00 and
    // 50.00 marked gives -20.00.
    return kwota - Currency::fromRaw(r.eof() ? 0 : r.value(0).toLongLong());
}

QString ZrodloListyRozliczen()
{
    return QStringLiteral("select * from RV_V_ROZRACHUNKI Z");
}

QString FiltrGlownyListyRozliczen()
{
    // The "not in" test would drop a null register, but the view turns null into 0, so entries
    // without a register stay listed.
    return QStringLiteral("id_firmy = :firma and id_rejestru_vat not in (select id from rv_rejestr_vat where "
                          "struktura = 1)");
}

Currency SumaWartosciListy(qx::db::Connection& c, const QString& sql, const qx::db::Params& p)
{
    // The given query must expose a column named wartosc. The sum comes back as two columns, which
    // SumaZCzesci joins into one amount.
    const QString suma = SumaSQL(QStringLiteral("s.wartosc"), c.engine() == qx::db::Engine::SQLite);
    auto r = c.exec(QStringLiteral("select ") + suma + QStringLiteral(" from (") + sql + QStringLiteral(") s"), p);
    return r.eof() ? Currency() : SumaZCzesci(r.value(0), r.value(1));
}

QString SQLDoWydruku(const QString& sql)
{
    QString s = sql;
    // Matches this exact text, case included, and leaves other queries as they are. A second run
    // changes nothing, since the prefixed text no longer matches.
    return s.replace(QStringLiteral("typ_kontrahenta = 'k' and id_kontrahenta"),
                     QStringLiteral("typ_kontrahenta = 'k' and rv_zapis.id_kontrahenta"));
}

QString WarunekKontrahentowWydruku(const QList<int>& kontrahenci)
{
    // An empty list means no restriction, not an empty printout. The condition relies on the alias
    // Z from ZrodloListyRozliczen.
    if (kontrahenci.isEmpty())
        return {};
    return QStringLiteral(" and Z.ID_KONTRAHENTA in (") + ListaSQL(kontrahenci) + u')';
}

} // namespace qx::book
