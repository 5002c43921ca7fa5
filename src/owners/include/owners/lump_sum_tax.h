// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace qx::db {
class Connection;
}

// The lump-sum income tax of one owner for a period of the working year,
// with the text report of the results window. Money is exact throughout:
// the shares of the revenue deductions are worked as D x R(i) / S and
// rounded once to the grosz.
namespace qx::owners {

struct TLiniaWyniku {
    QString Tekst;
    bool Pogrubiona = false;
};

struct TZadanieRyczaltu {
    QChar Rodzaj = u'M';              // "M", "K", "P", "R"
    bool Narastajaco = false;         // from 1 January; a year always is
    QDate MiesiacRoboczy;             // the first day of the working month
    int IdUdzialowca = 0;
    QString Nazwisko;
    QString Imie1;
    QString Imie2;
    int DokladnoscUdzialow = 4;
    std::array<Currency, 6> Stawki{};  // Stawka1..Stawka6 in percent
};

struct TWynikRyczaltu {
    QList<TLiniaWyniku> Linie;
    Currency ObliczonaKwota;
};

// The first and last day of the computed period.
struct TOkresObliczenia {
    QDate Od;
    QDate Do;
};
TOkresObliczenia OkresObliczenia(const TZadanieRyczaltu& z);

// Reads the owner's lump-sum activities, their revenue, his deductions and,
// cumulatively, his recorded advances; every value is bound. From 2022 half
// of the health contributions of the register "Ubezpieczenia zdrowotne"
// comes off the revenue instead of the tax (art. 11 ust. 1c of the
// lump-sum act).
TWynikRyczaltu ObliczRyczalt(qx::db::Connection& c, const TZadanieRyczaltu& z);

// The owner's lump-sum revenue of the days od-doDnia (one year) at his share
// in each firm, each firm's sum rounded once to the grosz.
Currency PrzychodRyczaltowy(qx::db::Connection& c, int idUdzialowca, const QDate& od, const QDate& doDnia);

// The label of a rate in the report: "20.0 %", "8.5 %", "5.55 %" (one
// decimal unless the rate has two).
QString EtykietaStawki(Currency stawka);

} // namespace qx::owners
