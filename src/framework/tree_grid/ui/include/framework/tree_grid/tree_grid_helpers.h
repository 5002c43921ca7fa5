// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/window_helpers.h"
#include "framework/tree_grid/tree_grid_rules.h"
#include "framework/xml/tree_xml_load.h"

#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <optional>

class QTextEdit;

// The helpers of the windows that show computed results as a tree grid
// (summing by rate, consistency reports, option trees): columns from a
// caption list, nodes from the rows of a query, hiding of rows and columns
// without a non-zero amount, finding and expanding nodes, a check column
// kept consistent between parents and children, and one fixed-width text
// line per row for the text results window, which prints them.
//
// A node's main text is its column 0. Tree order is depth-first, every
// node included. A node carries an integer tag and a state image index
// (0 and -1 unless set). GUI thread only.
namespace qx {

class TDataSet;

// The data of a node made by WypelnijDrzewoZDanych.
class DaneWierszaDrzewa : public TFlyTreeNodeData {
public:
    DaneWierszaDrzewa(int id, bool ukryj, int rodzaj) : Id(id), Ukryj(ukryj), Rodzaj(rodzaj) {}
    int Id;
    bool Ukryj;
    int Rodzaj;
};
// The node's row data; nullptr for a node made otherwise.
DaneWierszaDrzewa* DaneWiersza(QTreeWidgetItem* wezel);

int TagWezla(const QTreeWidgetItem* wezel);
void UstawTagWezla(QTreeWidgetItem* wezel, int tag);
int IndeksObrazkaStanu(const QTreeWidgetItem* wezel);
// The depth of the node: 0 at the top level.
int PoziomWezla(const QTreeWidgetItem* wezel);

// Trees whose nodes carry unique tags in creation order: clearing the tree
// starts the tags again at 0, and every node added through
// DodajWezelTagowany takes the next one.
void WyczyscDrzewoTagowane(TFlyTreeView* drzewo);
TFlyTreeNode* DodajWezelTagowany(TFlyTreeView* drzewo, TFlyTreeNode* rodzic, const QString& tekst);
// The first node in tree order with the tag; nullptr for none.
TFlyTreeNode* WezelWgTagu(TFlyTreeView* drzewo, int tag);
void UstawIndeksObrazkaStanu(QTreeWidgetItem* wezel, int indeks);
// The rows the user sees, top to bottom: the top rows and, below every
// expanded row, its children; hidden rows and their subtrees are left out.
QList<QTreeWidgetItem*> WyswietloneWiersze(const TFlyTreeView* drzewo);

// One caption with its column kind code (none reads as text).
struct PodpisKolumny {
    QString Podpis;
    std::optional<int> Kod;
};
// The cell alignment of a column kind, centred vertically.
Qt::Alignment WyrownanieQt(WyrownanieKolumny w);

// Removes the columns, then one per caption with the kind's alignment and
// read-only flag: with widths, width = extra + widths[i]; without them the
// kind's minimum width, kept while the user sizes the column.
void UtworzKolumnyDrzewa(TFlyTreeView* drzewo, const QList<PodpisKolumny>& podpisy,
                         const std::optional<QList<int>>& szerokosci = std::nullopt, int dodatkowa = 0);
// A column's minimum width in pixels, kept while the user sizes it; 0 none.
int MinimalnaSzerokoscKolumny(const TFlyTreeView* drzewo, int kolumna);
bool KolumnaTylkoDoOdczytu(const TFlyTreeView* drzewo, int kolumna);

// The rows of WypelnijDrzewoZDanych: the identifier and its data columns
// (each with a kind code; none reads as an amount), the parent identifier,
// the main text, the float-format pattern of amounts, the row kind and
// the accepted kinds (without a list every kind above 0).
struct PoleKolumnyDanych {
    QString Pole;
    std::optional<int> Kod;
};
struct OpisWierszyDrzewa {
    QString PoleId;
    QList<PoleKolumnyDanych> Kolumny;
    QString PoleRodzica;
    QString PoleTekstu;
    QString FormatLiczb;
    QString PoleRodzaju;
    std::optional<QStringList> DozwoloneRodzaje;
};
// One pass over the dataset from its first row. The first accepted row goes
// under the parent (the top level for none); a later one under the first
// node, at the parent's level or below, whose identifier is the row's
// parent identifier (under the parent when there is none). Amount cells
// (money in 1/10000) are formatted with the pattern; a non-zero amount
// clears the hide flag of the node and of its ancestors. A field the
// dataset lacks throws its error after the rows read so far were added.
// Nothing without a descriptor.
void WypelnijDrzewoZDanych(TFlyTreeView* drzewo, TDataSet& dane, TFlyTreeNode* rodzic,
                           const OpisWierszyDrzewa* opis);

// Sets the node's hide flag, then the flags of its ancestors upwards while
// they are still set.
void WyczyscFlageUkrycia(TFlyTreeView* drzewo, QTreeWidgetItem* wezel, bool wartosc);
// Hides every node whose hide flag is set.
void UkryjWezlyZFlaga(TFlyTreeView* drzewo);
// From the start node (the first node for none) on in tree order, the first
// node with the identifier; none once a node above the start's level comes.
QTreeWidgetItem* ZnajdzWezelWgId(TFlyTreeView* drzewo, int id, QTreeWidgetItem* start = nullptr);
// Selects the first node whose main text holds "<u>" + text + "</u>".
void ZaznaczWezelWgTekstu(const QString& tekst, TFlyTreeView* drzewo);
// Below the node (the whole tree for none) nodes above the level are
// expanded (every one for -1), the others collapsed with their subtrees;
// the first node then becomes the top row.
void UstawRozwiniecieDoPoziomu(TFlyTreeView* drzewo, int poziom, QTreeWidgetItem* wezel = nullptr);
// The same with the hourglass and one repaint; nothing unless wykonaj.
void RozwinDrzewoDoPoziomu(TFlyTreeView* drzewo, bool wykonaj, int poziom, QTreeWidgetItem* wezel = nullptr);

// One print line: its cells and the style (bold and so on, empty lines
// before and after; none: plain, no empty lines).
struct StylLiniiDrzewa {
    TStylCzcionki Czcionka;
    int LiniePrzed = 0;
    int LiniePo = 0;
};
struct LiniaDrzewa {
    std::optional<StylLiniiDrzewa> Styl;
    QList<KomorkaLinii> Komorki;
};
// Appends the empty lines before, the line and the empty lines after to the
// rich edit (the text results window's Memo) in the window-text colour.
void DopiszDrzewoDoRichEdit(QTextEdit* edit, const LiniaDrzewa& linia);

// How many "W" fit in the width (0 when not one).
int PoliczZnakiWSzerokosci(const QFontMetrics& miara, int szerokosc);
// 0 for a hidden column, else the "W" that fit in its width.
int PoliczZnakiKolumny(const QFontMetrics& miara, const TFlyTreeView* drzewo, int kolumna);

// Every node's cell of the column, trimmed, is empty or zero under the pattern.
bool KolumnaPustaLubZerowa(TFlyTreeView* drzewo, int kolumna, const QString& format);
// Columns from the last to 1 are shown exactly when not empty or zero.
void UkryjKolumnyZerowe(TFlyTreeView* drzewo, const QString& format);
// Every column is made at least as wide as its caption.
void UstawMinimalneSzerokosciKolumn(TFlyTreeView* drzewo);

void UstawTekstKomorkiPoddrzewa(QTreeWidgetItem* wezel, const QString& tekst, int kolumna);
// Recomputes the check column of the node from its children, bottom up:
// "1" all checked, "0" none, "2" mixed (written into the node); the result
// is empty and the node's cell unchanged when no child decides.
void PrzeliczStanWezla(QTreeWidgetItem* wezel, int kolumna, QString& wynik);
// The selected node's cell goes to its subtree, then its top-level node is
// recomputed so every ancestor shows "1", "0" or "2".
void UzgodnijZaznaczenieWKolumnie(TFlyTreeView* drzewo, int kolumna);
// Shows or hides the nodes of the tag (every node for -1; nothing for any
// other negative tag).
void UstawWidocznoscWezlow(TFlyTreeView* drzewo, bool widoczne, int tag);

// Cell texts drawn as rich text (the "<u>" marks of searched items); off
// unless set. Texts of outside data stay plain.
void UstawRysowanieHtml(TFlyTreeView* drzewo, bool wlaczone);

} // namespace qx
