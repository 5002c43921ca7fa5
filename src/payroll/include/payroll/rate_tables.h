// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "payroll/zus_rates.h"
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}

// The rules of the rate tables' forms and lists: ZUS rates (type 53), the
// firm's accident rates (65), the income-tax scale of a year (105) with its
// brackets (54) and the year's six lump-sum rates. Violations throw EMessOut.
namespace qx::payroll {

// The year a scale form hands to its bracket form.
extern int RokSkali;

inline constexpr int NajmniejszyRokSkali = 1999;
inline constexpr int NajwiekszyRokSkali = 2100;

// Today's date for the payroll's proposals; a test may fix it (a null date
// gives the clock's again).
QDate DzisiajPlac();
void UstawDzisiajPlac(const QDate& data);

// New rates start on the first day of the date's month.
QDate PoczatekMiesiaca(const QDate& data);

// Firms have had accident rates of their own since 2003.
void SprawdzDateStawkiWypadkowej(const QDate& data);

// A row of the table (RV_STAWKA_ZUS or RV_STAWKA_WYPADKOWA) among the ids
// dated in a month locked for the firm.
void SprawdzBlokadeStawek(qx::db::Connection& c, const QString& tabela, const QSet<qint64>& id, int idFirmy);

// The income-tax scale in force on a date: of the brackets of the date's
// year (a bracket without a start date starts on 1 January), those of the
// newest start on or before the date, or of the year's first start when
// the date lies before it; ascending. No bracket: Progi empty.
struct TSkalaPodatku {
    QDate DataOd;
    QList<TProgPodatku> Progi;
    // The scale's monthly reducing amount (its bracket from 0 holds it).
    Currency KwotaZmniejszajaca;
};
TSkalaPodatku SkalaPodatku(qx::db::Connection& c, const QDate& data);

// A bracket's start lies within its year.
void SprawdzDateProgu(const QDate& data, int rok);

// A bracket may be added only to a year past 2000.
void SprawdzRokNowegoProgu(int rok);
// A year's scale exists when a bracket starts from 0, on every start date
// the year's brackets have.
void SprawdzSkalePD(qx::db::Connection& c, int rok);

// The lump-sum rates of exactly this year, when it has a row.
std::optional<std::array<Currency, 6>> StawkiRyczaltuDlaRoku(qx::db::Connection& c, int rok);
// Writes them: an update of the year's row, or its insert.
void ZapiszStawkiRyczaltu(qx::db::Connection& c, int rok, const std::array<Currency, 6>& stawki);

} // namespace qx::payroll
