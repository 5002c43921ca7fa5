// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/owner_record.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QMap>

namespace qx::owners {

namespace {

using qx::db::Params;

const QDate DataZerowa(1899, 12, 30);

// The latest inventory of each firm up to the date (ties on the date all
// count), with the owner's share rows above 0.
const char* const UdzialyWOstatnichRemanentach =
    "FROM RV_UDZIALY s JOIN RV_REMANENT r ON r.ID = s.ID_REMANENTU "
    "WHERE s.ID_UDZIALOWCA = ? AND s.PROCENT > 0 AND r.DATA <= ? "
    "AND r.DATA = (SELECT MAX(p.DATA) FROM RV_REMANENT p WHERE p.ID_FIRMY = r.ID_FIRMY AND p.DATA <= ?)";

int liczbaZWiersza(qx::db::Result r)
{
    return r.eof() ? 0 : r.value(0).toInt();
}

int kolumnaHistorii(qx::db::Connection& c, const char* kolumna, int idUdzialowca, int rok)
{
    return KolumnaHistoriiUdzialowca(c, kolumna, idUdzialowca, rok).value_or(0);
}

Currency procent(const QVariant& v)
{
    const auto p = Currency::parse(v.toString());
    return p ? *p : Currency();
}

} // namespace

bool JestUdzialowcem(const QVariant& idSzefa)
{
    return idSzefa.isNull() || idSzefa.toInt() == 0;
}

bool JestMezczyzna(const QVariant& plec)
{
    return plec.isNull() || plec.toString().trimmed().isEmpty() || plec.toInt() == 1;
}

bool JestWykreslony(const QVariant& dataWykreslenia)
{
    const QDate d = dataWykreslenia.toDate();
    return d.isValid() && d != DataZerowa;
}

int PoliczFirmyUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data, int idFirmy)
{
    return liczbaZWiersza(c.exec(QStringLiteral("SELECT COUNT(*) ") + QLatin1String(UdzialyWOstatnichRemanentach)
                                     + QStringLiteral(" AND (? = 0 OR r.ID_FIRMY = ?)"),
                                 Params(QVariantList{idUdzialowca, data, data, idFirmy, idFirmy})));
}

QList<TFirmaUdzialowca> FirmyUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data)
{
    QList<TFirmaUdzialowca> firmy;
    auto r = c.exec(QStringLiteral("SELECT f.ID_FIRMY, f.NAZWA FROM FIRMA f WHERE f.ID_FIRMY IN (SELECT r.ID_FIRMY ")
                        + QLatin1String(UdzialyWOstatnichRemanentach) + QStringLiteral(") ORDER BY f.ID_FIRMY"),
                    Params(QVariantList{idUdzialowca, data, data}));
    for (; !r.eof(); r.next())
        firmy.append({r.value(0).toInt(), r.value(1).toString()});
    return firmy;
}

TFirmaUdzialowca PobierzFirmeUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data)
{
    const QList<TFirmaUdzialowca> firmy = FirmyUdzialowca(c, idUdzialowca, data);
    return firmy.isEmpty() ? TFirmaUdzialowca{} : firmy.first();
}

bool IdHistoriiUdzialowca(qx::db::Connection& c, int idUdzialowca, int rok)
{
    return JestHistoriaUdzialowcaWRoku(c, idUdzialowca, rok);
}

int RV_U_sposob_rozliczania_podatku(qx::db::Connection& c, int idUdzialowca, int rok)
{
    return kolumnaHistorii(c, "Sposob_rozliczania_podatku", idUdzialowca, rok);
}

int RV_U_LINIOWY_PD(qx::db::Connection& c, int idUdzialowca, int rok)
{
    return kolumnaHistorii(c, "liniowy_PD", idUdzialowca, rok);
}

int RV_U_PIT_KWARTALNY(qx::db::Connection& c, int idUdzialowca, int rok)
{
    return kolumnaHistorii(c, "PIT_kwartalny", idUdzialowca, rok);
}

