// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "payroll/payroll_lines.h"
#include "payroll/zus_rates.h"
#include "platform/db/result.h"
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
}

// The statement of one payroll list's contributions and amounts, and the
// chart of the firm's lists by month.
namespace qx::payroll {

struct TSumyZestawieniaListy {
    qint64 LP = 0;
    Currency PUER, PUCW, PUZD, SEU, SRU, SCU, SEP, SRP, SWP, ZUSU, ZUSP, UZP, Brutto, SNOZ, ZNP, ZRK, ZPK, ZWK;
    // The funds' bases: the base before the year's cap of the lines without
    // BRAK_FP (BRAK_FGSP); FP's only of the employees whose bases of the
    // month's lists reach the minimum wage in force on the list's date.
    Currency FP, FGSP;
};

// The sums of the list's lines; nothing when there is no such list.
std::optional<TSumyZestawieniaListy> WczytajSumyZestawienia(qx::db::Connection& c, int idListy);

// The statement's lines; the funds' contributions exact, rounded only as
// shown.
QList<TLiniaZestawienia> LinieZestawieniaListy(const QString& nazwaFirmy, const QString& numerListy,
                                               const TStawkiZUS& stawki, const TSumyZestawieniaListy& s);

// One row per month of the mask (bit 0 January): MIESIAC, BRUTTO, ZUS,
// PODATEK, WYPLATA of the firm's lists dated in it.
qx::db::Result ListyPlacWMiesiacach(qx::db::Connection& c, int idFirmy, int rok, int maska);

// The six slots of the chart "KsiegaRokWykres"; slot 4 the procedure's call
// with its values bound ("Sql", "Wartosci").
QVariantList DaneWykresuListPlac(int rok, int idFirmy, int idUzytkownika, int maska, const QString& nazwaFirmy);

} // namespace qx::payroll
