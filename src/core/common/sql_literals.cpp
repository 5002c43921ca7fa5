// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/sql_literals.h"

#include "core/common/formatter.h"

#include <stdexcept>

namespace qx {

QString DataRRRRMMDD(const QDate& date)
{
    if (!date.isValid())
        throw std::invalid_argument("DataRRRRMMDD: invalid date");
    return date.toString(u"yyyyMMdd");
}

namespace {

// What goes into SQL text unquoted must be a number and nothing else.
bool isPlainNumber(const QString& text, QChar point)
{
    qsizetype i = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == point) {
            if (++points > 1)
                return false;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

QString FormatujLiczbeSQL(const QString& text, bool keepSeparator)
{
    const QChar decimal = SeparatorDziesietny();
    const QChar thousands = SeparatorTysiecy();
    const QChar point = keepSeparator ? decimal : QChar(u'.');
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Decimal first: where both separators are one character it is decimal.
        if (c == decimal)
            result += point;
        else if (c == thousands)
            continue;
        else
            result += c;
    }
    if (result.isEmpty())
        return QStringLiteral("0");
    if (result == u"-")
        return QStringLiteral("-0");
    if (!isPlainNumber(result, point))
        throw std::invalid_argument("FormatujLiczbeSQL: not a number: " + text.toStdString());
    return result;
}

QString ZamienApostrofy(const QString& text, QChar replacement)
{
    QString result = text;
    result.replace(u'\'', replacement);
    return result;
}

QString PolaczListe(const QStringList& list, const QString& quote)
{
    QStringList quoted;
    quoted.reserve(list.size());
    for (QString entry : list) {
        if (!quote.isEmpty())
            entry.replace(quote, quote + quote);
        quoted << quote + entry + quote;
    }
    return quoted.join(u',');
}

} // namespace qx
