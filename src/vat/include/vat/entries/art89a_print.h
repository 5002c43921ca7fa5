// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vat/entries/art89a.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The print of the bad-debt relief window's active tab as text lines for
// the results window: the title block, two heading lines and one line per
// row the tree shows, every column in its width in characters (the first
// three left aligned, the others right aligned), the period's markup gone.
namespace qx::vat {

inline constexpr int KolumnyArt89a = 13;

struct DaneWydrukuArt89a {
    int Strona = StronaNalezny;
    OkresArt89a Okres;
    QString Firma;
    QDateTime Czas;
    QList<int> Szerokosci;          // of the 13 columns, in characters
    QList<QStringList> Wiersze;     // the cells as the tree shows them
};

// The column captions of both tabs, in order.
QStringList PodpisyKolumnArt89a();
// The explanations under the tabs: an empty line, the heading, four lines.
QStringList ObjasnieniaArt89a();

// The lines; empty when there is no row ("Brak pozycji do wydrukowania").
QStringList WydrukArt89a(const DaneWydrukuArt89a& d);
inline const QString KomunikatBrakuPozycjiArt89a = QStringLiteral("Brak pozycji do wydrukowania");

} // namespace qx::vat
