// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/dataset.h"
#include "platform/db/database.h"
#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The rows of a list window, read lazily from its dataset.
//
// What a caller may rely on:
// - Open() reads one page (pageSize rows) and nothing else, so a list of a
//   million rows opens as fast as one of a hundred. rowCount() is then that
//   page until the rows are counted: CountRows() runs one COUNT, and so do
//   fetchMore() (the view asks when it reaches the end).
// - Rows are read in pages by keyset (the rows after the last row of the page
//   above, or before the first row of the page below, in the current order);
//   a page reached by a jump is read with OFFSET. At most cacheBound() rows
//   are held; the least recently used page goes first.
// - The order is the dataset's SqlOrder (its terms named as result columns)
//   or, after sort(), one result column; the key column always ends it, so
//   the order is total and every row has one number. NULLs sort where the
//   engine puts them (SQLite first, PostgreSQL last in ascending order).
// - Positioning without counting (MoveToId, MoveToText, RefreshAt,
//   RefreshAtId, what the grid uses): the list stands on the row at once,
//   with the page around it read by keyset. When the rows above it were not
//   all read, its number is provisional (the old row number on a refresh,
//   an estimate otherwise), and so is the total: rows above it and up to the
//   top, and from it downwards, read by keyset from where they are known;
//   row 0 is always the list's first row. The numbers are settled by
//   CountRows() (the model asks for it itself through the event loop): the
//   rows between the top and the row are inserted or removed above it, so
//   persistent indexes (the view's current row and selection) follow their
//   records. Until then rows that cannot be read without the numbers show
//   empty.
// - LocateId, LocateText, Refresh and RefreshOnId do the same and settle the
//   numbers at once, so their results are final: a COUNT of the rows before
//   the row, which costs a scan on a long list.
// - Column 0 carries the marked state (Qt::CheckStateRole) when marking is
//   on; marks are kept by identifier and survive refreshes and sorting.
// - Identifiers are whole numbers (the key column's value).
// - The dataset's page columns (TPageColumns) are filled for every page
//   read and for the rows ForEachRow hands over, a page at a time; ordered
//   by one of them (sort()), the list reads the full source, here and not
//   on the background reader.
// - Every statement runs on the dataset's reading connection with the
//   dataset's parameters bound; failures throw qx::db::DbError.
namespace qx::db { class BackgroundReader; }

