// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <optional>

namespace qx::db {
class Connection;
}

// The depreciation plan of one asset (art. 22a-22k of the PIT act), computed
// without the database from what the database holds, and the procedures
// over it. Amounts are exact; each instalment is rounded to the grosz once.
namespace qx::assets {

struct OperacjaPlanu {
    int Id = 0;
    QDate Data;
    int Rodzaj = 0;
    Currency Wartosc;   // signed as stored
};

struct StawkaPlanu {
    QDate OdDnia;
    Currency Stawka;    // per cent
    Currency Mnoznik;
};

struct ParametrPlanu {
    QDate DataOd;       // invalid or the zero date: from the beginning
    int Typ = 0;        // 1 linear, 2 degressive, 3 preferential
    Currency Wspolczynnik;
};

struct DanePlanu {
    QDate DataPrzyjecia;
    int Sposob = 1;
    int Status = 1;
    QDate DataZbycia;
    int Sezony = 4095;
    int OkresOdpisu = 1;       // 1 monthly, 2 quarterly, 3 yearly (0 as 1)
    bool SezonowoRocznego = true;
    QList<OperacjaPlanu> Operacje;   // planned rows from the start month are left out
    QList<StawkaPlanu> Stawki;
    QList<ParametrPlanu> Parametry;
    QDate PoczatekPlanu;       // first day of the start month; invalid: from the beginning
    std::optional<Currency> KwotaWLimicie;
};

struct RataPlanu {
    QDate Data;          // the month's last day
    Currency Kwota;      // positive; stored negated
    int Metoda = 1;      // ID_METODY_AMORTYZACJI
};

struct WynikPlanu {
    QList<RataPlanu> Raty;
    int Kod = 0;         // 0 done, -1 stopped at an instalment below one grosz
};

// The plan. The first instalment below one grosz throws
// qx::db::DbError whose text holds "MALA_RATA".
WynikPlanu ObliczPlanAmortyzacji(const DanePlanu& d);

// The database side: RV_STGenerujPlanAmortyzacyjny (asset, start date,
// [limit amount in grosze, 1]) on the caller's connection.
WynikPlanu GenerujPlanAmortyzacyjny(qx::db::Connection& c, int idSrodka, const QDate& poczatek,
                                    std::optional<Currency> kwotaWLimicie);

// Default coefficients: 1.0 linear, 2.0 degressive, 1.0 preferential.
Currency DomyslnyWspolczynnik(int typ);
// The parameter types a method needs: (1), (1,2), (1,3), (1,2,3), none.
QList<int> TypyParametrowMetody(int sposob);

} // namespace qx::assets
