// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// How the summing window lays out the report's sets: the columns and
// amount names of the rate rows, the anchors under which the category sets
// repeat, the legend, the depth of each menu item, and the fixed-width text
// of its print preview. Plain data, no widgets.
namespace qx::vat {

struct KotwicaKategorii {
    int Klucz = 0;          // the rate row the category tree goes under
    int Zbior = 6;          // 6 or 7
    QStringList Kolumny;    // the category set's amounts, one per amount column
};

struct UkladDrzewaSumowania {
    QStringList Podpisy;          // the amount columns after "Opis"
    int Zbior = 4;                // the rate rows' set: 4 vertical, 5 horizontal
    QStringList KolumnyStawek;    // the rate rows' amounts
    QList<KotwicaKategorii> Kotwice;   // in the order they are added
};
UkladDrzewaSumowania UkladSumowania(int tryb, bool poziomy);

// A category set's column that stands for an empty cell (the single rates
// of input VAT have no VAT amount).
inline const QString KolumnaPusta = QStringLiteral("Zero");

struct LiniaLegendy {
    QString Tekst;
    bool Naglowek = false;   // red, bold, bulleted
};
QList<LiniaLegendy> LegendaSumowania(int tryb, bool poziomy, bool bufor);

// The depth a menu item (its Tag) opens the tree to: -1 everything, -2
// leaves the tree as it is.
int PoziomDlaPozycjiMenu(int tag, bool poziomy);

// The print preview's first cell of a row: the text and its dotted leader,
// starting level x indent characters in, right-aligned in the width; a text
// too long has no dots and is not cut.
QString KomorkaOpisu(const QString& tekst, int poziom, int szerokosc, int wciecie);

struct WierszWydruku {
    QString Tekst;
    int Poziom = 0;
    QStringList Kwoty;   // the shown amount columns' texts
};
struct DaneWydrukuSumowania {
    QString Firma, Rejestr;
    QDate Od, Do;
    QStringList Podpisy;     // "Opis" and the shown amount columns
    QList<int> Szerokosci;   // in characters, one per caption
    int Wciecie = 0;
    QList<WierszWydruku> Wiersze;   // the rows the tree displays, top to bottom
    QStringList Legenda;
};
struct LiniaWydruku {
    QString Tekst;
    bool Pogrubiona = false;
    int PustePrzed = 0;
};
QList<LiniaWydruku> WydrukSumowania(const DaneWydrukuSumowania& d);

} // namespace qx::vat
