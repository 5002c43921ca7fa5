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

} // namespace qx
