// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly summings of a VAT register: purchases (input VAT), sales and
// the VAT due of the registers of acquisitions taxed by the buyer
// (variants 4 and 5). No widgets: the summing dialog appends the lines to
// the results window.
#include "book_browse/summing/report_lines.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

namespace qx::book_browse {

// What the dialog gives a register summing.
struct ZadanieSumowaniaVAT {
    int IdFirmy = 0;
    QString NazwaFirmy;
    int IdRejestru = 0;
    QString NazwaRejestru;
    int WariantVat7 = 0;
    QDate Od;
    QDate Do;                 // both days included
    bool Bufor = false;       // "niezaksięgowane (w buforze)"
    bool MetodaKasowa = false;   // the firm's cash method in the working month
};

// A report procedure's call with its bound values.
struct WywolanieSumowania {
    QString Sql;
    QVariantList Argumenty;
};

// Purchases: a range starting before 1 January 2014 by RV_RP_RejestrZakupu
// (signed firm, start, end, register), from then by RV_VAT_RejestrRaport
// (signed register, no mode, start, end, 2); only the start date decides.
WywolanieSumowania WywolanieRejestruZakupu(const ZadanieSumowaniaVAT& z);
// Sales: RV_RP_RejestrSprzedazy (signed firm, start, end, register, cash
// method 0/1) for every range.
WywolanieSumowania WywolanieRejestruSprzedazy(const ZadanieSumowaniaVAT& z);

// The reports: heading, the rows of the procedure's fourth set by their
// layout codes (LinieWiersza) in print order, the closing note. A database
// error, or a result without one of the columns read, throws DbError.
QList<LiniaRaportu> SumujRejestrZakupu(qx::db::Connection& c, const ZadanieSumowaniaVAT& z);
QList<LiniaRaportu> SumujRejestrSprzedazy(qx::db::Connection& c, const ZadanieSumowaniaVAT& z);

// VAT due of a variant 4 or 5 register: one aggregate over the register's
// entries with a tax point in the range by TYP_VAT (5 intra-community
// acquisition, 6 import of services, 9 import of goods under art. 33a, 7
// deliveries taxed by the buyer). Variant 4 shows kind 5 only; variant 5
// all four (kind 9 only for a range ending on 1 December 2008 or later) and
// their total, which always holds kind 9.
QList<LiniaRaportu> SumujVATNalezny(qx::db::Connection& c, const ZadanieSumowaniaVAT& z);

} // namespace qx::book_browse
