// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/tax_periods.h"

#include "core/common/calendar.h"
#include "date_construction.h"

namespace qx {

namespace {

// 2004 had its first half split at the end of April (accession to the EU).
constexpr int SplitYear = 2004;

bool inSplitFirstPeriod(int year, int month) { return year == SplitYear && month <= 4; }
bool inSplitSecondPeriod(int year, int month) { return year == SplitYear && (month == 5 || month == 6); }

} // namespace

QDate PoczatekOkresuKwartalnego(int year, int month)
{
    detail::requireMonth(month);
    if (inSplitFirstPeriod(year, month))
        return QDate(SplitYear, 1, 1);
    if (inSplitSecondPeriod(year, month))
        return QDate(SplitYear, 5, 1);
    return PoczatekKwartalu(year, month);
}

QDate PoczatekNastepnegoOkresuKwartalnego(int year, int month)
{
    detail::requireMonth(month);
    if (inSplitFirstPeriod(year, month))
        return QDate(SplitYear, 5, 1);
    if (inSplitSecondPeriod(year, month))
        return QDate(SplitYear, 7, 1);
    return KoniecKwartalu(year, month, false);
}

QDate KoniecOkresuKwartalnego(int year, int month)
{
    return PoczatekNastepnegoOkresuKwartalnego(year, month).addDays(-1);
}

int NumerOkresuKwartalnego(const QDate& date)
{
    if (!date.isValid())
        return 0;
    if (inSplitFirstPeriod(date.year(), date.month()))
        return 1;
    if (inSplitSecondPeriod(date.year(), date.month()))
        return 2;
    return NumerKwartalu(date);
}

} // namespace qx