bool CzySamRozliczaZdrowotne(qx::db::Connection& c, int idUdzialowca)
{
    return !c.exec(QStringLiteral("SELECT ID FROM RV_PLATNIK_ZDROWOTNEGO WHERE ID_UDZIALOWCA = ? AND ID_FIRMY = 0 LIMIT 1"),
                   Params(QVariantList{idUdzialowca}))
                .eof();
}

int IleNajmowUdzialowca(qx::db::Connection& c, int idUdzialowca, const QDate& data)
{
    int ile = 0;
    for (const TFirmaUdzialowca& f : FirmyUdzialowca(c, idUdzialowca, data))
        if (RodzajEwidencjiWRoku(c, f.Id, data.year()) == 2)
            ++ile;
    return ile;
}

QList<TOkresDzialalnosci> DzialalnosciZDatami(qx::db::Connection& c, int idUdzialowca, int rodzaj, const QDate& data)
{
    QList<TOkresDzialalnosci> wynik;
    QList<int> firmy;
    // A share carried by an inventory of an earlier year counts too: the
    // latest inventory on or before the date is the one that holds.
    const QDate poczatekRoku(data.year(), 1, 1);
    auto f = c.exec(QStringLiteral("SELECT DISTINCT r.ID_FIRMY FROM RV_UDZIALY s JOIN RV_REMANENT r ON r.ID = s.ID_REMANENTU "
                                   "WHERE s.ID_UDZIALOWCA = ? AND s.PROCENT > 0 AND r.DATA <= ? "
                                   "ORDER BY r.ID_FIRMY"),
                    Params(QVariantList{idUdzialowca, data}));
    for (; !f.eof(); f.next())
        firmy << f.value(0).toInt();
    for (int idFirmy : firmy) {
        if (RodzajEwidencjiWRoku(c, idFirmy, data.year()) != rodzaj)
            continue;
        QMap<int, Currency> udzialy;
        auto u = c.exec(QStringLiteral("SELECT s.ID_REMANENTU, s.PROCENT FROM RV_UDZIALY s "
                                       "JOIN RV_REMANENT r ON r.ID = s.ID_REMANENTU "
                                       "WHERE r.ID_FIRMY = ? AND s.ID_UDZIALOWCA = ? AND s.PROCENT > 0"),
                        Params(QVariantList{idFirmy, idUdzialowca}));
        for (; !u.eof(); u.next())
            udzialy[u.value(0).toInt()] += procent(u.value(1));
        struct Remanent {
            QDate Data;
            int Id;
        };
        QList<Remanent> remanenty;
        auto r = c.exec(QStringLiteral("SELECT ID, DATA FROM RV_REMANENT WHERE ID_FIRMY = ? AND DATA <= ? "
                                       "ORDER BY DATA, ID"),
                        Params(QVariantList{idFirmy, data}));
        for (; !r.eof(); r.next())
            remanenty.append({r.value(1).toDate(), r.value(0).toInt()});
        qsizetype ostatni = remanenty.size() - 1;
        while (ostatni >= 0 && !udzialy.contains(remanenty[ostatni].Id))
            --ostatni;
        if (ostatni < 0)
            continue;
        qsizetype pierwszy = ostatni;
        while (pierwszy > 0 && udzialy.contains(remanenty[pierwszy - 1].Id))
            --pierwszy;
        TOkresDzialalnosci o;
        o.IdFirmy = idFirmy;
        o.Od = remanenty[pierwszy].Data;
        o.Procent = udzialy.value(remanenty[ostatni].Id);
        if (ostatni + 1 < remanenty.size()) {
            o.Do = remanenty[ostatni + 1].Data.addDays(-1);
        } else {
            auto k = c.exec(QStringLiteral("SELECT RV_DATA_ZAK_DZIAL FROM FIRMA WHERE ID_FIRMY = ?"),
                            Params(QVariantList{idFirmy}));
            const QDate koniec = k.eof() ? QDate() : k.value(0).toDate();
            o.Do = koniec.isValid() && koniec != DataZerowa ? koniec : QDate(2200, 1, 1);
        }
        // A run that ended before the year is no activity in it.
        if (o.Do < poczatekRoku)
            continue;
        wynik << o;
    }
    return wynik;
}

} // namespace qx::owners
