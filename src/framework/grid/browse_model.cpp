// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/browse_model.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "order_keys.h"
#include "framework/grid/row_stream.h"
#include "platform/db/background_reader.h"
#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace qx {

using grid::OrderKeys;
using grid::SortTerm;
using grid::lastName;

namespace {

QStringList splitTopLevel(const QString& text)
{
    QStringList parts;
    int depth = 0;
    QString current;
    for (QChar ch : text) {
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        if (ch == u',' && depth == 0) {
            parts << current;
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.trimmed().isEmpty())
        parts << current;
    return parts;
}

} // namespace

bool BrowseModel::holdsText(int column) const
{
    bool set = false;
    const Kind kind = KindOf(columns_.value(column), &set);
    if (set && kind != Kind::Text)
        return false;
    const auto seen = seenTypes_.constFind(column);
    return seen == seenTypes_.cend() || *seen == QMetaType::QString;
}

bool BrowseModel::holdsDates(int column) const
{
    bool set = false;
    const Kind kind = KindOf(columns_.value(column), &set);
    if (set)
        return kind == Kind::Date;
    return seenTypes_.value(column, QMetaType::UnknownType) == QMetaType::QDate;
}

bool BrowseModel::indexedColumn(int column) const
{
    return column >= 0 && column < columns_.size() &&
           (dataSet_.IndexedColumns.contains(columns_.at(column), Qt::CaseInsensitive) || caseBlindColumn(column));
}

bool BrowseModel::caseBlindColumn(int column) const
{
    return column >= 0 && column < columns_.size() &&
           dataSet_.CaseBlindColumns.contains(columns_.at(column), Qt::CaseInsensitive);
}

void BrowseModel::learnTypes(const std::vector<QVariantList>& rows) const
{
    // Only the columns pages read: the others are empty in every page.
    const qsizetype read = pageMap_.empty() ? columns_.size() : qsizetype(pageMap_.size());
    if (seenTypes_.size() >= read)
        return;
    // Column by column: a column empty in every row (a list's unused one
    // never gets a type) costs a look-up a page, not one for each cell.
    for (int i = 0; i < columns_.size(); ++i) {
        if (!pageReads(i) || seenTypes_.contains(i))
            continue;
        for (const QVariantList& row : rows) {
            if (i < row.size() && !row.at(i).isNull()) {
                seenTypes_.insert(i, row.at(i).typeId());
                break;
            }
        }
    }
}

bool BrowseModel::byPageColumn() const
{
    return sortColumn_ >= 0 && sortColumn_ < columns_.size() && dataSet_.PageColumns.Names(columns_.at(sortColumn_));
}

void BrowseModel::fillPageColumns(std::vector<QVariantList>& rows) const
{
    if (dataSet_.PageColumns.Fill && !rows.empty() && !byPageColumn())
        dataSet_.PageColumns.Fill(dataSet_.ReadingConnection(), columns_, rows);
}

BrowseModel::BrowseModel(TQXADODataSet& dataSet, QObject* parent, int pageSize, int cachePages)
    : QAbstractTableModel(parent), dataSet_(dataSet), pageSize_(std::max(1, pageSize)),
      cachePages_(std::max(2, cachePages)), order_(std::make_unique<OrderKeys>()),
      latest_(std::make_shared<std::atomic<quint64>>(0)), tickets_(std::make_shared<Tickets>())
{
}

BrowseModel::~BrowseModel()
{
    latest_->store(0);   // a job still running for this list stops
    dropSort();
    dropText();
    dropMarkSet();
}

int BrowseModel::CachedRowCount() const
{
    int n = 0;
    for (const Page& p : pages_)
        n += int(std::count_if(p.rows.cbegin(), p.rows.cend(), [](const QVariantList& r) { return !r.isEmpty(); }));
    return n;
}

void BrowseModel::SetCaption(const QString& column, const QString& caption)
{
    captions_.insert(column.toLower(), caption);
}

void BrowseModel::SetHint(const QString& column, const QString& hint)
{
    hints_.insert(column.toLower(), hint);
}

void BrowseModel::SetKind(const QString& column, Kind kind)
{
    kinds_.insert(column.toLower(), kind);
    buildColumnKinds();
}

void BrowseModel::buildColumnKinds()
{
    // The kinds by column number, so a cell costs no look-up by name.
    columnKinds_.assign(size_t(columns_.size()), -1);
    for (int i = 0; i < columns_.size(); ++i) {
        const auto found = kinds_.constFind(columns_.at(i).toLower());
        if (found != kinds_.cend())
            columnKinds_[size_t(i)] = int(*found);
    }
}

void BrowseModel::Describe(const QList<ShownColumn>& columns)
{
    for (const ShownColumn& c : columns) {
        SetCaption(c.name, c.caption);
        if (c.kind != Kind::Text)
            SetKind(c.name, c.kind);
        if (!c.hint.isEmpty())
            SetHint(c.name, c.hint);
    }
}

void BrowseModel::ReadShownOnly(const QList<ShownColumn>& columns)
{
    readShown_.clear();
    for (const ShownColumn& c : columns)
        readShown_ << c.name;
}

void BrowseModel::planPageColumns()
{
    PageColumns p = pageColumnsFor(*order_);
    pageColumns_ = std::move(p.select);
    pageRead_ = std::move(p.read);
    pageMap_ = std::move(p.map);
}

BrowseModel::PageColumns BrowseModel::pageColumnsFor(const OrderKeys& order) const
{
    PageColumns p;
    if (readShown_.isEmpty())
        return p;
    std::vector<char> read(size_t(columns_.size()), 0);
    for (int i = 0; i < columns_.size(); ++i)
        read[size_t(i)] = readShown_.contains(columns_.at(i), Qt::CaseInsensitive) ||
                          dataSet_.PageColumns.Names(columns_.at(i));
    if (key_ >= 0 && key_ < columns_.size())
        read[size_t(key_)] = 1;
    for (const SortTerm& t : order.terms())
        read[size_t(t.column)] = 1;
    QStringList what;
    for (int i = 0; i < columns_.size(); ++i) {
        if (read[size_t(i)]) {
            what << quoted_.at(i);
            p.map.push_back(i);
        }
    }
    p.select = what.join(QStringLiteral(", "));
    p.read = std::move(read);
    return p;
}

QVariantList BrowseModel::wholeRow(const QVariantList& held) const
{
    if (pageRead_.empty() || held.isEmpty())
        return held;
    const qint64 id = held.value(key_).toLongLong();
    auto found = wholeRows_.constFind(id);
    if (found == wholeRows_.cend()) {
        const std::optional<QVariantList> read = rowOfId(id);
        if (!read)
            return held;   // gone since: as held
        if (wholeRows_.size() >= CacheBound())
            wholeRows_.clear();
        found = wholeRows_.insert(id, *read);
    }
    // The page's own values stand (its page columns are filled, not read).
    QVariantList row = held;
    for (int i = 0; i < row.size() && i < found->size(); ++i)
        if (!pageRead_[size_t(i)])
            row[i] = found->at(i);
    return row;
}

bool BrowseModel::Shows(const QList<ShownColumn>& columns, const QString& name)
{
    return std::any_of(columns.cbegin(), columns.cend(),
                       [&name](const ShownColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
}

BrowseModel::Kind BrowseModel::KindOf(const QString& column, bool* wasSet) const
{
    const auto found = kinds_.constFind(column.toLower());
    if (wasSet)
        *wasSet = found != kinds_.cend();
    return found != kinds_.cend() ? *found : Kind::Text;
}

int BrowseModel::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void BrowseModel::readColumns()
{
    const QString base = baseSql();
    if (base == base_ && !columns_.isEmpty())
        return;
    qx::db::Params params = dataSet_.Params();
    params.bounded = true;
    auto r = dataSet_.ReadingConnection().Execute(QStringLiteral("select * from (%1) qx_l limit 0").arg(base), params);
    columns_.clear();
    seenTypes_.clear();
    quoted_.clear();
    for (int i = 0; i < r.columnCount(); ++i) {
        columns_ << r.columnName(i);
        quoted_ << grid::quotedColumn(r.columnName(i));
    }
    buildColumnKinds();
    base_ = base;
}

bool BrowseModel::firstPageByNames(std::vector<QVariantList>& first)
{
    // A list opened for the first time reads its columns with its first page
    // instead of asking for them first: one statement less before the first
    // screen. This needs the order and the key named by plain names, which
    // both engines resolve against the result's columns without quotes.
    const QString base = baseSql();
    // Pages that read some columns only are written by the columns' places.
    if ((base == base_ && !columns_.isEmpty()) || SearchActive() || sortColumn_ >= 0 || !readShown_.isEmpty())
        return false;
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList names;
    QList<SortTerm> terms;
    for (QString term : splitTopLevel(dataSet_.SqlOrder)) {
        term = term.trimmed();
        bool desc = false;
        if (term.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) {
            desc = true;
            term.chop(5);
        } else if (term.endsWith(QStringLiteral(" asc"), Qt::CaseInsensitive)) {
            term.chop(4);
        }
        const QString name = lastName(term);
        if (!plain.match(name).hasMatch())
            return false;
        // Ordered by its case-blind key, which these plain terms do not write.
        if (dataSet_.CaseBlindColumns.contains(name, Qt::CaseInsensitive))
            return false;
        names << name;
        terms << SortTerm{int(names.size()) - 1, desc};
    }
    const QString keyName = dataSet_.SqlMainID.trimmed().isEmpty() ? QString() : lastName(dataSet_.SqlMainID);
    if (!plain.match(keyName).hasMatch())
        return false;
    int keyIndex = -1;
    for (int i = 0; i < names.size() && keyIndex < 0; ++i) {
        if (names.at(i).compare(keyName, Qt::CaseInsensitive) == 0)
            keyIndex = i;
    }
    if (keyIndex < 0) {
        names << keyName;
        keyIndex = int(names.size()) - 1;
    }
    QStringList columns;
    for (const QString& n : names)
        columns << QStringLiteral("qx_l.") + n;
    auto& connection = dataSet_.ReadingConnection();
    const OrderKeys keys(terms, keyIndex, connection.Physical().engine() == qx::db::Engine::SQLite);
    // Concatenated, not arg(): a "%1" in the list's own text would take the limit.
    const QString sql = QStringLiteral("select * from (") + base + QStringLiteral(") qx_l order by ") +
                        keys.orderBy(columns) + QStringLiteral(" limit ") + QString::number(pageSize_ + 1);
    qx::db::Result r;
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Params params = dataSet_.Params();
        params.bounded = true;
        r = connection.Execute(sql, params);
    } catch (const qx::db::DbError&) {
        return false;   // a name the engine does not resolve: ask for the columns
    }
    columns_.clear();
    seenTypes_.clear();
    quoted_.clear();
    for (int i = 0; i < r.columnCount(); ++i) {
        columns_ << r.columnName(i);
        quoted_ << grid::quotedColumn(r.columnName(i));
    }
    buildColumnKinds();
    base_ = base;
    applyOrder();   // the same order, now by the result's columns
    for (const int n = r.columnCount(); !r.eof(); r.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << r.value(i);
        first.push_back(std::move(row));
    }
    return true;
}

void BrowseModel::applyOrder()
{
    key_ = -1;
    if (!dataSet_.SqlMainID.trimmed().isEmpty())
        key_ = ColumnIndex(lastName(dataSet_.SqlMainID));
    if (key_ < 0)
        key_ = ColumnIndex(QStringLiteral("ID"));
    if (key_ < 0)
        key_ = 0;

    QList<SortTerm> terms;
    if (sortColumn_ >= 0 && sortColumn_ < columns_.size()) {
        terms << SortTerm{sortColumn_, sortOrder_ == Qt::DescendingOrder, caseBlindColumn(sortColumn_)};
    } else {
        for (QString term : splitTopLevel(dataSet_.SqlOrder)) {
            term = term.trimmed();
            bool desc = false;
            if (term.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive)) {
                desc = true;
                term.chop(5);
            } else if (term.endsWith(QStringLiteral(" asc"), Qt::CaseInsensitive)) {
                term.chop(4);
            }
            const int column = ColumnIndex(lastName(term));
            if (column < 0)
                throw std::invalid_argument(
                    QStringLiteral("SqlOrder: \"%1\" names no column of the list").arg(term).toStdString());
            terms << SortTerm{column, desc, caseBlindColumn(column)};
        }
    }
    const bool sqlite = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
    *order_ = OrderKeys(terms, key_, sqlite, sqlite);
    planPageColumns();
}

QString BrowseModel::wrapped(QVariantMap& params, const QString& extraCondition, const QString& what,
                             bool ordered) const
{
    for (auto it = dataSet_.Parameters.cbegin(); it != dataSet_.Parameters.cend(); ++it)
        params.insert(it.key(), it.value());
    QStringList conditions;
    if (SearchActive()) {
        conditions << startsWithCondition(order_->terms().first().column, searchText_, QStringLiteral("qx_szukaj"),
                                          params);
    }
    if (!extraCondition.isEmpty())
        conditions << extraCondition;
    // On SQLite a bound every row meets on the order's case-blind key (never
    // NULL), marked as the narrow one and written after any other bound on
    // it: without it SQLite sorts the list's own range (a year, guessed
    // small) instead of walking the key's index to the page's end. A count
    // reads that range faster by the list's own index.
    if (ordered && !order_->terms().isEmpty() && order_->terms().first().caseBlind &&
        dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite)
        conditions << QStringLiteral("likelihood(") + order_->expression(quoted_, order_->terms().first()) +
                          QStringLiteral(" >= '', 0.001)");
    QString sql = QStringLiteral("select %1 from (%2) qx_l").arg(what.isEmpty() ? QStringLiteral("*") : what, base_);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return sql;
}

QString BrowseModel::selectSql(const QString& condition, QVariantMap& params, bool reversed, int limit,
                               int offset) const
{
    QString sql = wrapped(params, condition, pageColumns()) + QStringLiteral(" order by ") +
                  order_->orderBy(quoted_, reversed) + QStringLiteral(" limit %1").arg(limit);
    if (offset > 0)
        sql += QStringLiteral(" offset %1").arg(offset);
    return sql;
}

QVariantList BrowseModel::rowOf(const qx::db::Result& r, int from, const std::vector<int>& map, int width)
{
    QVariantList row;
    if (map.empty()) {
        const int n = r.columnCount();
        row.reserve(n - from);
        for (int i = from; i < n; ++i)
            row << r.value(i);
        return row;
    }
    // The columns a page leaves out stay empty in their places.
    row.resize(width);
    QVariant* values = row.data();
    for (size_t j = 0; j < map.size(); ++j)
        values[map[j]] = r.value(from + int(j));
    return row;
}

std::vector<QVariantList> BrowseModel::readRows(qx::db::Result& r, bool reversed, const std::vector<int>& map,
                                                int width)
{
    std::vector<QVariantList> rows;
    for (; !r.eof(); r.next())
        rows.push_back(rowOf(r, 0, map, width));
    if (reversed)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

qx::db::Params BrowseModel::pageParams(const QVariantMap& params) const
{
    qx::db::Params bound(params);
    bound.bounded = true;
    // PostgreSQL's one plan for a page guesses the list's own range (a year)
    // narrow and sorts it rather than walk the case-blind key's index, which
    // does not hold that range: planned for the values, it walks the index.
    bound.valuesChoosePlan = !order_->terms().isEmpty() && order_->terms().first().caseBlind &&
                             dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::PostgreSQL;
    return bound;
}

std::vector<QVariantList> BrowseModel::select(const QString& condition, QVariantMap params,
                                              bool reversed, int limit, int offset) const
{
    const QString sql = selectSql(condition, params, reversed, limit, offset);
    auto r = dataSet_.ReadingConnection().Execute(sql, pageParams(params));
    return readRows(r, reversed, pageMap_, int(columns_.size()));
}

void BrowseModel::storePage(int index, std::vector<QVariantList> rows) const
{
    fillPageColumns(rows);
    learnTypes(rows);
    Page page{std::move(rows), {}};
    readMarks(page);
    forgetLastPage();
    pages_.insert(index, std::move(page));
    recent_.remove(index);
    recent_.push_front(index);
    while (int(recent_.size()) > cachePages_) {
        pages_.remove(recent_.back());
        recent_.pop_back();
    }
}

QString BrowseModel::gapCondition(QVariantMap& params, int& counter) const
{
    // Rows with a NULL first term stand at one end of the list: beyond the
    // side that has a value there, whose bound leaves them out, so the other
    // bound needs no "is null or" and stays a range the index serves (else
    // SQLite walks from the list's own bound, a year's end, to the row).
    const int first = order_->terms().first().column;
    const bool headValue = !headLast_.isEmpty() && !headLast_.value(first).isNull();
    const bool zoneValue = !zoneFirst_.value(first).isNull();
    const bool nullsTop = order_->nullsFirst();
    QStringList conditions;
    if (!headLast_.isEmpty())
        conditions << order_->beyond(quoted_, headLast_, false, params, counter, false, zoneValue && !nullsTop);
    conditions << order_->beyond(quoted_, zoneFirst_, true, params, counter, false, headValue && nullsTop);
    return conditions.join(QStringLiteral(" and "));
}

std::vector<QVariantList> BrowseModel::rowsBeyond(const QVariantList& row, bool before, int limit) const
{
    QVariantMap params;
    int counter = 0;
    if (!order_->towardsNulls(row, before)) {
        const QString beyond = order_->beyond(quoted_, row, before, params, counter);
        return select(beyond, params, before, limit);
    }
    // The values beside the row first and the NULLs beyond them after, each
    // by a range of its own: an "is null or" keeps the index from serving
    // the values (SQLite then walks from the list's own bound, a year's end).
    const QString values = order_->beyond(quoted_, row, before, params, counter, false, true);
    std::vector<QVariantList> rows = select(values, params, before, limit);
    if (int(rows.size()) < limit) {
        const QString nulls = quoted_.at(order_->terms().first().column) + QStringLiteral(" is null");
        std::vector<QVariantList> more = select(nulls, {}, before, limit - int(rows.size()));
        rows.insert(before ? rows.begin() : rows.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
    }
    return rows;
}

std::vector<QVariantList> BrowseModel::gapRows(bool fromZone, int limit) const
{
    QVariantMap params;
    int counter = 0;
    // gapCondition() fills params: it runs before select() takes its copy.
    const QString condition = gapCondition(params, counter);
    return select(condition, params, fromZone, limit);
}

void BrowseModel::queueSettle() const
{
    if (settleQueued_)
        return;
    settleQueued_ = true;
    auto* self = const_cast<BrowseModel*>(this);
    QTimer::singleShot(0, self, [self] {
        self->settleQueued_ = false;
        self->CountRowsLater();
    });
}

const BrowseModel::Page& BrowseModel::page(int index) const
{
    static const Page none;
    if (index == lastPageIndex_) {
        Q_ASSERT(pages_.constFind(index) != pages_.cend() && &*pages_.constFind(index) == lastPage_ &&
                 recent_.front() == index);
        return *lastPage_;
    }
    auto found = pages_.constFind(index);
    if (found != pages_.cend()) {
        if (recent_.front() != index) {
            recent_.remove(index);
            recent_.push_front(index);
        }
        lastPageIndex_ = index;
        lastPage_ = &*found;
        return *found;
    }
    // The top of a header click's order is all there is until its keys land.
    if (keysPending_)
        return none;
    const int start = index * pageSize_;
    std::vector<QVariantList> rows;
    if (!exact_ && start >= gapBegin_ && start < gapEnd_) {
        // Between the rows known from the top and the rows around the row the
        // list stands on: read on from either side, never across the other.
        if (closedAt_ >= 0) {
            // Both sides met: the rows left between them are only numbers.
            return none;
        }
        if (start == gapBegin_) {
            rows = gapRows(false, pageSize_);
            if (int(rows.size()) < pageSize_) {
                closedAt_ = gapBegin_ + int(rows.size());
                queueSettle();
                if (rows.empty())
                    return none;
            } else {
                gapBegin_ += pageSize_;
                headLast_ = rows.back();
                if (gapBegin_ >= gapEnd_)
                    queueSettle();
            }
        } else if (start + pageSize_ == gapEnd_) {
            rows = gapRows(true, pageSize_);
            if (int(rows.size()) < pageSize_) {
                // The rows above reach the top: they stand just above the
                // zone, the numbers above them stay empty until settled.
                closedAt_ = gapBegin_ + int(rows.size());
                closedFromZone_ = true;
                queueSettle();
                if (rows.empty())
                    return none;
                rows.insert(rows.begin(), size_t(pageSize_) - rows.size(), QVariantList{});
                storePage(index, std::move(rows));
                return pages_[index];
            }
            gapEnd_ -= pageSize_;
            zoneFirst_ = rows.front();
            if (gapBegin_ >= gapEnd_)
                queueSettle();
        } else {
            queueSettle();
            return none;
        }
        storePage(index, std::move(rows));
        return pages_[index];
    }
    if (!sortedKeys_.empty() && exact_ && counted_) {
        rows = readByKeys(start);
        if (rows.empty())
            return none;
        storePage(index, std::move(rows));
        return pages_[index];
    }
    const bool zone = !exact_ && start >= gapEnd_;
    QVariantMap params;
    int counter = 0;
    auto above = pages_.constFind(index - 1);
    auto below = pages_.constFind(index + 1);
    const bool aboveUsable = above != pages_.cend() && int(above->rows.size()) == pageSize_ &&
                             !above->rows.back().isEmpty() && (!zone || start - pageSize_ >= gapEnd_);
    const bool belowUsable = below != pages_.cend() && !below->rows.empty() && !below->rows.front().isEmpty() &&
                             (exact_ || zone || start + pageSize_ < gapBegin_);
    if (aboveUsable) {
        rows = rowsBeyond(above->rows.back(), false, pageSize_);
    } else if (belowUsable) {
        rows = rowsBeyond(below->rows.front(), true, pageSize_);
    } else if (zone) {
        // A jump below the row the list stands on: counted from the zone's
        // first row, whose number is the provisional one.
        const QString after = order_->beyond(quoted_, zoneFirst_, false, params, counter);
        if (start == gapEnd_) {
            rows.push_back(zoneFirst_);
            auto rest = select(after, params, false, pageSize_ - 1);
            std::move(rest.begin(), rest.end(), std::back_inserter(rows));
        } else {
            rows = select(after, params, false, pageSize_, start - gapEnd_ - 1);
        }
    } else {
        rows = jumpRead(start);
    }
    // The list ends sooner than the provisional count says.
    if (!counted_ && int(rows.size()) < pageSize_ && start + int(rows.size()) < rows_)
        queueSettle();
    if (rows.empty())
        return none;
    storePage(index, std::move(rows));
    return pages_[index];
}

std::vector<QVariantList> BrowseModel::jumpRead(int start) const
{
    // From the nearest row whose keys are known: the top, the list's end
    // (read in reverse) or a sampled row; the rows skipped are few.
    QVariantMap params;
    int counter = 0;
    const bool final = counted_ && exact_;
    int offset = start;
    enum class From { Top, End, Sample } from = From::Top;
    const int size = final ? std::min(pageSize_, rows_ - start) : pageSize_;
    int sample = -1;
    if (final && !samples_.empty()) {
        sample = std::min(int(samples_.size()) - 1, start / sampleStep_);
        if (start - sample * sampleStep_ < offset) {
            offset = start - sample * sampleStep_;
            from = From::Sample;
        }
    }
    if (final && rows_ - start - size < offset) {
        offset = rows_ - start - size;
        from = From::End;
    }
    switch (from) {
    case From::Sample: {
        const QString at = order_->beyond(quoted_, samples_[size_t(sample)], false, params, counter, true);
        return select(at, params, false, size, offset);
    }
    case From::End:
        return select({}, params, true, size, offset);
    case From::Top:
        break;
    }
    return select({}, params, false, pageSize_, start);
}

std::vector<QVariantList> BrowseModel::readByKeys(int start) const
{
    const int end = std::min<int>(int(sortedKeys_.size()), start + pageSize_);
    if (start >= end)
        return {};
    // The keys are the list's own whole numbers, written as they are (on
    // SQLite, which plans a statement in no time).
    QStringList keys;
    for (int i = start; i < end; ++i)
        keys << QString::number(sortedKeys_[size_t(i)]);
    QVariantMap params;
    QString keyCondition;
    if (dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::PostgreSQL) {
        // One array value: the statement's text is the same for every page,
        // so the server plans it once.
        params.insert(QStringLiteral("qx_klucze"), u'{' + keys.join(u',') + u'}');
        keyCondition = quoted_.at(key_) + QStringLiteral(" = any(cast(:qx_klucze as bigint[]))");
    } else {
        keyCondition = quoted_.at(key_) + QStringLiteral(" in (") + keys.join(u',') + u')';
    }
    const QString sql = wrapped(params, keyCondition, pageColumns());
    qx::db::Params bound(params);
    bound.bounded = true;
    QHash<qint64, QVariantList> found;
    for (auto r = dataSet_.ReadingConnection().Execute(sql, bound); !r.eof(); r.next()) {
        QVariantList row = rowOf(r, 0, pageMap_, int(columns_.size()));
        found.insert(row.value(key_).toLongLong(), std::move(row));
    }
    // In the order the scan found; a row deleted since is left out.
    std::vector<QVariantList> rows;
    rows.reserve(size_t(end - start));
    for (int i = start; i < end; ++i) {
        auto it = found.find(sortedKeys_[size_t(i)]);
        if (it != found.end())
            rows.push_back(std::move(*it));
    }
    return rows;
}

int BrowseModel::MoveToLast()
{
    if (!open_)
        return -1;
    if (counted_ && exact_)
        return rows_ - 1;   // its page is read from the end
    auto last = lastRow();
    if (!last)
        return -1;
    if (const int held = heldRowOf(last->value(key_).toLongLong()); held >= 0)
        return held;
    // Read backwards from it: it stands at the foot of its page, numbered
    // provisionally until the rows are counted.
    const int pages = std::max(rows_, 11 * pageSize_) / pageSize_;
    const int guess = pages * pageSize_ + pageSize_ - 1;
    return underReset([&] { return standOn(*last, guess, -1); });
}

std::optional<QVariantList> BrowseModel::rowOfId(qint64 id) const
{
    // Without an order: given one, SQLite walks the order's index looking
    // for the key instead of taking the key's own.
    QVariantMap params{{QStringLiteral("qx_id"), id}};
    const QString sql = wrapped(params, quoted_.at(key_) + QStringLiteral(" = :qx_id")) + QStringLiteral(" limit 1");
    qx::db::Params bound(params);
    bound.bounded = true;
    auto r = dataSet_.ReadingConnection().Execute(sql, bound);
    if (r.eof())
        return std::nullopt;
    QVariantList row;
    for (int i = 0; i < r.columnCount(); ++i)
        row << r.value(i);
    return row;
}

void BrowseModel::changed() const
{
    ++generation_;
    countedFrom_ = 0;
    latest_->store(generation_);
}

void BrowseModel::resetState()
{
    changed();
    samples_.clear();
    sortedKeys_.clear();
    forgetLastPage();
    pages_.clear();
    recent_.clear();
    rows_ = 0;
    counted_ = false;
    exact_ = true;
    gapBegin_ = gapEnd_ = 0;
    closedAt_ = -1;
    closedFromZone_ = false;
    headLast_.clear();
    zoneFirst_.clear();
    tailKnown_ = false;
    wholeRows_.clear();
    keysPending_ = false;
}

void BrowseModel::Open()
{
    beginResetModel();
    try {
        resetState();
        std::vector<QVariantList> first;
        if (!firstPageByNames(first)) {
            readColumns();
            applyOrder();
            first = select({}, {}, false, pageSize_ + 1);
        }
        takeTop(std::move(first));
        open_ = true;
    } catch (...) {
        resetState();
        open_ = false;
        endResetModel();
        throw;
    }
    endResetModel();
}

void BrowseModel::takeTop(std::vector<QVariantList> first)
{
    if (int(first.size()) > pageSize_) {
        first.pop_back();
        rows_ = pageSize_;
    } else {
        rows_ = int(first.size());
        counted_ = true;
    }
    if (!first.empty())
        storePage(0, std::move(first));
}

void BrowseModel::Close()
{
    dropSort();
    dropText();
    beginResetModel();
    resetState();
    open_ = false;
    endResetModel();
}

void BrowseModel::setCount(qint64 count)
{
    const int n = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    if (n > rows_) {
        beginInsertRows({}, rows_, n - 1);
        rows_ = n;
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows({}, n, rows_ - 1);
        rows_ = n;
        endRemoveRows();
        forgetLastPage();
        for (auto it = pages_.begin(); it != pages_.end();) {
            if (it.key() * pageSize_ >= n) {
                recent_.remove(it.key());
                it = pages_.erase(it);
            } else {
                ++it;
            }
        }
    }
    counted_ = true;
}

BrowseModel::CountPlan BrowseModel::planCount() const
{
    CountPlan plan;
    plan.generation = generation_;
    plan.gapBegin = gapBegin_;
    plan.gapEnd = gapEnd_;
    if (!exact_) {
        if (closedAt_ < 0) {
            int counter = 0;
            const QString gap = gapCondition(plan.zoneParams, counter);
            plan.zoneSql = countSql(gap, plan.zoneParams);
        }
        if (!tailKnown_) {
            int counter = 0;
            plan.afterSql = countSql(order_->beyond(quoted_, zoneFirst_, false, plan.afterParams, counter),
                                     plan.afterParams);
        }
    } else {
        plan.totalSql = countSql({}, plan.totalParams);
    }
    // The keys of every kSampleStep-th row, so a jump reads from the
    // nearest of them instead of counting rows off from an end.
    plan.sampleSql = wrapped(plan.sampleParams, {}, sampleColumns()) + QStringLiteral(" order by ") +
                     order_->orderBy(quoted_);
    for (const grid::SortTerm& t : order_->terms())
        plan.sampleColumns << t.column;
    plan.columnCount = int(columns_.size());
    // A header click on another column than the key may sort by a column
    // without an index: the keys of the whole order are kept, so every page
    // after this one scan is read by the key's own index.
    // An index that serves the order reads its pages by keyset instead.
    plan.allKeys = sortColumn_ >= 0 && sortColumn_ != key_ && !indexedColumn(sortColumn_);
    return plan;
}

QString BrowseModel::sampleColumns() const
{
    QStringList names;
    for (const grid::SortTerm& t : order_->terms())
        names << quoted_.at(t.column);
    return names.join(QStringLiteral(", "));
}

QString BrowseModel::countSql(const QString& condition, QVariantMap& params) const
{
    QString sql = wrapped(params, condition, {}, false);
    sql.replace(0, int(qstrlen("select *")), QStringLiteral("select count(*)"));
    return sql;
}

namespace {

qint64 countOn(qx::db::Connection& c, const QString& sql, const QVariantMap& params)
{
    if (sql.isEmpty())
        return -1;
    auto r = c.exec(sql, qx::db::Params(params));
    return r.eof() ? 0 : r.value(0).toLongLong();
}

} // namespace

BrowseModel::CountAnswer BrowseModel::runCount(qx::db::Connection& c, const CountPlan& plan)
{
    CountAnswer a;
    a.generation = plan.generation;
    a.gapBegin = plan.gapBegin;
    a.gapEnd = plan.gapEnd;
    a.zone = countOn(c, plan.zoneSql, plan.zoneParams);
    a.after = countOn(c, plan.afterSql, plan.afterParams);
    a.total = countOn(c, plan.totalSql, plan.totalParams);
    return a;
}

std::vector<QVariantList> BrowseModel::runSamples(qx::db::Connection& c, const CountPlan& plan, int step,
                                                  const std::function<bool()>& stale, std::vector<qint64>* all)
{
    std::vector<QVariantList> samples;
    qint64 n = 0;
    const int keyAt = int(plan.sampleColumns.size()) - 1;   // the order ends with the key
    for (auto r = c.exec(plan.sampleSql, qx::db::Params(plan.sampleParams)); !r.eof(); r.next(), ++n) {
        if (all)
            all->push_back(r.value(keyAt).toLongLong());
        if (n % step != 0)
            continue;
        if (stale && stale())
            return {};
        QVariantList row;
        row.resize(plan.columnCount);
        for (int i = 0; i < plan.sampleColumns.size(); ++i)
            row[plan.sampleColumns.at(i)] = r.value(i);
        samples.push_back(std::move(row));
    }
    return samples;
}

void BrowseModel::CountRows()
{
    if (!open_ || (counted_ && exact_))
        return;
    const CountPlan plan = planCount();
    applyCount(runCount(dataSet_.ReadingConnection().Physical(), plan), false);
}

qx::db::BackgroundReader* BrowseModel::backgroundReader() const
{
    if (!QCoreApplication::instance())
        return nullptr;
    qx::db::Connection& c = dataSet_.ReadingConnection().Physical();
    // Inside an edit the list sees uncommitted rows that no other session sees.
    if (c.inTransaction())
        return nullptr;
    return c.database().backgroundReader();
}

void BrowseModel::CountRowsLater()
{
    if (!open_)
        return;
    const bool counting = !(counted_ && exact_);
    const bool sampling = !counting && samples_.empty() && rows_ > 2 * CacheBound();
    if ((!counting && !sampling) || asked_ == generation_)
        return;
    qx::db::BackgroundReader* reader = nullptr;
    try {
        reader = backgroundReader();
    } catch (const std::exception&) {
        return;
    }
    if (!reader) {
        if (counting)
            queueSyncCount();
        return;
    }
    asked_ = generation_;
    *latest_ = generation_;
    const CountPlan plan = planCount();
    const int step = sampleStep(rows_);
    const qint64 threshold = 2 * CacheBound();
    QPointer<BrowseModel> self(this);
    auto latest = latest_;
    reader->post([self, plan, counting, step, latest, threshold](qx::db::Connection* c) {
        auto stale = [&] { return latest->load() != plan.generation; };
        if (stale())
            return;
        if (!c) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self] {
                if (self)
                    self->queueSyncCount();
            }, Qt::QueuedConnection);
            return;
        }
        std::optional<CountAnswer> answer;
        try {
            if (counting)
                answer = runCount(*c, plan);
        } catch (const std::exception&) {
            answer.reset();
        }
        if (counting) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, answer] {
                if (self && answer)
                    self->applyCount(*answer, true);
            }, Qt::QueuedConnection);
            if (!answer || (answer->total >= 0 && answer->total <= threshold))
                return;
        }
        std::vector<QVariantList> samples;
        std::vector<qint64> all;
        try {
            samples = runSamples(*c, plan, step, stale, plan.allKeys ? &all : nullptr);
        } catch (const std::exception&) {
            return;
        }
        if (samples.empty())
            return;
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [self, samples = std::move(samples), all = std::move(all), step,
                                   generation = plan.generation]() mutable {
            if (self)
                self->takeSamples(generation, std::move(samples), step, std::move(all));
        }, Qt::QueuedConnection);
    });
}

