// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/calendar.h"

#include "date_construction.h"

#include <QTime>

namespace qx {

using detail::makeDate;

QDate PierwszyDzienMiesiaca(const QDate& date)
{
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

QDate OstatniDzienMiesiaca(const QDate& date)
{
    return date.isValid() ? OstatniDzienMiesiaca(date.year(), date.month()) : QDate();
}

QDate OstatniDzienMiesiaca(int year, int month)
{
    const QDate first = makeDate(year, month);
    return first.addMonths(1).addDays(-1);
}

QDate PoczatekMiesiacaWstecz(const QDate& date, int n)
{
    if (!date.isValid())
        return {};
    if (n < 0)
        throw std::invalid_argument("PoczatekMiesiacaWstecz: n must not be negative");
    return QDate(date.year(), date.month(), 1).addMonths(-n);
}

QDate PoczatekRoku(const QDate& date)
{
    return date.isValid() ? QDate(date.year(), 1, 1) : QDate();
}

QDate KoniecRoku(const QDate& date)
{
    return date.isValid() ? QDate(date.year(), 12, 31) : QDate();
}

int RokDaty(const QDate& date)
{
    return date.isValid() ? date.year() : 0;
}

int MiesiacDaty(const QDate& date)
{
    return date.isValid() ? date.month() : 0;
}

int CzescDaty(char letter, const QDate& date)
{
    if (!date.isValid())
        return 0;
    switch (letter) {
    case 'D': return date.day();
    case 'M': return date.month();
    case 'R': return date.year();
    default: return 0;
    }
}

static void requireStep(int n)
{
    if (n != 1 && n != -1)
        throw std::invalid_argument("a month or quarter moves only by -1 or +1");
}

QDate PrzesunMiesiac(int n, const QDate& date)
{
    requireStep(n);
    if (!date.isValid())
        return {};
    int year = date.year();
    int month = date.month() + n;
    if (month == 13) {
        month = 1;
        ++year;
    } else if (month == 0) {
        month = 12;
        --year;
    }
    return makeDate(year, month);
}

QDate PrzesunKwartal(int n, const QDate& date)
{
    requireStep(n);
    if (!date.isValid())
        return {};
    int year = date.year();
    int quarter = NumerKwartalu(date) + n;
    if (quarter == 5) {
        quarter = 1;
        ++year;
    } else if (quarter == 0) {
        quarter = 4;
        --year;
    }
    return makeDate(year, (quarter - 1) * 3 + 1);
}

QDate PrzesunLata(int n, const QDate& date)
{
    if (!date.isValid())
        return {};
    return makeDate(date.year() + n, date.month());
}

QDate PoczatekKwartalu(int year, int month)
{
    detail::requireMonth(month);
    return makeDate(year, (month - 1) / 3 * 3 + 1);
}

QDate KoniecKwartalu(int year, int month, bool eve)
{
    const QDate next = PoczatekKwartalu(year, month).addMonths(3);
    return eve ? next.addDays(-1) : next;
}

int NumerKwartalu(const QDate& date)
{
    return date.isValid() ? (date.month() - 1) / 3 + 1 : 0;
}

QString EtykietaKwartalu(const QDate& date, const QString& prefix, const QString& suffix)
{
    static const char* const numerals[] = {"I", "II", "III", "IV"};
    const int quarter = NumerKwartalu(date);
    QString label = quarter >= 1 && quarter <= 4 ? QString::fromLatin1(numerals[quarter - 1])
                                                 : QStringLiteral("??");
    if (!suffix.isEmpty())
        label += u' ' + suffix;
    if (!prefix.isEmpty())
        label = prefix + u' ' + label;
    return label;
}

QDateTime DataICzasZWartosci(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        return QDateTime(DataZerowa, v.toTime());
    default: {
        const QString t = v.toString().trimmed();
        QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(QString(t).replace(u' ', u'T'), Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
        if (!dt.isValid()) {
            const QTime czas = QTime::fromString(t, Qt::ISODate);
            if (czas.isValid())
                dt = QDateTime(QDate(1899, 12, 30), czas);
        }
        return dt;
    }
    }
}

} // namespace qx
