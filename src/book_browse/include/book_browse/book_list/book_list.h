// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qx::db {
class Connection;
struct Params;
} // namespace qx::db

// What the book list window (type 8) shows, by the firm's kind of records
// for the working year (1 book, 2 income-and-expense records, 3 lump-sum
// register): its columns, its query, its caption, the texts of its cells and
// the sum of the filtered amounts. No widgets: the window asks and shows.
namespace qx::book_browse {

inline constexpr int TypListyKsiegi = 8;

// How a column's values are shown.
enum class WidokKolumny { Tekst = 0, Noty = 3, TakNie = 5, Kwota = 6 };

// One column of the grid in its place: caption, result column of the
// list's query, how it shows, width (0 the grid's own) and hint.
struct KolumnaListyKsiegi {
    QString Podpis;
    QString Kolumna;
    WidokKolumny Widok = WidokKolumny::Tekst;
    int Szerokosc = 0;
    QString Podpowiedz;
};

// The columns of the kind in grid order; none for a kind other than 1-3.
// The lump-sum rate columns are captioned with `stawki` (percent, rate 1 to
// 6 of the working year).
std::vector<KolumnaListyKsiegi> KolumnyListyKsiegi(int rodzaj, const std::array<double, 6>& stawki);

// The list's query: its source text, order, main filter (the firm by its
// absolute identifier, bound as :firma, so booked and buffered entries
// show together; rows without a column left out), the date column of the
// year button, the table the sum reads and the result column that holds
// the signed firm (the buffer mark). Empty for a kind other than 1-3.
struct ZapytanieListyKsiegi {
    QString Zrodlo;
    QString Kolejnosc;
    QString FiltrGlowny;
    QString KolumnaRoku;
    QString TabelaSumy;
    int KolumnaBufora = -1;
    // The columns an index serves as the list's order, as they are and by
    // their case-blind key (TQXADODataSet::IndexedColumns, CaseBlindColumns).
    QStringList KolumnyZIndeksem;
    QStringList TekstyZIndeksem;
    bool Pusty() const { return Zrodlo.isEmpty(); }
};
ZapytanieListyKsiegi ZapytanieListyKsiegiRodzaju(int rodzaj);
// Its buffer column alone (-1 for a kind other than 1-3), as every cell asks.
int KolumnaBuforaListyKsiegi(int rodzaj);
// Schema steps 810-819: the indexes the list's pages are read by.
void registerBookListSchemaSteps();

// The window's caption. In 2007 the book's caption names the layout chosen
// for that year (opisWzoru: "NOWY wzór" or "STARY wzór", OpisWzoruKPiR
// without its suffix). Empty for a kind other than 1-3.
QString TytulListyKsiegi(int rodzaj, int rok, const QString& opisWzoru);
// The hint of the year button.
QString PodpowiedzRokuListyKsiegi(int rodzaj);

// The lump-sum rate as a column caption: the number as the standard
// conversion writes it, then " %" ("8,5 %").
QString PodpisStawki(double stawka);

// A cell as the grid shows it: its text and whether the buffer picture
// stands in its place.
struct KomorkaListyKsiegi {
    QString Tekst;
    bool IkonaBufora = false;
};
// The shown text of query column `kolumna` (counted from 0 in the order of
// the kind's source text) holding `tekst`: lump-sum rate numbers as rates,
// the income records' kind as "Przychód"/"Rozchód", the book's stored
// column numbers in the numbering of the 2007 layout when the working year
// uses it (`nowyWzor`), and the buffer column as the picture for an entry
// of firm -`idFirmy`, otherwise empty.
KomorkaListyKsiegi TekstKomorkiListyKsiegi(int rodzaj, bool nowyWzor, int kolumna, const QString& tekst, int idFirmy,
                                           const std::array<double, 6>& stawki);

// The sum of the filtered amounts: the sum of KWOTA_ZAPISU over the kind's
// table with the list's joins and conditions (main filter and the window's
// filter, each bracketed as the list's own query writes them, so the sum
// covers exactly the rows shown), summed exactly (exact_sum.h). No where
// clause when both are empty. sqlite: for SQLite, whose sum goes without
// PostgreSQL's casts.
QString ZapytanieSumyListyKsiegi(int rodzaj, const QString& zlaczenieGlowne, const QString& zlaczenie,
                                 const QString& filtrGlowny, const QString& filtr, bool sqlite);
// Runs it with the list's parameters; the database's errors and a total
// beyond range (SumaPozaZakresem) reach the caller.
Currency SumaListyKsiegi(qx::db::Connection& c, const QString& zapytanie, const qx::db::Params& parametry);

// The main filter of a picking caller: its condition (" and ...", program
// text) appended unchanged.
QString FiltrWyboruZapisu(const QString& filtrGlowny, const QString& parametrWyboru);

} // namespace qx::book_browse
