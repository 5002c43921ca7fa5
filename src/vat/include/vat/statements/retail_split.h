// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "vat/summing/summing_layout.h"
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

// "Księgowanie detalu": the gross amount of undocumented retail sales split
// by the VAT structure of the period's purchases of goods. Whole grosze
// throughout (no floating point): a share's fraction of a grosz below 0.51
// drops, from 0.51 it rounds up, for negative amounts alike (a floor).
namespace qx::vat {

// Rate groups 0-6: 23/22 %, 12 %, 8/7 %, 5/3 %, 0 %, ZW, NP.
inline constexpr int LiczbaGrupDetalu = 7;

struct TZakupyDetalu {
    std::array<Currency, LiczbaGrupDetalu> Netto{};
    std::array<Currency, LiczbaGrupDetalu> Vat{};   // groups 4-6 stay 0
};

struct TPodzialDetalu {
    std::array<Currency, LiczbaGrupDetalu> Brutto{};
    std::array<Currency, LiczbaGrupDetalu> Netto{};
    // The purchase share of each group × 100 in millionths (6 decimals),
    // rounded half away from zero.
    std::array<qint64, LiczbaGrupDetalu> UdzialProcent{};
    Currency Vat(int grupa) const { return Brutto[grupa] - Netto[grupa]; }
};

// The purchases' period: the quarter of the working month for a firm that
// settles VAT quarterly, else the month; both ends included.
struct TOkresDetalu {
    QDate Od;
    QDate Do;
    bool Kwartalny = false;
};
TOkresDetalu OkresDetalu(const QDate& miesiacRoboczy, bool kwartalny);

// The firm's registers carried to the book as goods only, and its manual
// registers marked "Obliczanie struktury zakupów".
QList<int> RejestryStrukturyZakupow(qx::db::Connection& c, int idFirmy);

// The refusal when there is none, by the firm's kind of records.
QString KomunikatBrakuRejestruStruktury(bool ryczalt);

// The sums of the firm's entries with VAT (not the buffer) in the period:
// from the book, column 10 by booking date; from the registers given, by
// the invoice receipt date.
TZakupyDetalu CzytajZakupyDetalu(qx::db::Connection& c, int idFirmy, bool zKsiegi, const QList<int>& rejestry,
                                 const TOkresDetalu& okres);

// The split of the gross amount; od2011 chooses the divisors 1.23/1.08/1.05
// instead of 1.22/1.07/1.03.
TPodzialDetalu PodzielDetal(Currency kwota, const TZakupyDetalu& zakupy, bool od2011);

// The group's label as the result shows it (" 8 %", "ZW  ", ...).
QString EtykietaGrupyDetalu(int grupa, bool od2011);

// The result text, line by line (bold where marked), for the firm's full
// name, the working month and the period.
QList<LiniaWydruku> WynikDetalu(const QString& nazwaFirmy, const QDate& miesiacRoboczy, const TOkresDetalu& okres,
                                const TZakupyDetalu& zakupy, const TPodzialDetalu& podzial);

// "Sprzedaż nieudokumentowana za maj 2011".
QString OpisDetalu(const QDate& miesiacRoboczy);

} // namespace qx::vat

namespace qx::vat {

// What "Zaksięguj" hands the book-entry form: the split by group, the
// booking date (the working month's last day) and the description.
struct TKsiegowanieDetalu {
    TPodzialDetalu Podzial;
    bool Od2011 = true;
    QDate DataKsiegowania;
    QString Opis;
};
TKsiegowanieDetalu KsiegowanieDetalu(const TPodzialDetalu& podzial, const QDate& miesiacRoboczy);

// What the book lends the retail split: the book links the VAT registers,
// not the other way round, so its registration installs it. Unset, the
// booking says the function is not yet available.
struct TUslugiKsiegiDetalu {
    // Opens the new book entry prefilled with the split (the user saves or
    // cancels it there).
    std::function<void(const TKsiegowanieDetalu&)> Zaksieguj;
};
TUslugiKsiegiDetalu& UslugiKsiegiDetalu();

} // namespace qx::vat
