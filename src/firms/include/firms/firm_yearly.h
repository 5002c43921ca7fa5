// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <QStringList>

// The yearly cards: the kind of records a firm keeps from a year on
// (RV_HISTORIA_DZIALALNOSCI, type 131) and how an owner settles income tax
// from a year on (RV_HISTORIA_UDZIALOWCA, type 132). One row per firm or
// owner and year, whether a row is added or moved to another year.
namespace qx::firms {

constexpr int TypRodzajuEwidencji = 131;
constexpr int TypSposobuOpodatkowania = 132;
constexpr int PierwszyRokKarty = 2000;
constexpr int OstatniRokKarty = 2100;

// "Księga przychodów i rozchodów", "Najem", "Ryczałt".
const QStringList& RodzajeEwidencji();

// The refusal of the kind-of-records card's year, or empty: a year out of
// bounds, or a year of the firm that another row than idWiersza (0 when
// adding) holds already.
QString SprawdzRokRodzaju(qx::db::Connection& c, int idFirmy, int rok, qint64 idWiersza);
// The question about entries in the year or later; true when the save may
// go on (no entries, or Yes).
bool PotwierdzZmianeRodzaju(qx::db::Connection& c, int idFirmy, int rok);
// The kinds list's delete question; true when the delete may go on.
bool PotwierdzUsuniecieRodzaju(qx::db::Connection& c, int idFirmy, int rok);

// The stored lump-sum-for-rental flag: only with the lump sum chosen.
bool RyczaltJakoNajem(int rodzaj, bool zaznaczony);

// The taxation card's values as the controls hold them.
struct Opodatkowanie {
    int Rok = 0;
    int Sposob = 0;          // index of "Rozliczanie podatku": 0 general rules, 1 lump sum
    int ZasadyOgolne = 0;    // 0 standard, 1 without the tax-free amount, 2 linear
    bool Kwartalnie = false;
    bool Wspolnie = false;
    bool StalaKwota = false;
    qint64 Kwota = 0;        // whole złoty
};
// The columns stored for those values.
struct WierszOpodatkowania {
    int SposobRozliczania = 1;
    bool BrakWolnej = false;
    bool Liniowy = false;
    bool PitKwartalny = false;
    bool RozliczenieWspolne = false;
    qint64 KwotaPdUpr = 0;
};
WierszOpodatkowania WierszZOpodatkowania(const Opodatkowanie& o);
// The radio index the stored pair opens with (linear wins).
int ZasadyOgolneZWiersza(bool brakWolnej, bool liniowy);
// The fixed advance exists from 2014 on.
bool JestStalaZaliczka(int rok);
// The refusal of the taxation card, or empty: the year out of bounds or
// held by another row of the owner, the linear tax before 2004.
QString SprawdzOpodatkowanie(qx::db::Connection& c, int idUdzialowca, const Opodatkowanie& o, qint64 idWiersza);

} // namespace qx::firms