namespace qx {

namespace grid { class OrderKeys; }

class BrowseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Text, Integer, Money, Date };
    // The raw value of a cell.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit BrowseModel(TQXADODataSet& dataSet, QObject* parent = nullptr,
                         int pageSize = 100, int cachePages = 8);
    ~BrowseModel() override;

    TQXADODataSet& DataSet() { return dataSet_; }
    int PageSize() const { return pageSize_; }
    int CacheBound() const { return pageSize_ * cachePages_; }
    int CachedRowCount() const;

    // Display: captions (default the column name) and value kinds (money is
    // held in 1/10000, dates ISO or DATE).
    void SetCaption(const QString& column, const QString& caption);
    // The header's tooltip of the column (kept by name, like the caption);
    // setHeaderData with Qt::ToolTipRole sets it for the column shown there.
    void SetHint(const QString& column, const QString& hint);
    void SetKind(const QString& column, Kind kind);
    // The kind set for the column (Text, *wasSet false, when none was).
    Kind KindOf(const QString& column, bool* wasSet = nullptr) const;
    // A column as a list window shows it: its caption, the kind of its
    // values, its header's hint (empty none) and the width laid out (0 the
    // view's own). A window's table of them is kept beside its statement,
    // so whatever reads the list as the window shows it uses the same one.
    struct ShownColumn {
        QString name;
        QString caption;
        Kind kind = Kind::Text;
        QString hint;
        int width = 0;
    };
    // The captions, kinds (other than Text) and hints of such a table.
    void Describe(const QList<ShownColumn>& columns);
    // Whether the table shows the column (by name, case-insensitive).
    static bool Shows(const QList<ShownColumn>& columns, const QString& name);
    // Pages read only the table's columns and what the list itself needs
    // (the key, the order's columns, the page columns); the others of a row
    // are read by its key when RowValues, or data() for one of them, asks,
    // and kept until the list is read again. For a window that shows a few
    // of many columns and reads the rest for the current row. Takes effect
    // at the next Open.
    void ReadShownOnly(const QList<ShownColumn>& columns);
    QStringList ColumnNames() const { return columns_; }
    int ColumnIndex(const QString& name) const;   // case-insensitive, -1
    int KeyColumn() const { return key_; }
    void SetMarking(bool on) { marking_ = on; }
    bool Marking() const { return marking_; }

    // (Re)reads from the dataset's current parts: the first page only.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // The total and every row number are final.
    bool RowsCounted() const { return counted_ && exact_; }
    // Counts the rows and settles provisional numbers, here and now.
    void CountRows();
    // The same off the window's thread, on the database's background
    // reader (committed rows), and after it the keys of every n-th row for
    // jumps; RowsSettled() when the numbers are final. Inside an open edit
    // transaction, or without a reader, it counts through the event loop.
    void CountRowsLater();
    // Goes to the last row: its page read in reverse order, numbered
    // provisionally until the rows are counted.
    int MoveToLast();
    // The sampled keys jumps read from are in (after the background count);
    // after a sort by a column other than the key the keys of the whole
    // order too, by which every page is read from then on.
    bool JumpKeysReady() const { return !samples_.empty(); }
    bool OrderKeysHeld() const { return !sortedKeys_.empty(); }

    // The current order: sort() replaces it by one column (the header's
    // click); SortBySqlOrder() goes back to the dataset's.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void SortBySqlOrder();
    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }

    // A header click or a typed text whose reads run on the database's
    // background reader (committed rows): the list keeps its order and its
    // row and stays usable until the answer arrives (SortArrived,
    // TextArrived, on this thread), which the caller then takes. A newer
    // request supersedes the one before. false: it runs here as before (the
    // caller's sort or MoveToText): a list held whole, the dataset's order or
    // the key, an open edit transaction, no reader.
    // A header click's order shows its first screen before its keys land:
    // the top of the new order is read first (SortTopArrived), then the
    // keys of the whole order (SortArrived).
    bool SortLater(int column, Qt::SortOrder order);
    bool MoveToTextLater(const QString& text);
    // Reads again in the order of a header click as SortLater does (the
    // rows as they are now, the caller keeping its record); false where it
    // reads here (the dataset's order, a statement changed since, as above).
    bool RefreshLater();
    // The arrived order: the keys of the whole order and so the count, pages
    // read by them; false when none (or a superseded one) arrived.
    bool TakeArrivedSort();
    // The arrived top of a header click's order, shown at once: the list is
    // in the new order, its first page held and the rest of its rows empty,
    // the total the one known before (provisional), until the keys land.
    // The row of `id` among the top, else 0; none when no top (or a
    // superseded one) arrived.
    std::optional<int> TakeArrivedTop(std::optional<qint64> id);
    // A top shown whose keys are still on their way.
    bool KeysPending() const { return keysPending_; }
    // Stands on the row the arrived text located, as MoveToText (-1 none);
    // nothing when none (or a superseded one) arrived.
    std::optional<int> TakeArrivedText();
    // A sort or a locate is on its way.
    bool Busy() const { return sortWanted_ != 0 || textWanted_ != 0; }

    // The row of the identifier in the current order, -1 when it is not in
    // the list. Final (counts when it has to); MoveToId does not count.
    int LocateId(qint64 id);
    int MoveToId(qint64 id);
    // The first row whose sort column (the first term of the order) starts
    // with the text, compared without regard to case; without one the first
    // row at or beyond the text in the order; -1 for an empty list.
    int LocateText(const QString& text);
    int MoveToText(const QString& text);
    // Whether the row the last LocateText/MoveToText stood on starts with
    // its text (the question a quick list asks of every keystroke, answered
    // by the locate's own read).
    bool TextMatched() const { return textMatched_; }

    // Intuitive search: when on and the text is not empty, the list holds
    // only the rows whose sort column starts with the text (case aside;
    // %, _ and quotes in the text are plain characters). Takes effect at the
    // next Open/Refresh.
    void SetSearch(bool on, const QString& text);
    bool SearchActive() const { return search_ && !searchText_.isEmpty(); }
    QString SearchText() const { return searchText_; }

    // Reads again. The returned row is the same record as currentRow was
    // (found by identifier); when that record is gone, the row that now
    // stands where it stood (its neighbour below, or the last row); -1 for
    // an empty list or currentRow < 0.
    int Refresh(int currentRow);
    // Reads again and returns the row of the identifier (-1 when absent,
    // the list then at its top).
    int RefreshOnId(qint64 id);
    // The same without counting: the row numbers may be provisional.
    int RefreshAt(int currentRow);
    int RefreshAtId(qint64 id);

    // Every row of the list in its current order, read as one stream and
    // never held (print and export of a long list); each row's values by
    // column, handed over on this thread as StreamRows (row_stream.h) does:
    // read off it, the event loop turning between batches. Stops early when
    // the callback returns false or `cancelled` says so: false then.
    bool ForEachRow(const std::function<bool(const QVariantList& values)>& row,
                    const std::function<bool()>& cancelled = {}) const;
    // The text a cell shows for a value of that column.
    QString DisplayText(int column, const QVariant& value) const { return display(column, value); }

    // The values of a row (read when not held); empty for a row outside.
    QVariantList RowValues(int row) const;
    std::optional<qint64> IdAt(int row) const;

    // Marks, by identifier, kept in the database as the list's own set of
    // keys (a table the list statements join), so marking all rows of a
    // long list reads none of them here and the marked-rows condition is a
    // join, not a list of every key. Only the marks of the rows held are
    // known here. The set goes with the model.
    qint64 MarkedCount() const { return markCount_; }
    // The marked identifiers themselves (for callers that hand them on).
    QSet<qint64> MarkedIds() const;
    void SetMarkedIds(const QSet<qint64>& ids);
    void ToggleMark(qint64 id);
    void SetMark(qint64 id, bool marked);
    bool IsMarked(qint64 id) const;
    // 1 all rows of the list, 2 none, 3 inverted. keyColumn: the result
    // column that holds the identifiers (empty: the key column).
    void SelectRecords(int mode, const QString& keyColumn = {});
    // The condition "key is marked" on the list's key as its SQL writes it
    // ("k.ID"): a sub-select of the set; no row when nothing is marked.
    QString MarkedCondition(const QString& keyExpression) const;
    // The marked identifiers ascending, after a leading 0 that keeps the list
    // valid when nothing is marked: "0,5,7" and "(0,5,7)".
    QString MarkedInList() const;
    QString CheckedString() const;

    // The text the list reads now (wrapped base, search, the current order)
    // and the parameters to bind with it.
    QString CurrentSQL() const;
    qx::db::Params CurrentParams() const;
    // The statement the first page is read with, bound with CurrentParams():
    // CurrentSQL in the columns pages read, limited to a page and one row.
    QString FirstPageSQL() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void MarksChanged();
    // The total and every row number became final.
    void RowsSettled();
    void SortTopArrived();
    void SortArrived();
    void TextArrived();

