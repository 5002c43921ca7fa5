// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The checks and dates of the two dated VAT settings of a firm: the
// settlement method from a quarter (HistoriaMP, form 64) and the EU
// summary-return rhythm from a month (RV_D_VATUE, form 114). The checks run
// only when a row is added; an edited row is saved as it is.
namespace qx::vat {

// The first day of the quarter (1-4) of the year; in 2004 the second
// quarter starts on 1 May.
QDate PoczatekKwartaluVAT(int rok, int kwartal);
// The quarter (1-4) a start date is shown as; April 2004 belongs to the
// first.
int KwartalVAT(const QDate& data);

// The flags a method radio stores: "Miesięczne" 0/0, "Kwartalne" 0/1,
// "Kasowe (MP)" 1/1.
enum SposobRozliczeniaVAT { RozliczenieMiesieczne = 0, RozliczenieKwartalne = 1, RozliczenieKasowe = 2 };
int FlagaMP(int sposob);
int FlagaKwartalnyVAT(int sposob);

// A new method row of the firm from the date: refused (EMessOut) when a row
// has that date, or when the nearest earlier or later row has the same
// method. Errors of the reads reach the caller.
void SprawdzNowyWpisHistoriiMP(qx::db::Connection& c, int idFirmy, const QDate& od, int mp, int kwartalnyVat);

// A new rhythm row of the firm from the month: refused (EMessOut) when a row
// has that date.
void SprawdzNowyWpisRytmuVATUE(qx::db::Connection& c, int idFirmy, const QDate& od);

// "stycznia" ... "grudnia".
QString MiesiacWDopelniaczu(int miesiac);

} // namespace qx::vat
