// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <optional>

namespace qx::db {
class Connection;
}

// The ZUS contribution rates valid on a date and the one computation of a
// gross pay into contributions, bases, costs, tax advance, health insurance
// and the net amount. Rates are percentages (19.52 is 19.52 %), every amount
// is in złoty; all of them exact Currency.
namespace qx::payroll {

struct TStawkiZUS {
    Currency Emerytalne;
    Currency Rentowe_Platnik;
    Currency Rentowe_Ubezp;
    Currency Chorobowe;
    Currency Wypadkowe;
    Currency Zdrowotne_P;
    Currency Zdrowotne_O;
    Currency FP;
    Currency FGSP;
    Currency Placa_Minimalna;
    // The year's cap of one person's pension and disability base; 0 none.
    Currency Roczny_Limit_Podstawy;
    friend bool operator==(const TStawkiZUS&, const TStawkiZUS&) = default;
};

// The set of the last successful PobierzStawkiZUS, whoever made it; all 0
// until the first.
extern TStawkiZUS BiezaceStawkiZUS;

// Makes the rates valid on the date (the newest row of RV_STAWKA_ZUS dated on
// or before it; from 2003 the firm's own accident rate of that date replaces
// the general one) the current set and returns true. Without such a row it
// warns "Proszę zdefiniować stawki ZUS obowiązujące w tym okresie !", keeps
// the set and returns false. Database errors reach the caller.
bool PobierzStawkiZUS(qx::db::Connection& c, int idFirmy, const QDate& data);
// The same on the data module's editing connection for the current firm.
bool PobierzStawkiZUS(const QDate& data);

// The minimum wage in force on the date: PLACA_MINIMALNA of the newest row
// of RV_STAWKA_ZUS dated on or before it; 0 without one.
Currency PlacaMinimalna(qx::db::Connection& c, const QDate& data);

// The special codes of PodstawaEmerytalnaRentowa; any value above -1 is an
// explicit pension and disability base.
inline constexpr Currency KodPodstawyWyliczanej = Currency::fromRaw(-10000);
inline constexpr Currency KodUmowyCywilnej = Currency::fromRaw(-20000);
inline constexpr Currency KodUmowyRyczaltowej = Currency::fromRaw(-30000);

// One bracket of an income-tax scale: the rate (percent) from that income on.
struct TProgPodatku {
    Currency Od;
    Currency Stawka;
    friend bool operator==(const TProgPodatku&, const TProgPodatku&) = default;
};

struct TSkladnikiZUS {
    bool OEmerytalne = false;
    bool ORentowe = false;
    bool OChorobowe = false;
    bool OWypadkowe = false;
    bool OZdrowotne = false;
    bool KosztyProcentowe = false;
    bool Na_Konto_Wszystko = false;

    Currency Brutto;
    Currency Skladnik_Nie_Objety_Zus;
    Currency SumaWynagrodzenChorobowych;
    Currency SumaZasilkow;
    Currency PodstawaEmerytalnaRentowa = KodPodstawyWyliczanej;
    Currency ProcentKosztow;
    Currency Odliczenie_Od_Podatku;
    Currency Stawka_Podatku;
    Currency Ekwiwalent;
    Currency Potracenia;
    Currency SumaZasilkowRodzinnych;
    QDate DataObliczenia;
    // What is left of the year's cap of the pension and disability base
    // (never below 0); it bounds only a computed base. None: no cap.
    std::optional<Currency> PozostalyLimitPodstawy;
    // With brackets (ascending) the month's tax base is taxed from the
    // year's earlier income on, each part at its bracket's rate, and
    // Stawka_Podatku becomes the rate of the bracket the month ends in.
    QList<TProgPodatku> Progi;
    Currency DochodWczesniejszy;

    // In: the caller's costs; replaced only when they are computed.
    Currency Koszt_Uzyskania;

    Currency PUCW, PUER, SEP, SEU, SRP, SRU, SCU, SWP, POOP, PUZD;
    // The base of FP and FGŚP: the pension base without the year's cap.
    Currency PodstawaFunduszy;
    Currency PodatekPrzedOdliczeniem;
    Currency Ubezpieczenie_Zdrowotne_Pobrane;
    Currency Ubezpieczenie_Zdrowotne_Odliczone;
    Currency Zaliczka_Na_Podatek;
    Currency Naleznosc;
    // Written only with Na_Konto_Wszystko.
    Currency Na_Konto_Osobiste;

    Currency ZUSU() const { return SEU + SRU + SCU; }
    Currency ZUSP() const { return SEP + SRP + SWP; }
};

// Fills the results of s from its inputs and the given rates. From 2022 the
// health contribution is not deducted from the tax and is capped by the
// advance of the rules of 2021 (17 % of the tax base less 43.76 when a
// deduction applies).
void ObliczSkladkiZUS(TSkladnikiZUS& s, const TStawkiZUS& stawki);

} // namespace qx::payroll
