// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QPixmap>
#include <QVariant>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx {

class TDataSet;

// The report chooser (TFWybierzWydruk): a tree of top-level nodes, one per
// report or record, with an upper caption, two name labels and a picture
// the caller may set or hide. OK (or a double click) takes the current node;
// the modal result is Accepted or Rejected. In the plain mode Tag is the
// chosen node's position (0 first), in the data mode its data (an id).
// The caller owns and frees the dialog.
class TFWybierzWydruk : public QDialog {
    Q_OBJECT
public:
    explicit TFWybierzWydruk(QWidget* owner = nullptr);

    // A node whose data is its id.
    void DodajWydruk(const QString& podpis, const QVariant& id);
    QTreeWidgetItem* DodajWydrukZDanymi(const QString& podpis, const QVariant& id, const QVariant& dane);
    // One node per row of the open dataset (read to its end): the caption
    // field's text, the id field's value as id and data.
    void WczytajZDanych(TDataSet& dane, const QString& polePodpisu, const QString& poleId);

    void UstawNaglowek(const QString& tekst);   // the upper caption; empty hides it
    void UstawNazwy(const QString& pierwsza, const QString& druga);
    void PokazNazwy(bool pokaz);
    void UstawObraz(const QPixmap& obraz);
    void PokazObraz(bool pokaz);

    bool TrybDanych = false;
    QVariant Tag;

    QTreeWidget* Drzewo() const { return drzewo_; }
    QLabel* Naglowek() const { return naglowek_; }

private:
    void BOKClick();

    QLabel* naglowek_;
    QLabel* nazwa1_;
    QLabel* nazwa2_;
    QLabel* obraz_;
    QTreeWidget* drzewo_;
};

} // namespace qx
