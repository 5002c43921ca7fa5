// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

// One invoice of a sales-invoice statement (a row of RV_FAKTURY, edit form
// type 77) without widgets: the lump-sum income kinds, the checks of its
// number and the statements that write it.
namespace qx::vat {

inline constexpr int TypFakturyZestawienia = 77;
// The numbering kind of statement invoices (templates PF_AUTO, PF_SZABLON).
inline constexpr int RodzajNumeracjiFakturZestawienia = -8;

// Records kinds of the firm.
inline constexpr int EwidencjaKsiega = 1;
inline constexpr int EwidencjaRyczalt = 3;

// The income-kind combo: the book firm's single item, and "Wiele stawek".
QString PozycjaKolumnyKsiegi();   // "7   - sprzedaż towarów i usług"
QString PozycjaWieluStawek();     // "Wiele stawek"
inline constexpr int IndeksWieluStawek = 6;

// The seven items for a firm not keeping the book: the six kinds with the
// firm's rates ("%5.2f"), then "Wiele stawek".
QStringList RodzajePrzychodu(const std::array<double, 6>& stawki);

// The six lump-sum columns of RV_FAKTURY in the kinds' order.
const std::array<const char*, 6>& KolumnyRyczaltu();

// The kind a stored split selects: the index of its only non-zero amount,
// else (none or several) IndeksWieluStawek.
int RodzajPrzychoduZKwot(const std::array<Currency, 6>& kwoty);

// Both amounts "### ##0.00".
QString KomunikatRozdzialuRyczaltu(Currency doRozksiegowania, Currency suma);

inline constexpr const char* KomunikatBrakuNumeruFaktury = "Wpisz numer faktury VAT!";

// True when no other invoice of a posted statement of the firm booked in
// the year of `data`, and no sale entry of the firm of that year, carries
// the number; a failing query reads as free too. Run it on the statement's
// connection so that its own new invoices count.
bool NumerFakturyWolny(qx::db::Connection& c, int idFaktury, const QString& numer, const QDate& data, int idFirmy);

// The statements of the form; the insert returns the new id. Named
// parameters after the columns (":N23", ":Uslugi", ...).
QString InsertFakturyZestawienia();
QString UpdateFakturyZestawienia();

// The per-rate pairs the form writes, in its order (N5/V5 as loaded).
const QStringList& KolumnyKwotFaktury();

} // namespace qx::vat
