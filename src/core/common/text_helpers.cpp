// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/text_helpers.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <stdexcept>

namespace qx {

QString ZamienZnaki(const QString& text, const QString& source, const QString& target)
{
    if (target.size() < source.size())
        throw std::invalid_argument("ZamienZnaki: the target is shorter than the source");
    // One character after another, as a chain: a later pair also sees what an
    // earlier one wrote.
    QString result = text;
    for (qsizetype i = 0; i < source.size(); ++i)
        result.replace(source[i], target[i]);
    return result;
}

QString TekstPrzed(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return text;
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

bool ZawieraZnak(QChar character, const QString& text)
{
    return text.contains(character);
}

QString UtnijTekst(const QString& text, qsizetype width)
{
    qsizetype end = std::clamp<qsizetype>(width, 0, text.size());
    if (end > 0 && end < text.size()) {
        QTextBoundaryFinder znaki(QTextBoundaryFinder::Grapheme, text);
        znaki.setPosition(end);
        if (!znaki.isAtBoundary())
            end = std::max<qsizetype>(znaki.toPreviousBoundary(), 0);
    }
    while (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return end == text.size() ? text : text.left(end);
}

qsizetype PierwszyNiedozwolonyWXml(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) || c == 0xFFFE
            || c == 0xFFFF)
            return i;
    }
    return -1;
}

QString ZnakNa(QStringView text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return {};
    const bool para = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return text.mid(i, para ? 2 : 1).toString();
}

QString KodZnaku(QStringView text, qsizetype i)
{
    const QString z = ZnakNa(text, i);
    if (z.isEmpty())
        return {};
    const char32_t kod = z.size() == 2 ? QChar::surrogateToUcs4(z[0], z[1]) : z[0].unicode();
    return QStringLiteral("U+%1").arg(quint32(kod), 4, 16, QLatin1Char('0')).toUpper();
}

static unsigned bitOf(int n)
{
    if (n < 0 || n > 31)
        throw std::invalid_argument("bit number out of 0-31");
    return 1u << n;
}

bool BitUstawiony(int mask, int n)
{
    return (static_cast<unsigned>(mask) & bitOf(n)) != 0;
}

int UstawBit(int mask, int n)
{
    return static_cast<int>(static_cast<unsigned>(mask) | bitOf(n));
}

QString ListaLat(const QList<int>& lata)
{
    QStringList t;
    for (qsizetype i = 0; i < lata.size();) {
        qsizetype j = i;
        while (j + 1 < lata.size() && lata.at(j + 1) == lata.at(j) + 1)
            ++j;
        if (j - i >= 2) {
            t << QString::number(lata.at(i)) + QChar(0x2013) + QString::number(lata.at(j));
        } else {
            for (qsizetype k = i; k <= j; ++k)
                t << QString::number(lata.at(k));
        }
        i = j + 1;
    }
    return t.join(QStringLiteral(", "));
}

} // namespace qx
