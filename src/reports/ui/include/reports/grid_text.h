// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/report_output.h"
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

// The grid report: the rows of a list window's grid as fixed-pitch text.
namespace qx {

class TQXDBGrid;

// The title, a blank line, the captions of the visible columns in their
// order, a rule, then one line for each row of the list (all rows, not only
// those read so far), each cell as the grid shows it (TQXDBGrid::ShownText,
// the window's OnDrawCell included). Columns are as wide as their widest
// value (at most 60 characters, longer values cut), two blanks apart;
// numbers and amounts stand to the right.
//
// WypiszSiatke hands the lines over one by one (without their line end):
// the list is read once, the widths measured and the cells' texts kept in a
// file of the run's private temporary folder (gone with the lines), from
// which the lines are made; no row is held in memory. TekstSiatki is the
// same as one text, every line ended by "\n".
void WypiszSiatke(TQXDBGrid& grid, const QString& title, const std::function<void(const QString& line)>& line);
QString TekstSiatki(TQXDBGrid& grid, const QString& title);

// The same lines for pages: the columns measured once, here; a band of the
// columns that fit a page's characters after another, each band but the
// first after a form feed and under the title again (the kept cells read
// once per band); `strony` gives the preview's pages, each made from the
// kept cells when it is shown. The rows are read here, off the window's
// thread (BrowseModel::ForEachRow); `przerwij`, asked between their batches
// and every few hundredths of a second while the lines are made, stops the
// report by throwing WydrukPrzerwany, and `poOdczycie` is told when the
// read and each band's lines are over. `postep` hears how far each is: the
// rows so far and the list's rows when known (from its count or the read;
// 0 not yet).
struct WydrukPrzerwany : std::runtime_error {
    WydrukPrzerwany();
};
LinieSzerokie LinieSiatki(TQXDBGrid& grid, const QString& title, std::function<bool()> przerwij = {},
                          std::function<void()> poOdczycie = {},
                          std::function<void(qint64 przeczytane, qint64 wszystkich)> postep = {});

// The same read for a preview that shows its first pages while the rest
// are read: `Strony` gives the pages as far as the rows are read
// (ZrodloStron::Gotowych; the columns as wide as the rows read so far, so
// a page shown again may widen, final once the read is over); `Czytaj`
// reads the rows as LinieSiatki does, once, and gives its lines.
class CzytanieSiatki {
public:
    // The columns are taken here; no row is read yet.
    CzytanieSiatki(TQXDBGrid& grid, const QString& title);
    ~CzytanieSiatki();
    CzytanieSiatki(const CzytanieSiatki&) = delete;
    CzytanieSiatki& operator=(const CzytanieSiatki&) = delete;
    std::unique_ptr<ZrodloStron> Strony(int wierszyNaStronie) const;
    LinieSzerokie Czytaj(std::function<bool()> przerwij = {}, std::function<void()> poOdczycie = {},
                         std::function<void(qint64 przeczytane, qint64 wszystkich)> postep = {});

private:
    struct Stan;
    TQXDBGrid& grid_;
    std::shared_ptr<Stan> stan_;
};

} // namespace qx
