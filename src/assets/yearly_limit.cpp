// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/yearly_limit.h"
#include "assets/records.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"

namespace qx::assets {

using qx::db::Params;

namespace {

// Works out how much of the yearly write-off limit is left for a firm and how much of it one asset
// can use. ObliczLimitRoczny reads the limit, subtracts the firm's write-offs of the year and caps
// the result by the asset's acceptance value. That value travels through the shared WartosciST()
// record, which is filled here only when no date was passed; otherwise the record must already
// hold the value of this asset.
const Currency grosz = Currency::fromGrosze(1);

// The sign is flipped, so a stored total of -1200 comes back as 1200 and can be subtracted from a
// limit.
Currency suma(qx::db::Connection& c, const QString& sql, const QVariantList& p)
{
    auto r = c.exec(sql, Params(p));
    return r.eof() ? Currency() : -Currency::fromStored(r.value(0));
}

} // namespace

LimitRoczny ObliczLimitRoczny(qx::db::Connection& c, int idSrodka, QDate data, int idFirmy, Currency poprzednieL)
{
    if (!DataUstawiona(data)) {
        auto r = c.exec(QStringLiteral("SELECT DATA_WPROWADZENIA, WARTOSC_PRZYJECIA FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                        Params(QVariantList{idSrodka}));
        if (!r.eof()) {
            data = r.value(0).toDate();
            WartosciST().WartoscPrzyjeciaST = Currency::fromStored(r.value(1));
        }
    }
    LimitRoczny l;
    l.L = poprzednieL;
    const int rok = data.isValid() ? data.year() : 0;
    {
        // The newest row not later than the year applies, so a year without its own row inherits
        // the last earlier limit. With no such row poprzednieL stays in force.
        auto r = c.exec(QStringLiteral("SELECT AMORTYZACJA50KE FROM RV_ST_WARTOSC WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                        Params(QVariantList{rok}));
        if (!r.eof())
            l.L = Zaokraglij(Currency::fromStored(r.value(0)), grosz);
    }
    // Limit write-offs: methods 3 and 4, instalments, planned ones and kind 13.
    const QString odpisy = QStringLiteral(" AND ID_METODY_AMORTYZACJI IN (3, 4) AND RODZAJ IN (3, 4, 6, 13)");
    l.U = suma(c,
               QStringLiteral("SELECT SUM(WARTOSC_OPERACJI) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI >= ?")
                   + odpisy,
               {idSrodka, QDate(2007, 1, 1)});
    const Currency s = suma(c,
                            QStringLiteral("SELECT SUM(WARTOSC_OPERACJI) FROM RV_ST_OPERACJA WHERE ID_SRODKA IN (SELECT ID"
                                           " FROM RV_SRODEK_TRWALY WHERE SPOSOB_AMORTYZACJI IN (3, 4) AND"
                                           " DATA_WPROWADZENIA >= ? AND ID_FIRMY = ?) AND DATA_OPERACJI >= ?"
                                           " AND DATA_OPERACJI < ?")
                                + odpisy,
                            {QDate(2007, 1, 1), idFirmy, QDate(rok, 1, 1), QDate(rok + 1, 1, 1)});
    // With L = 50000, s = 30000 and U = 10000, R is 20000, O is 20000 and R + U is 30000. An
    // acceptance value of 25000 then caps M at 25000.
    l.R = Zaokraglij(l.L - Zaokraglij(s, grosz), grosz);
    l.O = s - l.U;
    const Currency przyjecie = WartosciST().WartoscPrzyjeciaST;
    l.M = Zaokraglij(l.R + l.U >= przyjecie ? przyjecie : l.R + l.U, grosz);
    l.BrakOdpisu = CzyBrakOdpisuJednorazowego(c, idSrodka);
    return l;
}

bool CzyBrakOdpisuJednorazowego(qx::db::Connection& c, int idSrodka)
{
    return c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = 13"),
                  Params(QVariantList{idSrodka}))
               .value(0)
               .toInt()
           == 0;
}

Currency PozostaloPoKwocie(const LimitRoczny& l, Currency kwota)
{
    // O leaves out the asset's own write-offs, so kwota replaces them instead of adding to them:
    // 50000 - (15000 + 20000) leaves 15000.
    return Zaokraglij(l.L - (kwota + l.O), grosz);
}

QString TytulLimituAmortyzacji(int rok, Currency limit)
{
    return (rok == 2009 || rok == 2010 ? QStringLiteral("Limit amortyzacji 100 000 € (")
                                       : QStringLiteral("Limit amortyzacji 50 000 € ("))
           + FormatujKwote(limit, 2) + QStringLiteral(" zł)");
}

} // namespace qx::assets
