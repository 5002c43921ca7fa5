// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/widgets.h"
#include "framework/tree_grid/field_texts.h"
#include "framework/xml/tree_xml_load.h"

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QVariantList>

class QLabel;
class QStackedWidget;

// Any open dataset as a flat grid of rows in a tree grid (TFrHNTree): one
// column per field captioned with its name, each value written by the
// field's kind, sorted by a click on a column header (every click flips
// the order), with a "Czekaj" panel in front while the rows are read.
// TFWynikiGrid hosts the frame above "OK"; the main window shows with it
// the rows a check procedure returns.
namespace qx {

class TDataSet;
class TMarkupLabel;

class TFrHNTree : public QFrame {
public:
    explicit TFrHNTree(QWidget* owner = nullptr);

    QWidget* Panel1;
    TMarkupLabel* mlNaglowek;
    TFlyTreeView* FTV;
    QLabel* pnWait;

    // The kind of a field named so (money in 1/10000 is Kwota); fields not
    // named take the kind of their first value that is not NULL.
    void UstawTypPola(const QString& pole, TypPola typ);

    // Reads the dataset (opened when closed; not owned, kept until the next
    // load) into the tree, rebuilt from scratch. Never reports an error: a
    // dataset that cannot be read leaves the tree empty or part filled with
    // the wait panel in front. Nothing for no dataset.
    void WczytajDane(TDataSet* dane);
    void UtworzKolumny();
    void WczytajWiersze();
    void WypelnijKomorki(TFlyTreeNode* wezel, const QVariantList& wartosci);

    // The kind of a column as loaded.
    TypPola TypKolumny(int kolumna) const;
    // 0 none, 1 ascending, 2 descending.
    int KolumnaSortowania() const { return kolumnaSortowania_; }
    int PorzadekSortowania() const { return porzadek_; }
    bool PanelCzekajNaWierzchu() const;

    // -1, 0, 1 by the sort column's kind: numbers exactly, other kinds as text.
    int FTVCompare(const QTreeWidgetItem* pierwszy, const QTreeWidgetItem* drugi) const;
    void FTVColumnClick(int kolumna);
    void FTVChange();

private:
    void czytajRekordy();

    QStackedWidget* stos_;
    TDataSet* dane_ = nullptr;
    QHash<QString, TypPola> typyPol_;
    QStringList nazwy_;
    QList<TypPola> typy_;
    QList<QVariantList> rekordy_;
    int kolumnaSortowania_ = -1;
    int porzadek_ = 0;
};

// 922 x 585, "OK" closes it; frees itself when closed.
class TFWynikiGrid : public QDialog {
public:
    explicit TFWynikiGrid(QWidget* owner = nullptr);
    TFrHNTree* FrHNTree;
    TQXButton* BOK;
};

} // namespace qx
