// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/table_report.h"
#include <QFont>
#include <QString>
#include <QVariantList>
#include <vector>

class QPagedPaintDevice;

// A table report laid out for its columns on the paper itself: the columns
// measured in the printed font, an amount, a date or a number never broken
// and every column inside the page (the font made smaller, the page turned
// across, until they fit), the other texts wrapped at their words, a row
// kept on one page, the headings (with their groups and numbers) on every
// page, and the page sums of the book's model on each page.
namespace qx {

// How a sheet came out.
struct UkladArkusza {
    bool poziomo = false;
    double punkty = 0;             // the table's font size
    QFont czcionka;                // the table's font at that size
    int stron = 0;
    double szerokoscStrony = 0;    // the paintable width, device pixels
    double lewy = 0;               // the table's left edge
    std::vector<double> szerokosci;   // the shown columns' widths
    std::vector<size_t> kolumny;      // their indexes in the table
    double margines = 0;           // a cell's inner margin left and right
};

// The font of the sheets at the size.
QFont CzcionkaArkusza(double punkty);

// Paints the table onto the device's pages, turning them as it chooses (the
// settings block gives the hidden columns, the number style and the
// margins, in the text's characters and lines). The device's pages are
// begun here; false when the device failed.
bool DrukujArkusz(QPagedPaintDevice& device, const TabelaRaportu& tabela, const QVariantList& ustawienia,
                  UkladArkusza* uklad = nullptr);
// The sheet as an A4 PDF titled by title; false when it could not be written.
bool ZapiszArkuszPdf(const TabelaRaportu& tabela, const QVariantList& ustawienia, const QString& path,
                     const QString& title, UkladArkusza* uklad = nullptr);

// The words of a cell's text as they may be broken: runs of blanks part
// them, an amount ("12 345,67") and a date stay one; a line break in the
// text ends a line.
QStringList SlowaKomorki(const QString& tekst);
// A word never broken: a number, an amount, a date or a code of digits.
bool SlowoWCalosci(const QString& slowo);

} // namespace qx
