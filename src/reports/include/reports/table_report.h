// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "reports/print_settings.h"
#include "reports/report_output.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace qx::db {
class Connection;
}

// One table definition serves a report's two kinds: the printed sheet (a
// table laid out on the paper, reports/table_sheet.h) and the flexible text (fixed-width lines in pages, with the
// page sums, the carry-over and the year-to-date line as the print dialog's
// options say).
namespace qx {

struct KolumnaTabeli {
    QString nazwa;          // the column's name (its width in RV_DRUK_OSZCZEDNY)
    QString numer;          // the number printed under the heading
    QStringList naglowek;   // the heading's lines
    int szerokosc = 10;     // characters, when the user set none
    bool kwota = false;     // an amount: to the right, summed
    bool doPrawej = false;  // a number not summed: to the right
    bool nettoVat = false;  // the net + VAT sum ("Ukryj sumę netto + VAT")
    bool wCalosci = false;  // a date or a code: never broken across lines
    QString opis{};         // the heading of the printed sheet; empty: the lines joined
    // The heading over neighbouring columns of the same group (the printed
    // sheet spans it over them; the text has the heading's lines only).
    QString grupa{};
};

// A row: one value per column, an amount as Currency's raw units (qint64),
// a null one blank.
using WierszTabeli = std::vector<QVariant>;
using ZrodloWierszy = std::function<void(const std::function<void(const WierszTabeli&)>& wiersz)>;

struct TabelaRaportu {
    QString tytul;
    QStringList naglowek;   // the lines under the title: firm, NIP, period, filter
    std::vector<KolumnaTabeli> kolumny;
    ZrodloWierszy wiersze;  // may be read more than once, never held
    // The amounts of the year before the first row, one per amount column
    // in order; empty: no year-to-date line.
    std::vector<Currency> przedOkresem;
    bool narastajaco = false;
    // The book's model: each page ends with "Podsumowanie strony",
    // "Przeniesienie z poprzedniej strony" (the first page's is the year
    // before the period) and "Razem od początku roku"; printed across the
    // page.
    bool sumyKsiegi = false;
    bool poziomo = false;
    // Rows the table sums itself, under the rows (a register's totals), and
    // the lines after the table.
    std::vector<WierszTabeli> sumy;
    QStringList stopka;
};

// The page-sum lines of the book's model.
inline constexpr const char16_t* PodsumowanieStrony = u"Podsumowanie strony";
inline constexpr const char16_t* PrzeniesienieZPoprzedniejStrony = u"Przeniesienie z poprzedniej strony";
inline constexpr const char16_t* RazemOdPoczatkuRoku = u"Razem od początku roku";

// The columns shown, in the table's order: of a register (a report named
// "Rejestr..."), the unused ones (no value in any row) and the net + VAT
// sum left out when the options say so.
std::vector<size_t> KolumnyWidoczneTabeli(const TabelaRaportu& t, const OpcjeDrukowania& o, const QString& raport);

// A cell's text: an amount formatted, a null value blank.
QString TekstKomorki(const KolumnaTabeli& k, const QVariant& v);

// The chosen page as typed: "3" page 3, "3/a" its first band of columns
// (b the second...) when the page is wider than the paper; 0 and -1 unset.
struct StronaWybrana {
    int strona = 0;
    int pas = -1;
};
StronaWybrana WybranaStrona(const QString& tekst);

// The settings block's options for the lines: the page's rows from the
// paper and the line height less the margins.
int WierszyNaStronie(const OpcjeDrukowania& o);

// The flexible text of the table; widths by column name (upper case) from
// the user's column widths (a width of 0 or a missing one: the column's
// own). Pages are split when the options ask for it or it is printed; the
// page range of the block picks the pages written. Lines wider than the
// paper's characters less the left and right margins go in bands; a
// register's unused columns and its net + VAT sum are left out as the
// options say; the heading is refilled to its column's width when the
// header is to be optimised.
LinieSzerokie LinieTabeli(TabelaRaportu tabela, const QVariantList& ustawienia, QMap<QString, int> szerokosci = {});
// The whole text (tests, small reports).
QString TekstTabeli(const TabelaRaportu& tabela, const QVariantList& ustawienia, const QMap<QString, int>& szerokosci = {});

// A table layout added to the program's reports under the name with its
// caption: the printed sheet (reports/table_sheet.h) with its plain text,
// and the flexible text (with the user's column widths of the report for
// the settings' printer), read from the data module's browsing connection,
// or its editing one for a caller that prints inside its own transaction;
// kolumny are the columns whose widths the user may set.
using UkladTabeli = std::function<TabelaRaportu(qx::db::Connection&, const QVariantList&)>;
void DodajRaportTabeli(const QString& nazwa, const QString& podpis, UkladTabeli uklad, bool naEdycji = false,
                       const std::vector<KolumnaTabeli>& kolumny = {});

} // namespace qx