int BrowseModel::sampleStep(int rows)
{
    // About 8,000 keys at most, however long the list.
    return std::max(128, rows / 8192 + 1);
}

void BrowseModel::takeSamples(quint64 generation, std::vector<QVariantList> samples, int step,
                              std::vector<qint64> all)
{
    // Numbers settled since the scan began leave the keys valid; any other
    // change (a jump, a refresh, another order) makes them stale.
    if (generation != generation_ && generation != countedFrom_)
        return;
    if (!open_ || !counted_ || !exact_)
        return;
    samples_ = std::move(samples);
    sampleStep_ = step;
    if (qsizetype(all.size()) == rows_)
        sortedKeys_ = std::move(all);
}

void BrowseModel::queueSyncCount()
{
    if (syncQueued_)
        return;
    syncQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        syncQueued_ = false;
        try {
            CountRows();
            emit RowsSettled();
        } catch (const std::exception&) {
            // The numbers stay provisional; the next count tries again.
        }
    });
}

void BrowseModel::applyCount(const CountAnswer& answer, bool samplingFollows)
{
    if (!open_ || answer.generation != generation_ || (counted_ && exact_))
        return;
    int delta = 0;
    qint64 total = 0;
    if (!exact_) {
        // Reads into the gap since the plan moved its ends by whole rows:
        // the zone's first row as planned stood planGapEnd - gapEnd_ rows
        // below the one it starts with now.
        const qint64 plannedStart = answer.zone >= 0 ? answer.gapBegin + answer.zone : -1;
        int zoneStart = closedAt_;
        if (zoneStart < 0)
            zoneStart = int(plannedStart - (answer.gapEnd - gapEnd_));
        if (tailKnown_)
            total = zoneStart + (rows_ - gapEnd_);
        else
            total = (plannedStart >= 0 ? plannedStart : zoneStart + (answer.gapEnd - gapEnd_)) + 1 + answer.after;
        delta = zoneStart - gapEnd_;
    } else {
        total = answer.total;
    }
    // The rows from shiftFrom on belong to the zone and move by delta.
    const int shiftFrom = closedFromZone_ ? gapEnd_ - pageSize_ : gapEnd_;
    std::map<int, QVariantList> held;
    QSet<qint64> marked;
    for (auto it = pages_.begin(); it != pages_.end(); ++it) {
        marked.unite(it->marked);
        for (size_t i = 0; i < it->rows.size(); ++i) {
            if (it->rows[i].isEmpty())
                continue;
            int row = it.key() * pageSize_ + int(i);
            if (!exact_ && row >= shiftFrom)
                row += delta;
            held.emplace(row, std::move(it->rows[i]));
        }
    }
    forgetLastPage();
    pages_.clear();
    recent_.clear();
    // Rows only numbered between the top and the zone are inserted or
    // removed there, so the view's indexes on real rows follow them.
    if (delta > 0) {
        beginInsertRows({}, gapEnd_, gapEnd_ + delta - 1);
        rows_ += delta;
        endInsertRows();
    } else if (delta < 0) {
        const int first = closedFromZone_ ? gapBegin_ : gapEnd_ + delta;
        beginRemoveRows({}, first, first - delta - 1);
        rows_ += delta;
        endRemoveRows();
    }
    closedFromZone_ = false;
    exact_ = true;
    closedAt_ = -1;
    headLast_.clear();
    zoneFirst_.clear();
    tailKnown_ = false;
    gapBegin_ = gapEnd_ = 0;
    setCount(total);
    relayPages(std::move(held), marked);
    // A new state for the positions, the same rows: keys sampled from the
    // scan that counted them stay good.
    ++generation_;
    countedFrom_ = answer.generation;
    if (samplingFollows)
        asked_ = generation_;
    if (rows_ > 0 && !columns_.isEmpty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
    emit RowsSettled();
    if (!samplingFollows)
        CountRowsLater();   // the keys for jumps
}

void BrowseModel::relayPages(std::map<int, QVariantList> held, const QSet<qint64>& marked)
{
    // The rows held keep their values under their new numbers, nothing read
    // again: a page they fill only in part keeps holes, read when asked.
    forgetLastPage();
    for (auto& [row, values] : held) {
        if (row >= rows_)
            continue;
        const int index = row / pageSize_;
        auto page = pages_.find(index);
        if (page == pages_.end()) {
            page = pages_.insert(index, Page{});
            page->rows.resize(size_t(std::min(pageSize_, rows_ - index * pageSize_)));
            page->marked = marked;
            recent_.push_back(index);
        }
        page->rows[size_t(row % pageSize_)] = std::move(values);
    }
    // A page more than the bound may hold them for now (the rows are no
    // more); the next page read lets the extra one go.
    for (Page& page : pages_)
        page.holes = std::any_of(page.rows.cbegin(), page.rows.cend(), [](const QVariantList& r) { return r.isEmpty(); });
}

void BrowseModel::fillHoles(int index) const
{
    forgetLastPage();
    Page& page = pages_[index];
    page.holes = false;   // what the reads do not fill stays empty
    std::vector<QVariantList>& rows = page.rows;
    const int size = int(rows.size());
    for (int i = 0; i < size;) {
        if (!rows[size_t(i)].isEmpty()) {
            ++i;
            continue;
        }
        int j = i;
        while (j < size && rows[size_t(j)].isEmpty())
            ++j;
        // A run of holes, read by keyset from the held row beside it.
        std::vector<QVariantList> read;
        if (i > 0) {
            read = rowsBeyond(rows[size_t(i - 1)], false, j - i);
            fillPageColumns(read);
            for (int k = 0; k < int(read.size()); ++k)
                rows[size_t(i + k)] = std::move(read[size_t(k)]);
        } else if (j < size) {
            read = rowsBeyond(rows[size_t(j)], true, j - i);
            fillPageColumns(read);
            const int from = j - int(read.size());
            for (int k = 0; k < int(read.size()); ++k)
                rows[size_t(from + k)] = std::move(read[size_t(k)]);
        }
        i = j;
    }
    learnTypes(rows);
    readMarks(page);
}

void BrowseModel::sort(int column, Qt::SortOrder order)
{
    dropSort();
    sortColumn_ = column;
    sortOrder_ = order;
    if (open_)
        Open();
}

void BrowseModel::SortBySqlOrder()
{
    sort(-1);
}

int BrowseModel::settled(int row)
{
    if (row < 0 || RowsCounted())
        return row;
    const QPersistentModelIndex at(index(row, 0));
    CountRows();
    return at.isValid() ? at.row() : -1;
}

int BrowseModel::underReset(const std::function<int()>& step)
{
    beginResetModel();
    int row = -1;
    try {
        row = step();
    } catch (...) {
        resetState();
        open_ = false;
        endResetModel();
        throw;
    }
    endResetModel();
    return row;
}

void BrowseModel::readAgain(bool onePage)
{
    resetState();
    readColumns();
    applyOrder();
    open_ = true;
    if (onePage)
        takeTop(select({}, {}, false, pageSize_ + 1));
}

int BrowseModel::LocateId(qint64 id)
{
    return settled(MoveToId(id));
}


void BrowseModel::SetSearch(bool on, const QString& text)
{
    search_ = on;
    searchText_ = text;
}

int BrowseModel::Refresh(int currentRow)
{
    return settled(RefreshAt(currentRow));
}

int BrowseModel::RefreshOnId(qint64 id)
{
    return settled(RefreshAtId(id));
}

const QVariantList* BrowseModel::heldRow(int row) const
{
    if (!open_ || row < 0 || row >= rows_)
        return nullptr;
    const Page& p = page(row / pageSize_);
    const size_t within = size_t(row % pageSize_);
    if (within < p.rows.size() && p.holes && p.rows[within].isEmpty())
        fillHoles(row / pageSize_);
    return within < p.rows.size() ? &p.rows[within] : nullptr;
}

QVariantList BrowseModel::RowValues(int row) const
{
    const QVariantList* values = heldRow(row);
    return values ? wholeRow(*values) : QVariantList{};
}

std::optional<qint64> BrowseModel::IdAt(int row) const
{
    const QVariantList* values = heldRow(row);
    if (!values || values->isEmpty())
        return std::nullopt;
    return values->value(key_).toLongLong();
}

QString BrowseModel::CurrentSQL() const
{
    QVariantMap params;
    return wrapped(params, {}) + QStringLiteral(" order by ") + order_->orderBy(quoted_);
}

bool BrowseModel::ForEachRow(const std::function<bool(const QVariantList&)>& row,
                             const std::function<bool()>& cancelled) const
{
    if (!open_)
        return true;
    if (!dataSet_.PageColumns.Fill || byPageColumn())
        return StreamRows(dataSet_.ReadingConnection(), CurrentSQL(), CurrentParams(), row, cancelled);
    // A page's rows at a time, their page columns filled before they go on.
    std::vector<QVariantList> batch;
    const auto handOn = [&] {
        fillPageColumns(batch);
        for (const QVariantList& values : batch)
            if (!row(values))
                return false;
        batch.clear();
        return true;
    };
    const bool whole = StreamRows(
        dataSet_.ReadingConnection(), CurrentSQL(), CurrentParams(),
        [&](const QVariantList& values) {
            batch.push_back(values);
            return int(batch.size()) < pageSize_ || handOn();
        },
        cancelled);
    return whole && handOn();
}

QString BrowseModel::FirstPageSQL() const
{
    QVariantMap params;
    return selectSql({}, params, false, pageSize_ + 1);
}

qx::db::Params BrowseModel::CurrentParams() const
{
    QVariantMap params;
    wrapped(params, {});
    return qx::db::Params(params);
}

int BrowseModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int BrowseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !open_ ? 0 : int(columns_.size());
}

