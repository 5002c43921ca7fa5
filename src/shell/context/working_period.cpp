// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/working_period.h"

#include "core/common/calendar.h"
#include "core/session/session_records.h"

namespace qx {

// Holds the working period and the rates as globals, and sets the period together with the
// Aktualny variables that repeat it, so both change in one call.
TOkresRoboczy OkresRoboczy;
std::array<double, 6> StawkiRyczaltu{};

void UstawOkresRoboczy(const QDate& dzien)
{
    // Starts empty, so an invalid date clears the period and its copies. A day such as 2011-03-17
    // gives 1 March, 31 March and 1 January 2011.
    TOkresRoboczy o;
    if (dzien.isValid()) {
        o.Data = PierwszyDzienMiesiaca(dzien);
        o.Miesiac = std::uint16_t(o.Data.month());
        o.Rok = std::uint16_t(o.Data.year());
        o.KoniecMiesiaca = OstatniDzienMiesiaca(o.Data);
        o.PoczatekRoku = QDate(o.Rok, 1, 1);
    }
    OkresRoboczy = o;
    AktualnyMiesiac = o.Data;
    AktualnyMiesiacNr = o.Miesiac;
    AktualnyRok = o.Rok;
    AktualnyKoniecMiesiaca = o.KoniecMiesiaca;
}

} // namespace qx
