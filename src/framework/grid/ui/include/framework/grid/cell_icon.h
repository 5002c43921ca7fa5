// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

// Pictures in place of codes in one column of a list grid.
namespace qx {

// The pictures of the list grids, 16 by 16 each: 0 a tick, 1 a cross, 2 an
// exclamation mark, 3 a padlock, 4 a sheet of paper, 5 a green dot, 6 a red
// dot, 7 a yellow dot. An index outside the list draws nothing.
const QList<QPixmap>& BrowseImageList();

// A 16 by 16 picture drawn, anti-aliased, on a transparent ground: how the
// program's small pictures are made.
QPixmap MalyObrazek(const std::function<void(QPainter&)>& rysuj);

// For a cell of column `column` whose text is `text`: when the column is
// columnNumber and the text with blanks trimmed at both ends equals value,
// picture imageIndex of BrowseImageList is drawn centred in rect and the text
// becomes empty; when the column matches and the text differs, the text
// becomes empty if blankOthers. Other columns are left alone. The grid's item
// delegate calls it before it draws the cell's text.
void DrawCellIcon(int column, bool blankOthers, const QString& value, int imageIndex, int columnNumber,
                  QPainter* painter, const QRect& rect, QString& text);
// The same with a picture of another list (the history's buffer mark, say).
void DrawCellIcon(int column, bool blankOthers, const QString& value, const QPixmap& image, int columnNumber,
                  QPainter* painter, const QRect& rect, QString& text);

} // namespace qx