namespace {

// A date SQLite keeps as its text "yyyy-MM-dd" of a real day: already the
// form a date is shown in, so the text itself serves, not parsed into a
// date and written out again.
const QString* shownDateText(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return nullptr;
    const auto* text = static_cast<const QString*>(value.constData());
    if (text->size() != 10 || text->at(4) != u'-' || text->at(7) != u'-')
        return nullptr;
    int parts[3] = {0, 0, 0};
    int part = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++part;
            continue;
        }
        const char16_t c = text->at(i).unicode();
        if (c < u'0' || c > u'9')
            return nullptr;
        parts[part] = parts[part] * 10 + (c - u'0');
    }
    return QDate::isValid(parts[0], parts[1], parts[2]) ? text : nullptr;
}

} // namespace

QString BrowseModel::display(int column, const QVariant& value) const
{
    if (value.isNull())
        return {};
    const int kind = columnKinds_[size_t(column)];
    if (kind >= 0) {
        switch (Kind(kind)) {
        case Kind::Money:
            return FormatujKwote(Currency::fromRaw(value.toLongLong()));
        case Kind::Date:
            if (const QString* text = shownDateText(value))
                return *text;
            return FormatujDate(value.toDate());
        case Kind::Integer:
            return QString::number(value.toLongLong());
        case Kind::Text:
            break;
        }
    } else if (value.typeId() == QMetaType::QDate) {
        return FormatujDate(value.toDate());
    }
    return value.toString();
}

