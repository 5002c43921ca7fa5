// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QTextEdit;
class QTreeWidgetItem;

class QSize;

namespace qx {
class TFFormatka;
class TFlyTreeView;
}

// What the art. 24d check windows share: their look, and the print of
// their trees (the shown rows as fixed-width lines into the text results
// window).
namespace qx::book_ui {

// A resizable list window: "Zapisz" hidden, the cancel button "Zamknij",
// no name in the header bar.
void UstawOknoListy(TFFormatka& okno, const QString& nazwa, const QString& tytul, const QSize& rozmiar);
// A word-wrapping tree drawing its cells' rich text, as the whole of the
// client area's layout gives it room.
TFlyTreeView* UtworzDrzewoListy(QWidget* rodzic, const QString& nazwa);

// A plain line in the window-text colour at the end of the results text.
void DopiszLinieWynikow(const QString& tekst);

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
