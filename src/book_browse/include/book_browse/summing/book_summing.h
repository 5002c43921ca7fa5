// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly summing of the current firm's book, income-and-expense records
// or lump-sum records: the database procedure that sums them and the
// fixed-width report laid out from its rows. No widgets: the window appends
// the report's lines to the results window.
#include "book_browse/summing/report_lines.h"
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book_browse {

// exec RV_KsiegaSumowanie firm, start, end: the firm as signed (negative for
// its buffer), the first day and the day after the last one (dates, or texts
// 'yyyymmdd' / 'yyyy-mm-dd'). The kind of records of the start year decides
// the rows: kind 1 the book columns 7, 8, 10, 11, 12, 13, 14, 16 and then 17
// with the counts of entries; kind 2 the columns 1 (income) and 2
// (expenses); kind 3 the lump-sum rates 5, 4, 1, 2, 3, 6 by the revenue
// date. Every row of the kind comes, zeros included; another kind gives no
// rows. Columns KOLUMNA, W_OKRESIE (start to end) and NARASTAJACO (1 January
// of the start year to end), amounts in 1/10000 (the counts of row 17 too,
// as whole numbers in those units). Only entries with KOLUMNA <> 0 count.
qx::db::Result RV_KsiegaSumowanie(qx::db::Connection& c, const QVariantList& args);

// The data of the book list's yearly chart, month by month:
// exec RV_XW_RozliczenieRoczne firm, year, months (the book) and
// exec RV_RW_RyczaltRok firm, year, months (the lump sum, by the revenue
// date). The firm as signed (negative for its buffer); months a set, bit i
// for month i + 1. One row per ticked month: MIESIAC, the month's sums of
// the columns RV_KsiegaSumowanie gives for the kind (K7 ... K16, or the
// rates' K5, K4, K1, K2, K3, K6), then PRZYCHOD (7 + 8, or every rate) and
// for the book KOSZTY (10 to 14); amounts in 1/10000.
qx::db::Result RV_XW_RozliczenieRoczne(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_RW_RyczaltRok(qx::db::Connection& c, const QVariantList& args);

// One row of the procedure.
struct WierszSumowania {
    int Kolumna = 0;
    Currency WOkresie;
    Currency Narastajaco;
};

// What the report is laid out from.
struct DaneSumowania {
    int Rodzaj = 0;                  // kind of records 1-3; other kinds: no layout
    QDate Od;
    QDate Do;                        // the last day, as chosen
    bool Bufor = false;              // "niezaksięgowane (w buforze)"
    bool NowyWzor = false;           // the book of the start year has no column 12
    std::array<Currency, 6> Stawki{};   // Stawka1..Stawka6 in percent
    QString NazwaFirmy;
    QList<WierszSumowania> Wiersze;
};

// "Sumowanie Księgi" ... for kinds 1-3, empty for any other.
QString TytulSumowania(int rodzaj);

// The report: the firm line, the title (kinds 1-3; one line holding two
// line breaks), the empty line and, when there are rows, the layout of the
// kind.
QList<LiniaRaportu> RaportSumowania(const DaneSumowania& d);

// The refusal texts of a range over a change of activity (1) or without
// enough data about it (-1); empty for anything else.
QString OdmowaSumowania(int bylaZmiana);

// The lump-sum rates of the year: the latest row of RV_STAWKA_RYCZALTU whose
// year is not after it; nullopt without one.
std::optional<std::array<Currency, 6>> StawkiRyczaltuRoku(qx::db::Connection& c, int rok);

// The whole summing without a window: the activity check, the kind of
// records of the start year, the procedure call and, for the lump sum, the
// rates of the start year. Odmowa holds the refusal text (and nothing else
// is filled) when the range may not be summed.
struct WynikSumowania {
    QString Odmowa;
    QString Tytul;                   // the results window's caption; empty: keep it
    bool BrakStawek = false;         // a lump-sum firm without rates for the year
    QList<LiniaRaportu> Linie;
};
struct ZadanieSumowania {
    int IdFirmy = 0;
    QString NazwaFirmy;
    QDate Od;
    QDate Do;
    bool Bufor = false;
    bool NowyWzor = false;
};
WynikSumowania SumujKsiege(qx::db::Connection& c, const ZadanieSumowania& z);

void registerBookSummingProcedures();
// Schema steps 820-839.
void registerBookSummingSchemaSteps();

} // namespace qx::book_browse
