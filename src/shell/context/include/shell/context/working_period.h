// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <array>
#include <cstdint>

// The program-wide working period and lump-sum rates of the current firm or
// owner. Written by the firm and owner loaders and by the main window's month
// commands; everything else only reads them.
namespace qx {

struct TOkresRoboczy {
    QDate Data;                 // first day of the working month
    std::uint16_t Miesiac = 0;  // 1..12
    std::uint16_t Rok = 0;
    QDate KoniecMiesiaca;       // last day of the working month
    QDate PoczatekRoku;         // 1 January of the working year
};

extern TOkresRoboczy OkresRoboczy;

// Sets the period from any day of a month (the first day is kept) and
// mirrors it into the session's working-month values (AktualnyMiesiac,
// AktualnyRok, ...) that the older services read. An invalid date clears
// both.
void UstawOkresRoboczy(const QDate& dzien);

// The six lump-sum rates in percent (Stawka1..Stawka6 of RV_Stawka_Ryczaltu)
// of the current context; one set for the session.
extern std::array<double, 6> StawkiRyczaltu;

} // namespace qx
