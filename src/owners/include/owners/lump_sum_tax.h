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
// cumulatively, his recorded advances; every value is bound.
TWynikRyczaltu ObliczRyczalt(qx::db::Connection& c, const TZadanieRyczaltu& z);

} // namespace qx::owners
