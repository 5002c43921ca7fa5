// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace qx {

// Index 0 "Rok", then the month names from "Styczeń" (1) to "Grudzień" (12).
inline constexpr std::array<QStringView, 13> NazwyMiesiecy = {
    u"Rok", u"Styczeń", u"Luty", u"Marzec", u"Kwiecień", u"Maj", u"Czerwiec",
    u"Lipiec", u"Sierpień", u"Wrzesień", u"Październik", u"Listopad", u"Grudzień"};

// Replaces, for each i in turn, every source[i] in the text by target[i].
// Throws std::invalid_argument when the target is shorter than the source.
QString ZamienZnaki(const QString& text, const QString& source, const QString& target);

// The text before the first separator; the whole text when there is none (or
// the separator is empty).
QString TekstPrzed(const QString& text, const QString& separator);

bool ZawieraZnak(QChar character, const QString& text);

// The text cut for a column or a box of the given width (in UTF-16 units,
// which a box's maximum length counts too): it ends on a whole character, so
// that an emoji's surrogate pair or a letter with its combining mark is never
// split into a text the databases refuse or store as "?". A trailing half of
// a pair, which a box's own cut may leave, goes too.
QString UtnijTekst(const QString& text, qsizetype width);

// The position of the first character XML 1.0 does not allow: a control
// character other than tab, line feed and carriage return, U+FFFE, U+FFFF,
// or half of a surrogate pair alone; -1 when there is none.
qsizetype PierwszyNiedozwolonyWXml(QStringView text);
// The whole character at the position (a surrogate pair together), and its
// code as "U+0001" or "U+1F600".
QString ZnakNa(QStringView text, qsizetype i);
QString KodZnaku(QStringView text, qsizetype i);

// Years as a list a line holds: three or more in a row as one range
// ("2000–2024"), the others one by one, in the given order.
QString ListaLat(const QList<int>& lata);

// Bit n (0-31) of the mask; another n throws std::invalid_argument.
bool BitUstawiony(int mask, int n);
int UstawBit(int mask, int n);

} // namespace qx
