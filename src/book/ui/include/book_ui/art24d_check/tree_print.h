// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QTextEdit;
class QTreeWidgetItem;

namespace qx {
class TFlyTreeView;
}

// The art. 24d check windows print their trees the same way: the shown
// rows as fixed-width lines into the text results window.
namespace qx::book_ui {

// The plain text of a cell (its rich text without the markup).
QString TekstKomorki(const QTreeWidgetItem* wezel, int kolumna);

// Each shown column as wide as the plain text of its widest cell (rich
// text measured by its words, line by line) or its caption.
void DopasujKolumnyDoTresci(TFlyTreeView* drzewo);

// The characters of the shown columns and their sum, from the tree's
// column widths.
struct SzerokosciDrzewa {
    QList<int> Kolumny;
    int Razem = 0;
};
SzerokosciDrzewa PoliczSzerokosci(const TFlyTreeView* drzewo);

// One line per shown row in tree order into the edit: the first column
// (less the indent of the row's level, filled with dots when kropki) and
// the other shown columns, each left-aligned in its width; rows above the
// last level are bold, with an empty line before them when oddzielaj.
void DopiszWierszeDrzewa(QTextEdit* edit, const TFlyTreeView* drzewo, const SzerokosciDrzewa& s, bool kropki,
                         bool oddzielaj);

} // namespace qx::book_ui