private:
    struct Page {
        std::vector<QVariantList> rows;
        QSet<qint64> marked;   // the marked keys among the rows
        // Rows held before the count settled the numbers, moved here with
        // theirs: the page's other rows are read when one of them is asked.
        bool holes = false;
    };
    qint64 markSet() const;   // the set's number, made on first use
    void readMarks(Page& page) const;
    void readHeldMarks();
    bool heldMarked(int row) const;
    void marksChanged();
    void dropMarkSet() noexcept;

    void resetState();
    void takeTop(std::vector<QVariantList> first);
    // Up to this many rows that start with a typed text are ordered whole;
    // more are walked in the list's order.
    static constexpr int kFew = 1000;
    // The row a typed text locates: whole, or only its order's values
    // (orderOnly); empty when there is none.
    struct TextRow {
        QVariantList values;
        bool orderOnly = false;
        bool starts = false;   // the row starts with the text
    };
    // matches: how many rows start with the text (up to kFew + 1), when a
    // read already told.
    TextRow textRow(const QString& text, bool orderOnly, std::optional<qint64> matches = std::nullopt);
    // The statements that locate a typed text, planned here and run on any
    // connection: the few rows that start with it (their count and the first
    // of them), the walk along the order when more do, the first row beyond
    // it when none does, the last row when none lies beyond.
    struct TextPlan {
        QString fewSql, walkSql, beyondSql, lastSql;   // beyondSql empty: not a text column
        QVariantMap fewParams, walkParams, beyondParams, lastParams;
        bool orderOnly = false;
        QList<int> orderColumns;   // with orderOnly: the columns the few statement reads
        int columnCount = 0;
        std::vector<int> pageMap;   // the list's columns of the walk's and beyond's rows
    };
    using Run = std::function<qx::db::Result(const QString& sql, const qx::db::Params& params)>;
    TextPlan planText(const QString& text, bool orderOnly) const;
    // orLast: the last row when nothing starts with it or lies beyond it.
    static TextRow runText(const Run& run, const TextPlan& plan, std::optional<qint64> matches, bool orLast);
    QString walkCondition(const QString& starts, const QString& text, QVariantMap& params) const;
    std::optional<QVariantList> lastRow() const;
    // Standing on a row: the page around it, read by keyset in one statement
    // (the rows above it on its page, the rest of the page below it and, low
    // on the page, the next page too), and with the row itself when its
    // values are only known as last seen.
    struct AroundPlan {
        int head = 0;              // rows kept from the top (a full first page) or 0
        QVariantList headLast;     // the last of them
        int above = 0;             // rows above the row on its page, by the guess
        int belowLimit = 0;        // rows asked below it
    };
    struct Around {
        std::optional<QVariantList> row;   // read by its key; empty when it is gone
        std::vector<QVariantList> above;   // in list order
        std::vector<QVariantList> below;
        bool belowEnded = false;           // fewer than asked: the list ends there
        qint64 matches = -1;               // with Located: the rows that start with the text, up to kFew + 1
    };
    // A row the statement that reads around it finds itself: the first of
    // the few rows that start with a typed text, its order's values read
    // from "qx_m" (none when more or none start with it).
    struct Located {
        QString with;          // the statement's head, ending in "qx_m"
        QVariantMap params;
        QStringList values;    // by column: the row's order values as SQL
        QString count;         // the rows that start with it, as SQL
    };
    std::optional<Located> locatedByText(const QString& text) const;
    AroundPlan planAround(int guess) const;
    Around readAround(const AroundPlan& plan, const QVariantList& values, std::optional<qint64> rowId,
                      const Located* located = nullptr) const;
    Around readAroundId(const AroundPlan& plan, qint64 id, const QVariantList& known) const;
    int placeAround(const AroundPlan& plan, const QVariantList& values, Around around, int guess, int totalGuess);
    int standOn(const QVariantList& values, int guess, int totalGuess);
    std::optional<int> topRowOf(qint64 id) const;
    int heldRowOf(qint64 id) const;
    QVariantList keyOnlyValues(qint64 id) const;
    bool sameOrderValues(const QVariantList& a, const QVariantList& b) const;
    int moveTo(const QVariantList& values);
    // Runs a repositioning inside a model reset; a failure leaves the model
    // closed and empty.
    int underReset(const std::function<int()>& step);
    // Reads the list again from the top (the whole of a one-page list).
    void readAgain(bool onePage);
    int settled(int row);
    void queueSettle() const;
    // Up to `limit` rows just above (before) or below the row, in list order.
    std::vector<QVariantList> rowsBeyond(const QVariantList& row, bool before, int limit) const;
    // The rows between the rows known from the top and the zone.
    QString gapCondition(QVariantMap& params, int& counter) const;
    std::vector<QVariantList> gapRows(bool fromZone, int limit) const;
    void relayPages(std::map<int, QVariantList> rows, const QSet<qint64>& marked);
    void fillHoles(int index) const;
    void readColumns();
    bool firstPageByNames(std::vector<QVariantList>& first);
    void applyOrder();
    QString startsWithCondition(int column, const QString& text, const QString& parameter, QVariantMap& params) const;
    bool holdsText(int column) const;
    bool holdsDates(int column) const;
    // One of the dataset's IndexedColumns; a text one ordered by its key.
    bool indexedColumn(int column) const;
    bool caseBlindColumn(int column) const;
    // In an order an index serves, the row a typed text locates is the first
    // at or beyond it in that order: one seek by this condition; none where
    // the order's first term is not such a column or the text no value of it.
    struct TextSeek {
        QString condition;
        QVariantMap params;
    };
    std::optional<TextSeek> seekText(const QString& text) const;
    bool startsWithText(const QVariantList& row, const QString& text) const;
    // Stands on the row a typed text located; none: beyond every row, the last one.
    int standOnText(QVariantList values);
    void learnTypes(const std::vector<QVariantList>& rows) const;
    // Ordered by one of the dataset's page columns: the full source is read.
    bool byPageColumn() const;
    QString baseSql() const { return dataSet_.SelectWithoutOrder(byPageColumn()); }
    // The page columns of rows just read, unless the source computed them.
    void fillPageColumns(std::vector<QVariantList>& rows) const;
    // ordered: the statement reads in the list's order (not a count).
    QString wrapped(QVariantMap& params, const QString& extraCondition, const QString& what = {},
                    bool ordered = true) const;
    QString selectSql(const QString& condition, QVariantMap& params, bool reversed, int limit, int offset = 0) const;
    // A row of a result from its column `from`; with a page's map (result
    // column to the list's column) `width` wide, the columns left out empty.
    static QVariantList rowOf(const qx::db::Result& r, int from, const std::vector<int>& map, int width);
    static std::vector<QVariantList> readRows(qx::db::Result& r, bool reversed, const std::vector<int>& map,
                                              int width);
    // The values of a page's statement, bounded; how it is planned.
    qx::db::Params pageParams(const QVariantMap& params) const;
    std::vector<QVariantList> select(const QString& condition, QVariantMap params, bool reversed,
                                     int limit, int offset = 0) const;
    // Counting: what to count is read on the window's thread, counted
    // anywhere, and applied back on the window's thread when nothing moved
    // meanwhile (the generation is the same).
    struct CountPlan {
        quint64 generation = 0;
        int gapBegin = 0, gapEnd = 0;
        QString zoneSql, afterSql, totalSql, sampleSql;
        QVariantMap zoneParams, afterParams, totalParams, sampleParams;
        QList<int> sampleColumns;
        int columnCount = 0;
        bool allKeys = false;   // every key of the order, not only the samples
    };
    struct CountAnswer {
        quint64 generation = 0;
        int gapBegin = 0, gapEnd = 0;
        qint64 zone = -1, after = -1, total = -1;
    };
    CountPlan planCount() const;
    QString countSql(const QString& condition, QVariantMap& params) const;
    QString sampleColumns() const;
    static CountAnswer runCount(qx::db::Connection& c, const CountPlan& plan);
    static std::vector<QVariantList> runSamples(qx::db::Connection& c, const CountPlan& plan, int step,
                                                const std::function<bool()>& stale, std::vector<qint64>* all);
    static int sampleStep(int rows);
    void applyCount(const CountAnswer& answer, bool samplingFollows);
    // A background sort or locate: what it read, for the request it was
    // posted for; failed: it could not run there.
    struct SortArrival {
        quint64 ticket = 0;
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        CountPlan plan;
        bool failed = false;
        std::vector<QVariantList> samples;
        int step = 0;
        std::vector<qint64> keys;
        // The first screen's read (empty: none), and what it read.
        QString topSql;
        QVariantMap topParams;
        std::vector<int> topMap;
        std::vector<QVariantList> top;
    };
    struct TextArrival {
        quint64 ticket = 0;
        QString text;
        TextPlan plan;
        bool failed = false;
        TextRow found;
    };
    struct Tickets {
        std::atomic<quint64> sort{0}, text{0};   // the requests still wanted
    };
    CountPlan planSort(int column, Qt::SortOrder order) const;
    bool inPlace() const;
    qx::db::BackgroundReader* laterReader() const;
    bool sortLater(int column, Qt::SortOrder order, bool top);
    void postSort(int column, Qt::SortOrder order, qx::db::BackgroundReader& reader, bool top);
    void postText(const QString& text, qx::db::BackgroundReader& reader);
    int keyedRowOf(qint64 id) const;
    void dropSort();
    void dropText();
    void takeSamples(quint64 generation, std::vector<QVariantList> samples, int step, std::vector<qint64> all);
    std::vector<QVariantList> readByKeys(int start) const;
    void queueSyncCount();
    qx::db::BackgroundReader* backgroundReader() const;
    std::vector<QVariantList> jumpRead(int start) const;
    void changed() const;
    const Page& page(int index) const;
    void storePage(int index, std::vector<QVariantList> rows) const;
    std::optional<QVariantList> rowOfId(qint64 id) const;
    const QVariantList* heldRow(int row) const;   // read when not held; null outside
    // With ReadShownOnly: the columns a page reads as its select list, made
    // with the order ("*" otherwise); their rows widened by pageMap_.
    void planPageColumns();
    // The same for an order, as planPageColumns makes them for the list's.
    struct PageColumns {
        QString select;
        std::vector<char> read;
        std::vector<int> map;
    };
    PageColumns pageColumnsFor(const grid::OrderKeys& order) const;
    QString pageColumns() const { return pageColumns_.isEmpty() ? QStringLiteral("*") : pageColumns_; }
    bool pageReads(int column) const { return pageRead_.empty() || pageRead_[size_t(column)] != 0; }
    // A held row with the columns pages leave out read by its key.
    QVariantList wholeRow(const QVariantList& held) const;
    void setCount(qint64 count);
    QString display(int column, const QVariant& value) const;
    void buildColumnKinds();
    // The page last looked up, so the cells of a held page cost no look-up;
    // forgotten whenever pages_ or recent_ change (it is then recent_'s front).
    void forgetLastPage() const
    {
        lastPageIndex_ = -1;
        lastPage_ = nullptr;
    }

    TQXADODataSet& dataSet_;
    int pageSize_;
    int cachePages_;
    bool open_ = false;
    bool counted_ = false;
    int rows_ = 0;
    QString base_;             // the dataset's text the columns were read for
    QStringList readShown_;    // ReadShownOnly's columns; empty: pages read every column
    QString pageColumns_;      // a page's select list; empty: every column
    std::vector<char> pageRead_;   // by column: read by pages (empty: all)
    std::vector<int> pageMap_;     // a page's result column to the list's (empty: the same)
    mutable QHash<qint64, QVariantList> wholeRows_;   // by key, read since the list was read
    QStringList columns_;
    QStringList quoted_;
    int key_ = 0;
    int sortColumn_ = -1;      // -1: the dataset's SqlOrder
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::unique_ptr<grid::OrderKeys> order_;
    bool marking_ = false;
    bool search_ = false;
    QString searchText_;
    bool textMatched_ = false;
    mutable qint64 markSet_ = 0;   // 0: none made yet
    mutable std::weak_ptr<qx::db::Database> markDatabase_;
    mutable qx::db::LogicalConnection markConnection_{};
    qint64 markCount_ = 0;
    QHash<QString, QString> captions_;
    QHash<QString, QString> hints_;
    QHash<QString, Kind> kinds_;
    std::vector<int> columnKinds_;   // by column number, -1 none; built with the columns
    mutable QHash<int, int> seenTypes_;      // by column number: its values' type (as first seen)

    // Provisional numbering: rows [gapBegin_, gapEnd_) stand between the rows
    // known from the top (the last of them headLast_) and the rows around
    // the row the list stands on (the first of them zoneFirst_); their number
    // is a guess. closedAt_: the true start of the zone once reads from both
    // sides met (-1 until then); tailKnown_: the zone reaches the list's end.
    mutable bool exact_ = true;
    mutable int gapBegin_ = 0;
    mutable int gapEnd_ = 0;
    mutable int closedAt_ = -1;
    mutable bool closedFromZone_ = false;   // met above the zone (its top page has holes)
    mutable QVariantList headLast_;
    mutable QVariantList zoneFirst_;
    bool tailKnown_ = false;
    mutable bool settleQueued_ = false;

    // Every state of the positions has its number; a count or a sample
    // scan belongs to the state it was planned in.
    mutable quint64 generation_ = 1;
    mutable quint64 countedFrom_ = 0;   // the state the last count was planned in
    quint64 asked_ = 0;                 // the state a background job was posted for
    std::shared_ptr<std::atomic<quint64>> latest_;   // read by the background job
    bool syncQueued_ = false;
    std::vector<QVariantList> samples_;   // keys of rows 0, step, 2·step, ...
    int sampleStep_ = 0;
    // After a header click on a column other than the key: the keys of the
    // whole order, from the one scan that sampled them; pages are read by them.
    std::vector<qint64> sortedKeys_;
    // Background sorts and locates: the tickets waited for (0 none) and
    // what arrived for them.
    quint64 lastTicket_ = 0;
    quint64 sortWanted_ = 0;
    quint64 textWanted_ = 0;
    std::shared_ptr<Tickets> tickets_;
    std::optional<SortArrival> sortArrived_;
    std::optional<SortArrival> topArrived_;
    std::optional<TextArrival> textArrived_;
    // The statement the keys that land must have been read by, as the list
    // would write it now (after the top: in the new order).
    QString sortCheckSql_;
    QVariantMap sortCheckParams_;
    bool keysPending_ = false;

    mutable QHash<int, Page> pages_;
    mutable std::list<int> recent_;   // page numbers, most recent first
    mutable int lastPageIndex_ = -1;
    mutable const Page* lastPage_ = nullptr;
};

} // namespace qx
