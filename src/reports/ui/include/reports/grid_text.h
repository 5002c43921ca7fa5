// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The grid report: the rows of a list window's grid as fixed-pitch text.
namespace qx {

class TQXDBGrid;

// The title, a blank line, the captions of the visible columns in their
// order, a rule, then one line for each row of the list (all rows, not only
// those read so far). Columns are as wide as their widest value (at most
// 60 characters, longer values cut), two blanks apart; numbers and amounts
// stand to the right.
QString TekstSiatki(TQXDBGrid& grid, const QString& title);

} // namespace qx
