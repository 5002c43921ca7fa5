// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/sql_info.h"
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// Own filters: up to eight typed lines joined by "lub" / "i", their operator
// codes and texts, and the SQL they make.
namespace qx {

class TFilterHost;
class TFilterNodeData;

inline constexpr int MaksimumLiniiFiltru = 8;

// Code 0-7 → the text the conditions receive ("=", ..., " like ", " LIKE ");
// any other code gives an empty text.
QString OperatorSQL(int kod);
// The operators a line of that condition kind offers, in order, as shown.
QStringList OperatoryRodzaju(int rodzaj);
// Shown text → code ("zawiera" and "jest postaci" 6, "zaczyna się" 7,
// anything unknown 0).
int KodOperatora(const QString& pokazany);
// Code → the text shown in that operator list: code 6 is "zawiera", or
// "jest postaci" in a list without "zawiera"; empty when the list lacks it.
QString PokazanyOperator(int kod, const QStringList& lista);

// Appends the SQL of the own filter's lines to the output. Each line's
// condition is parenthesised, so a condition holding an OR never widens the
// lines beside it; between lines the database's precedence of AND over OR
// applies (A lub B i C is A or (B and C)). A line that restricts nothing
// counts as 1=1; a line naming a condition the window does not have selects
// nothing (1=0).
void WarunekWlasnegoFiltra(const TFilterHost& okno, const TFilterNodeData& filtr, SQLInfo& wynik);

// The regional date settings KonwertujTekstNaDate reads the way the user's
// platform would: the date separator and the short date format (d, M, y
// letters in order; "dd.MM.yyyy").
struct TUstawieniaDaty {
    QChar Separator = u'-';
    QString FormatKrotki = QStringLiteral("yyyy-MM-dd");
};
TUstawieniaDaty& UstawieniaDaty();

// A typed or stored date text as a date: the regional short format (time
// part allowed), then "yyyymmdd", then with ".", "/" and "-" read as the
// separator the layouts y/m/d, d/m/y, d/m/yy and yy/m/d; 2002-01-01 when
// nothing fits.
QDate KonwertujTekstNaDate(const QString& tekst);

} // namespace qx
