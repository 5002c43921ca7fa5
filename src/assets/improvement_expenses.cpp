// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/improvement_expenses.h"
#include "assets/asset_procedures.h"
#include "assets/records.h"
#include "core/common/formatter.h"
#include "core/status/status.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace qx::assets {

using qx::db::Params;

Currency PrzeniesWydatkiDoOperacji(qx::db::Connection& c, int idSrodka, int rok, Currency prog, bool przenies)
{
    const QDate od(rok, 1, 1), do_(rok, 12, 31);
    Currency suma;
    QDate ostatni;
    {
        auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0), MAX(DATA_WYDATKU) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ?"
                                       " AND DATA_WYDATKU >= ? AND DATA_WYDATKU <= ? AND COALESCE(ID_GRUPY_OPERACJI, 0) = 0"),
                        Params(QVariantList{idSrodka, od, do_}));
        suma = Currency::fromStored(r.value(0));
        ostatni = r.value(1).toDate();
    }
    if (suma <= prog)
        return {};
    if (!przenies)
        return suma;
    qx::db::Transaction t(c);
    const int grupa = c.exec(QStringLiteral("SELECT MAX(g) FROM (SELECT COALESCE(MAX(ID_GRUPY_OPERACJI), 0) AS g FROM"
                                            " RV_ST_OPERACJA WHERE ID_SRODKA = ? UNION ALL SELECT"
                                            " COALESCE(MAX(ID_GRUPY_OPERACJI), 0) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ?) x"),
                             Params(QVariantList{idSrodka, idSrodka}))
                          .value(0)
                          .toInt()
                      + 1;
    c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, OPIS,"
                          " ID_GRUPY_OPERACJI, ID_ZAPISU_ZWERYFIKOWANE) VALUES (?, ?, 2, ?, ?, ?, 1)"),
           Params(QVariantList{idSrodka, ostatni, qlonglong(suma.raw()),
                               QStringLiteral("Ulepszenie z wydatków roku ") + QString::number(rok), grupa}));
    c.exec(QStringLiteral("UPDATE RV_ST_WYDATEK SET ID_GRUPY_OPERACJI = ? WHERE ID_SRODKA = ? AND DATA_WYDATKU >= ?"
                          " AND DATA_WYDATKU <= ? AND COALESCE(ID_GRUPY_OPERACJI, 0) = 0"),
           Params(QVariantList{grupa, idSrodka, od, do_}));
    RV_UstawStatusObiektu(c, {31, idSrodka, 1});
    ObliczWartosciST(c, idSrodka);
    t.commit();
    return suma;
}

Currency ProgWydatkow(qx::db::Connection& c, int rok)
{
    auto r = c.exec(QStringLiteral("SELECT WARTOSC FROM RV_ST_WARTOSC WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                    Params(QVariantList{rok}));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

bool CzySaRatyOdDaty(qx::db::Connection& c, int idSrodka, const QDate& data)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (3, 12, 13)"
                                   " AND DATA_OPERACJI >= ?"),
                    Params(QVariantList{idSrodka, data}));
    return !r.eof() && r.value(0).toLongLong() > 0;
}

BladKwoty SprawdzKwoteNiepodlegajaca(Currency kwota, const QDate& data, const QDate& przyjecie, const QDate& skreslenie,
                                     const QString& czego)
{
    if (kwota <= Currency())
        return {PoleKwoty::Kwota, QStringLiteral("Wpisz kwotę wydatku większą od zera")};
    if (przyjecie.isValid() && data < przyjecie)
        return {PoleKwoty::Data, QStringLiteral("Data ") + czego
                                     + QStringLiteral(" nie może być wcześniejsza niż data przyjęcia do użytkowania ( ")
                                     + FormatujDate(przyjecie, u"dd MMMM yyyy") + QStringLiteral(" )")};
    if (DataUstawiona(skreslenie) && data > skreslenie)
        return {PoleKwoty::Data, QStringLiteral("Data ") + czego + QStringLiteral(" nie może być późniejsza niż data likwidacji ( ")
                                     + FormatujDate(skreslenie, u"dd MMMM yyyy") + QStringLiteral(" )")};
    return {};
}

void registerImprovementProcedures()
{
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("RV_STPrzeniesWydatkiDoOperacji"), [](qx::db::Connection& c, const QVariantList& a) {
            const Currency prog = Currency::parse(a.value(2).toString()).value_or(Currency());
            const Currency s = PrzeniesWydatkiDoOperacji(c, a.value(0).toInt(), a.value(1).toInt(), prog,
                                                         a.value(3).toInt() == 1);
            return qx::db::Result::fromRows({QStringLiteral("SUMA")}, {{qlonglong(s.raw())}});
        });
}

} // namespace qx::assets
