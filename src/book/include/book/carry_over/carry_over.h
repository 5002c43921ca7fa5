// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QString>
#include <QVariantList>
#include <array>
#include <vector>

namespace qx::db {
class Connection;
}

// The monthly carry-over totals of the months before a firm's records came
// into the program: one RV_ZAPIS row per firm, month and side, both numbers
// 0, RENUMERUJ 0, STATUS bit 5, dated the month's last day, the amounts in
// WARTOSC_KOLUMNY1... with their columns in the book's older numbers.
namespace qx::book {

// Kinds of records.
enum RodzajPrzeniesienia { PrzeniesienieKsiegi = 1, PrzeniesienieNajmu = 2, PrzeniesienieRyczaltu = 3 };

// The amounts of one month as the firm card's frame shows them: the book's
// columns 7, 8, 10, 11, 12, 13 (the rental's revenue in Kol7, its expense in
// Kol8), the lump sum's six rates.
struct KwotyMiesiaca {
    Currency Kol7, Kol8, Kol10, Kol11, Kol12, Kol13;
    std::array<Currency, 6> Stawki{};
    friend bool operator==(const KwotyMiesiaca&, const KwotyMiesiaca&) = default;
};

// Reads the month's rows (a missing row gives zeros); every read but the
// book's revenue side requires status bit 5. Errors reach the caller.
KwotyMiesiaca WczytajPrzeniesienie(qx::db::Connection& c, int rok, int miesiac, int rodzaj, int idFirmy);

// One procedure call of a month's save, in the order of the procedure's
// arguments: firm, year, month, [side,] amounts..., empty flag.
struct WywolaniePrzeniesienia {
    QString Procedura;
    int Strona = 0;                  // 0 for the lump sum (one side)
    std::vector<Currency> Kwoty;
    bool Pusty = false;              // every amount 0 or the month not editable
    friend bool operator==(const WywolaniePrzeniesienia&, const WywolaniePrzeniesienia&) = default;
};

// The month's calls: the revenue side, then the costs (none for the lump
// sum); nothing for a kind outside 1-3.
std::vector<WywolaniePrzeniesienia> WywolaniaPrzeniesienia(int rodzaj, const KwotyMiesiaca& k, bool dostepny);

// Runs the calls on the connection (the firm card's command, inside its
// transaction).
void ZapiszPrzeniesienie(qx::db::Connection& c, int rok, int miesiac, int idFirmy,
                         const std::vector<WywolaniePrzeniesienia>& wywolania);

// The procedures, called by name: RV_X_PRZENIESIENIE firm, year, month, side,
// four amounts, empty; RV_N_PRZENIESIENIE firm, year, month, side, amount,
// empty; RV_R_PRZENIESIENIE firm, year, month, six amounts, empty. Amounts
// are decimal texts ("12.50") or numbers, rounded to the grosz.
qx::db::Result RV_X_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_N_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_R_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::book
