// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"

#include "core/common/rounding.h"
#include "core/common/text_helpers.h"
#include "date_construction.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace qx {

namespace {

QChar g_decimalSeparator = u',';
QChar g_thousandsSeparator = u' ';

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// "-1234567.89" (plain digits, "." as decimal point) in the program's form.
QString groupPlain(const QString& plain)
{
    QStringView digits(plain);
    bool negative = false;
    if (digits.startsWith(u'-')) {
        negative = true;
        digits = digits.mid(1);
    }
    const qsizetype dot = digits.indexOf(u'.');
    const QStringView whole = dot < 0 ? digits : digits.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : digits.mid(dot + 1);

    QString result;
    result.reserve(plain.size() + plain.size() / 3 + 2);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0 && !g_thousandsSeparator.isNull())
            result += g_thousandsSeparator;
        result += whole[i];
    }
    if (!fraction.isEmpty()) {
        result += g_decimalSeparator;
        result += fraction;
    }
    const bool zero = std::all_of(digits.begin(), digits.end(),
                                  [](QChar c) { return c == u'0' || c == u'.'; });
    return negative && !zero ? u'-' + result : result;
}

// Typed text in plain form: blanks and thousands separators dropped, the
// decimal separator as ".".
QString normalise(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text.trimmed()) {
        if (c == g_decimalSeparator)
            plain += u'.';
        else if (isBlank(c) || c == g_thousandsSeparator)
            continue;
        else
            plain += c;
    }
    return plain;
}

void appendNumber(QString& out, int value, int width)
{
    if (value < 0) {
        out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        return;
    }
    // Zero-padded digits straight onto the text: a list formats a date a cell.
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out += u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

} // namespace

QChar SeparatorDziesietny() { return g_decimalSeparator; }
QChar SeparatorTysiecy() { return g_thousandsSeparator; }
void UstawSeparatorDziesietny(QChar separator) { g_decimalSeparator = separator; }
void UstawSeparatorTysiecy(QChar separator) { g_thousandsSeparator = separator; }

QString FormatujKwote(Currency value, int decimals)
{
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("FormatujKwote: 0-4 decimals");
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // Written from the last digit into one buffer: a list formats an amount
    // a cell, and the digits, cut and grouped as texts, cost five of them.
    const std::int64_t units = Zaokraglij(value, Currency::fromRaw(step)).raw();
    std::uint64_t magnitude = units < 0 ? std::uint64_t(-(units + 1)) + 1 : std::uint64_t(units);
    magnitude /= std::uint64_t(step);
    char16_t text[48];
    int at = int(std::size(text));
    for (int i = 0; i < decimals; ++i) {
        text[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    }
    if (decimals > 0)
        text[--at] = g_decimalSeparator.unicode();
    int whole = 0;
    do {
        if (whole > 0 && whole % 3 == 0 && !g_thousandsSeparator.isNull())
            text[--at] = g_thousandsSeparator.unicode();
        text[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++whole;
    } while (magnitude > 0);
    // Rounded to nothing, no "-0,00".
    if (units < 0)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(text + at), qsizetype(std::size(text)) - at);
}

QString FormatujLiczbe(double value, int decimals)
{
    if (decimals < 0 || decimals > 10)
        throw std::invalid_argument("FormatujLiczbe: 0-10 decimals");
    if (!std::isfinite(value))
        return QString::number(value);
    const double rounded = Zaokraglij(value, std::pow(10.0, -decimals));
    return groupPlain(QString::number(rounded, 'f', decimals));
}

QString TekstProcentu(Currency procent)
{
    QString t = procent.toPlainString();
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t;
}

std::optional<Currency> ParsujKwote(QStringView text)
{
    return Currency::parse(normalise(text));
}

bool TekstKwotyWGranicy(QStringView text)
{
    try {
        const auto kwota = ParsujKwote(text);
        return !kwota || KwotaWGranicy(*kwota);
    } catch (const std::overflow_error&) {
        return false;
    }
}

std::optional<double> ParsujLiczbe(QStringView text)
{
    QString plain = normalise(text);
    plain.replace(u',', u'.');
    qsizetype i = plain.startsWith(u'-') || plain.startsWith(u'+') ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < plain.size(); ++i) {
        if (plain[i] >= u'0' && plain[i] <= u'9')
            ++digits;
        else if (plain[i] == u'.' && ++points == 1)
            continue;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString FormatujDate(const QDate& date, QStringView pattern)
{
    if (!date.isValid())
        return {};
    // The parts once: each of year(), month() and day() converts the
    // day number again.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    QString out;
    out.reserve(pattern.size() + 8);
    qsizetype i = 0;
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c)
            ++n;
        return n;
    };
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            if (end == i + 1)
                out += u'\'';
            else
                out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
        } else if (c == u'y') {
            const qsizetype n = run(c);
            if (n >= 4) {
                appendNumber(out, year, 4);
                i += 4;
            } else if (n >= 2) {
                appendNumber(out, year % 100, 2);
                i += 2;
            } else {
                out += c;
                ++i;
            }
        } else if (c == u'M') {
            const qsizetype n = run(c);
            if (n >= 4) {
                out += NazwaMiesiaca(month);
                i += 4;
            } else {
                appendNumber(out, month, n >= 2 ? 2 : 1);
                i += n >= 2 ? 2 : 1;
            }
        } else if (c == u'd') {
            const int width = run(c) >= 2 ? 2 : 1;
            appendNumber(out, day, width);
            i += width;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString NazwaMiesiaca(int month)
{
    if (month < 1 || month > 12)
        return {};
    return NazwyMiesiecy[month].toString().toLower();
}

QString MiesiacRok(int year, int month)
{
    return FormatujDate(detail::makeDate(year, month), u"MMMM yyyy");
}

QString MiesiacRok(const QDate& date)
{
    return FormatujDate(date, u"MMMM yyyy");
}

TDecimalDot::TDecimalDot()
    : SavedSeparator(SeparatorDziesietny())
{
    UstawSeparatorDziesietny(u'.');
}

TDecimalDot::~TDecimalDot()
{
    UstawSeparatorDziesietny(SavedSeparator);
}

} // namespace qx
