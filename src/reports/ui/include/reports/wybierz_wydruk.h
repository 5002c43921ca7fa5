// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QPixmap>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qx {

class TDataSet;

// The report chooser (TFWybierzWydruk): a tree of top-level nodes, one per
// report or record, with an upper caption, two name labels and a picture
// the caller may set or hide. OK (or a double click) takes the current node;
// OK is disabled while none is selected. The modal result is Accepted or
// Rejected; Tag (0 until a node is taken) holds by the node-data mode:
// - position (no flag): the node's position, 0 first;
// - record (WezlyZRekordem): the identifier of the record made by
//   DodajWydrukZDanymi;
// - pointer (WezlyZWskaznikiem): the int the node's pointer points to;
// - identifier (WezlyZIdentyfikatorem, also TrybDanych): the node's id.
// The caller owns and frees the dialog; the records go with it.
class TFWybierzWydruk : public QDialog {
    Q_OBJECT
public:
    explicit TFWybierzWydruk(QWidget* owner = nullptr);
    // Identifier mode, one node per row of the query (run on the reading
    // path with its bound values): the second column as caption, the first
    // as id. With rows the picture and the name labels are hidden; a query
    // without rows, or one that fails, leaves the list empty. The text and
    // the caption are not used.
    TFWybierzWydruk(QWidget* owner, const QString& tekst, const QString& podpis, const QString& sql,
                    const QVariantList& wartosci = {});

    struct RekordWydruku {
        int Id = 0;
        void* Dane = nullptr;
    };

    // A node whose data is its id.
    void DodajWydruk(const QString& podpis, const QVariant& id);
    // A node whose data is a new record {id, dane}.
    QTreeWidgetItem* DodajWydrukZDanymi(const QString& podpis, int id, void* dane);
    // A node whose data points to the caller's int.
    QTreeWidgetItem* DodajWydrukZWskaznikiem(const QString& podpis, const int* wskaznik);
    static const RekordWydruku* Rekord(const QTreeWidgetItem* wezel);
    // Clears the list, then one node per row of the open dataset (read to
    // its end): the caption field's text, the id field's value.
    void WczytajZDanych(TDataSet& dane, const QString& polePodpisu, const QString& poleId);

    void UstawNaglowek(const QString& tekst);   // the upper caption; empty hides it
    void UstawNazwy(const QString& pierwsza, const QString& druga);
    void PokazNazwy(bool pokaz);
    void UstawObraz(const QPixmap& obraz);
    void PokazObraz(bool pokaz);

    bool WezlyZRekordem = false;
    bool WezlyZWskaznikiem = false;
    bool WezlyZIdentyfikatorem = false;
    bool& TrybDanych = WezlyZIdentyfikatorem;
    QVariant Tag = 0;

    QTreeWidget* Drzewo() const { return drzewo_; }
    QLabel* Naglowek() const { return naglowek_; }

private:
    void BOKClick();

    QLabel* naglowek_;
    QLabel* nazwa1_;
    QLabel* nazwa2_;
    QLabel* obraz_;
    QTreeWidget* drzewo_;
    QPushButton* ok_;
    std::vector<std::unique_ptr<RekordWydruku>> rekordy_;
};

} // namespace qx
