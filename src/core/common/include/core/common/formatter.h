// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The one place where numbers and dates become texts and typed numbers become
// values again. Numbers use the program's current separators (by default the
// Polish ones: comma for decimals, a blank between thousands); TDecimalDot
// switches the decimal separator to "." for a block. GUI thread only.
namespace qx {

QChar SeparatorDziesietny();
QChar SeparatorTysiecy();
void UstawSeparatorDziesietny(QChar separator);
void UstawSeparatorTysiecy(QChar separator);

// "-1 234 567,89": grouped, exactly `decimals` decimals (0-4 for Currency,
// 0-10 for double), rounded half away from zero. Zero never shows a sign.
QString FormatujKwote(Currency value, int decimals = 2);
QString FormatujLiczbe(double value, int decimals);
// A percent as a plain number with "." and without trailing zeros
// ("33.3333", "50", "0"): the owners' shares.
QString TekstProcentu(Currency procent);

// Typed numbers back: blanks and the current thousands separator are dropped,
// the current decimal separator (and also "," or ".") is the decimal point.
// nullopt when the text is not a number.
std::optional<Currency> ParsujKwote(QStringView text);
std::optional<double> ParsujLiczbe(QStringView text);
// Whether a typed amount stays within NajwiekszaKwota; a text that is no
// number passes (it reads as 0).
bool TekstKwotyWGranicy(QStringView text);

// Patterns of yyyy, yy, MMMM (the nominative lower-case month name), MM, M,
// dd, d; text between apostrophes and every other character is copied as is
// ("''" gives one apostrophe). An invalid date gives an empty text.
QString FormatujDate(const QDate& date, QStringView pattern = u"yyyy-MM-dd");

// How a date box shows a date: the Polish locale's short date, one format
// for every window.
inline const QString FormatPolaDaty = QStringLiteral("dd.MM.yyyy");

// "marzec 2013".
QString MiesiacRok(int year, int month);
QString MiesiacRok(const QDate& date);
// "styczeń" ... "grudzień"; empty for a month outside 1-12.
QString NazwaMiesiaca(int month);

// Sets the decimal separator to "." for its lifetime and then puts back what
// it found, so nested scopes restore in order.
class TDecimalDot {
public:
    TDecimalDot();
    ~TDecimalDot();
    TDecimalDot(const TDecimalDot&) = delete;
    TDecimalDot& operator=(const TDecimalDot&) = delete;

private:
    QChar SavedSeparator;
};

} // namespace qx