QVariant BrowseModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_.size())
        return {};
    if (role == Qt::CheckStateRole) {
        if (!marking_ || index.column() != 0)
            return {};
        return heldMarked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole && role != ValueRole)
        return {};
    const QVariantList* values = heldRow(index.row());
    if (!values || index.column() >= values->size())
        return role == ValueRole ? QVariant() : QVariant(QString());
    if (!pageReads(index.column())) {
        const QVariant value = wholeRow(*values).value(index.column());
        return role == ValueRole ? value : QVariant(display(index.column(), value));
    }
    const QVariant& value = values->at(index.column());
    return role == ValueRole ? value : QVariant(display(index.column(), value));
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole) {
        const auto h = hints_.constFind(columns_.at(section).toLower());
        return h == hints_.constEnd() ? QVariant() : QVariant(*h);
    }
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_.value(columns_.at(section).toLower(), columns_.at(section));
}

bool BrowseModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::ToolTipRole || section < 0 || section >= columns_.size())
        return QAbstractTableModel::setHeaderData(section, orientation, value, role);
    SetHint(columns_.at(section), value.toString());
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags BrowseModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (marking_ && index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool BrowseModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !marking_ || !index.isValid() || index.column() != 0)
        return false;
    const auto id = IdAt(index.row());
    if (!id)
        return false;
    SetMark(*id, value.toInt() == Qt::Checked);
    return true;
}

bool BrowseModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && open_ && !(counted_ && exact_);
}

void BrowseModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        CountRowsLater();
}

} // namespace qx
