// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/table_report.h"
#include <QList>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The printouts of the book list and of the inventory as table definitions
// (reports/table_report.h), on the report parameters the windows fill
// (book_list/operations.h, inventory/inventory.h). Each reads on the
// connection given; the statement a list hands over runs with the values
// it binds (slot 36).
namespace qx::book_browse {

// The book's models: of 2003 (column 12 advertising), of 15 March 2007
// (16 columns, 15 free) and from 2016 (17 columns, 16 the research and
// development costs of art. 26e of the income tax act, its description and
// value).
enum WzorKsiegi { WzorKsiegi2003, WzorKsiegi2007, WzorKsiegi2016 };
WzorKsiegi WzorKsiegiRoku(bool nowyWzor, int rok);

// "Ksiega": the list's entries in the columns of the book's model of the
// year (the layout of 15 March 2007 when slot 16 is true), the Lp. the
// book's own numbers, printed across the page with each page's sums, the
// carry from the page before (the first page's: the year before the month)
// and the year's total.
TabelaRaportu TabelaKsiegi(qx::db::Connection& c, const QVariantList& p);
std::vector<KolumnaTabeli> KolumnyWydrukuKsiegi(WzorKsiegi wzor);
// "KsiegaRok": the months of the year, the book's columns.
TabelaRaportu TabelaKsiegiRok(qx::db::Connection& c, const QVariantList& p);
// "ListaTransakcji", "ListaTransakcjiKK" (by category and classification)
// and "ListaTransakcjiPR" (revenue and expense): the list's entries with
// their amounts.
TabelaRaportu TabelaListyTransakcji(qx::db::Connection& c, const QVariantList& p, int rodzaj);
enum { ListaKwot = 0, ListaKK = 1, ListaPR = 2 };
// "EwidencjaPiR": the rental register of the month.
TabelaRaportu TabelaEwidencjiPiR(qx::db::Connection& c, const QVariantList& p);
// "EwidencjaPrzychodow" (the month) and "EwidencjaPrzychodowRok" (the
// year's months): the lump-sum register by rates.
TabelaRaportu TabelaEwidencjiPrzychodow(qx::db::Connection& c, const QVariantList& p, bool rok);
// "ZestawienieFVATSprzedazy" and its 2011 layout: the statement's invoices.
TabelaRaportu TabelaZestawieniaFVAT(qx::db::Connection& c, const QVariantList& p, bool od2011);
// "SpisZNatury": the inventory's items.
TabelaRaportu TabelaSpisuZNatury(qx::db::Connection& c, const QVariantList& p);

// The chart "KsiegaRokWykres": the months of the call in slot 4 of the
// chart data (the program's own procedure and numbers).
struct MiesiacWykresu {
    int Miesiac = 0;
    Currency Przychod;
    Currency Koszty;
};
QList<MiesiacWykresu> DaneWykresuKsiegi(qx::db::Connection& c, const QVariantList& dane);

// Adds the reports to the registry (the chart's window comes with the
// windows).
void registerBookReports();

} // namespace qx::book_browse
