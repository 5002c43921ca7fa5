// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/browse_model.h"
#include <QPointer>
#include <functional>
#include <memory>
#include <QTableView>

#include <QLineEdit>

class QProgressBar;

// The grid of a list window: a QTableView over a BrowseModel of the window's
// dataset.
//
// - Init(id) opens the list positioned on the identifier's row (the first
//   row for 0); the rows are counted right after the first screen is shown.
//   RefreshIt() reads again keeping the current record (or its neighbour when
//   it is gone), RefreshOnID(id) reads again and goes to that record. None of
//   them counts rows before the first screen: the row numbers may be
//   provisional until the model settles them through the event loop (the
//   current row and the selection stay on their records).
// - Locate(text): in intuitive-search mode the list is narrowed to the rows
//   whose sort column starts with the text; otherwise the grid moves to the
//   first such row (or the first beyond the text).
// - A header click sorts by the column; on a long list the new order is read
//   off the window's thread (BrowseModel::SortLater): its first screen shows
//   as soon as its top is read, and when the rest lands the current record
//   (the one the click was on, unless the user moved meanwhile) stays
//   current. RefreshIt and RefreshOnID in such an order read it again the
//   same way, the list as it is until it lands.
// - The locator edit: printable keys typed in the grid go to it (Backspace
//   takes its last character); the list window decides when to Locate.
// - Marking (SetMarking): a check box in the first column, toggled by a click
//   on it or by Space; the marks are kept by identifier in the model.
// - Colours are class-wide: the "Kolory" variables of OpcjeIni, read when
//   the grid paints, so a change holds for every grid at once.
// - The layout (column order, widths, hidden columns) is kept in the grid
//   layout file (IniFileName, default PlikSiatek()) under the section named
//   by LayoutName (default the object name): Load() at the first Init,
//   Save() when the window hides (ZapiszUstawieniaSiatek). A section that
//   names a column the list lacks is not loaded.
namespace qx {

class TDataSet;
class TField;

// Widens the shown sections of a header narrower than their heading.
void PoszerzDoNaglowkow(QHeaderView* h);

class TQXDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TQXDBGrid(QWidget* parent = nullptr);
    ~TQXDBGrid() override;

    // The dataset the grid reads (not owned); makes a new model.
    void SetDataSet(TQXADODataSet* dataSet);
    TQXADODataSet* pGetDataSet() const { return dataSet_; }
    BrowseModel* Model() const { return model_; }

    // Tag as the data module reads it (Shift held at "Dodaj": 0, else 1).
    int Tag = 1;

    // The grid-layout file of every grid; empty: PlikSiatek().
    static QString IniFileName;
    QString LayoutName() const;
    void SetLayoutName(const QString& name) { layoutName_ = name; }

    void Init(qint64 id = 0);
    void RefreshIt();
    void RefreshOnID(qint64 id);
    // Closes the list (the window is hidden).
    void Stop();
    bool Active() const { return model_ && model_->IsOpen(); }
    // The current row's number (from 1) and the number of rows, once they
    // are counted (RowsCounted()); 0 and -1 until then. The count runs off
    // the window's thread after every open, refresh, locate and sort.
    int Position() const;
    int Total() const;

    bool Locate(const QString& text);
    // The same with the search run off the window's thread where the list
    // is long (BrowseModel::MoveToTextLater): the grid moves when the row
    // arrives, a newer text superseding an older one.
    void LocateLater(const QString& text);
    // A header click's sort or a locate is on its way: the grid shows a
    // working bar and a busy cursor meanwhile.
    bool Busy() const;
    bool LocateId(qint64 id);
    void SetIntuitiveSearch(bool on);
    bool IntuitiveSearch() const { return intuitive_; }
    void SetLocator(QLineEdit* edit) { locator_ = edit; }
    QLineEdit* Locator() const { return locator_; }

    // The current row: the model is always in step with the view, so
    // synchronising only makes sure a row is read.
    void SynchronizeDataSet();
    std::optional<qint64> CurrentId() const;
    QVariant FieldValue(const QString& column) const;   // of the current row

    void SetMarking(bool on);
    QSet<qint64> MarkedIds() const;
    void SetMarkedIds(const QSet<qint64>& ids);
    int MarkedCount() const;
    void SelectRecords(int mode, const QString& keyColumn = {});
    // "key is marked": a join of the list's set of marks (no row when none).
    QString MarkedCondition(const QString& keyExpression) const;
    QString MarkedInList() const;    // "0,5,7"
    QString CheckedString() const;   // "(0,5,7)"

    void Save() const;
    void Load();
    // Widens the shown columns narrower than their heading; a saved layout
    // loaded afterwards still has the last word.
    void PoszerzDoNaglowkow();

    // A row of `row` (a dataset positioned on a row of GetSQL(true)) as text
    // of the format (0 CSV, 1 XML), following the grid's visible columns in
    // their order. Without a dataset the format's head: format 0 code 0 the
    // CSV header line, format 1 code 1 the stylesheet. Separators: the
    // "CSV..." variables of OpcjeIni (the system's when unset).
    QString ExportRow(const TDataSet* row, int format, int code) const;
    // The same for a row read as values by the list's columns (format 0 CSV, 1 XML).
    QString ExportValues(const QVariantList& values, int format) const;

    // Called for every cell as it is drawn, after its background and before
    // its text: may draw into the rectangle and change the text (a list
    // window calls DrawCellIcon from it). Called with no painter (null) when
    // only the cell's text is asked (ShownText): it then decides the text
    // and draws nothing.
    std::function<void(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text)> OnDrawCell;
    // The text a cell of a list row shows, as the grid paints it: the
    // model's text as OnDrawCell leaves it (the hook sees the cell as a cell
    // of a one-row model of these values, without a painter). For rows read
    // past the view: print. `values` by column.
    QString ShownText(int column, const QVariantList& values) const;

    // Windows colour (0x00BBGGRR) as a QColor.
    static QColor KolorWindows(int colour);

signals:
    void HaveRows();
    void DontHaveRows();
    void ChangeCheckState();
    // Position() and Total() are final now.
    void RowsCounted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class ExportLines;
    void goToRow(int row);
    void rowsEvent();
    // A new search starts after the user picks a row or another order.
    void clearLocator();
    void applyColours();
    void showBusy();
    QList<int> exportColumns() const;
    QString exportLine(const std::function<TField(int column)>& fieldOf, int format) const;

    TQXADODataSet* dataSet_ = nullptr;
    BrowseModel* model_ = nullptr;
    QPointer<QLineEdit> locator_;
    QString layoutName_;
    // The one-row model ShownText hands to OnDrawCell, made on first use.
    mutable std::unique_ptr<QAbstractTableModel> shownRow_;
    bool intuitive_ = false;
    bool layoutLoaded_ = false;
    QProgressBar* busyBar_ = nullptr;   // made on first use
    std::optional<qint64> arrivalId_;   // RefreshOnID's record while its order is read
    // A header click's first screen shown: the record the click was on and
    // the row stood on then, until the order's keys land.
    std::optional<qint64> topId_;
    std::optional<int> topRow_;
};

} // namespace qx
