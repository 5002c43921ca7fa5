// SPDX-License-Identifier: GPL-3.0-or-later
// A header click and a typed text whose reads grow with the list run on the
// database's background reader: the list stays as it is, usable, until the
// answer arrives on the window's thread and the caller takes it. The keys of
// a whole new order are read there in one scan, and the list then reads its
// pages by them; the top of a header click's order is read there before
// them and shown while they are read. A text's row is found there and
// stood on here.
#include "framework/grid/browse_model.h"
#include "order_keys.h"
#include "platform/db/background_reader.h"
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace qx {

// A list held whole is sorted and searched here: no scan worth the wait.
bool BrowseModel::inPlace() const
{
    return counted_ && exact_ && rows_ <= CacheBound();
}

void BrowseModel::dropSort()
{
    sortWanted_ = 0;
    tickets_->sort = 0;
    sortArrived_.reset();
    topArrived_.reset();
}

void BrowseModel::dropText()
{
    textWanted_ = 0;
    tickets_->text = 0;
    textArrived_.reset();
}

BrowseModel::CountPlan BrowseModel::planSort(int column, Qt::SortOrder order) const
{
    const bool nullsLow = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
    const grid::OrderKeys keys({grid::SortTerm{column, order == Qt::DescendingOrder}}, key_, nullsLow);
    CountPlan plan;
    QStringList names;
    for (const grid::SortTerm& t : keys.terms()) {
        names << quoted_.at(t.column);
        plan.sampleColumns << t.column;
    }
    plan.sampleSql = wrapped(plan.sampleParams, {}, names.join(QStringLiteral(", "))) + QStringLiteral(" order by ") +
                     keys.orderBy(quoted_);
    plan.columnCount = int(columns_.size());
    plan.allKeys = true;
    return plan;
}

// The reader a request runs on; none when it runs here.
qx::db::BackgroundReader* BrowseModel::laterReader() const
{
    if (!open_ || inPlace())
        return nullptr;
    try {
        return backgroundReader();
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool BrowseModel::SortLater(int column, Qt::SortOrder order)
{
    return sortLater(column, order, true);
}

bool BrowseModel::sortLater(int column, Qt::SortOrder order, bool top)
{
    // A page column orders by another statement, whose columns are read here;
    // an order an index serves reads its page by keyset here at once.
    qx::db::BackgroundReader* reader = column < 0 || column == key_ || column >= columns_.size() ||
                                               dataSet_.PageColumns.Names(columns_.at(column)) ||
                                               indexedColumn(column)
                                           ? nullptr
                                           : laterReader();
    if (!reader)
        return false;
    postSort(column, order, *reader, top);
    return true;
}

bool BrowseModel::RefreshLater()
{
    // Another statement needs its columns read here first. The list shows
    // this order already: it stays as it is until the keys land.
    if (sortColumn_ < 0 || baseSql() != base_)
        return false;
    return sortLater(sortColumn_, sortOrder_, false);
}

void BrowseModel::postSort(int column, Qt::SortOrder order, qx::db::BackgroundReader& reader, bool top)
{
    SortArrival job;
    job.ticket = sortWanted_ = ++lastTicket_;
    tickets_->sort = job.ticket;
    sortArrived_.reset();
    topArrived_.reset();
    job.column = column;
    job.order = order;
    job.plan = planSort(column, order);
    sortCheckSql_ = job.plan.sampleSql;
    sortCheckParams_ = job.plan.sampleParams;
    job.step = sampleStep(rows_);
    if (top) {
        // The first page of the new order as the list will read it once the
        // order is its own: the same order and columns.
        const bool sqlite = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
        const grid::OrderKeys keys({grid::SortTerm{column, order == Qt::DescendingOrder, caseBlindColumn(column)}},
                                   key_, sqlite, sqlite);
        PageColumns pageColumns = pageColumnsFor(keys);
        const QString what = pageColumns.select.isEmpty() ? QStringLiteral("*") : pageColumns.select;
        job.topSql = wrapped(job.topParams, {}, what, false) + QStringLiteral(" order by ") + keys.orderBy(quoted_) +
                     QStringLiteral(" limit %1").arg(pageSize_ + 1);
        job.topMap = std::move(pageColumns.map);
    }
    QPointer<BrowseModel> self(this);
    reader.post([self, tickets = tickets_, job = std::move(job)](qx::db::Connection* c) mutable {
        auto stale = [&] { return tickets->sort.load() != job.ticket; };
        if (stale())
            return;
        job.failed = !c;
        if (c && !job.topSql.isEmpty()) {
            // The first screen before the scan of every key: a top-N read.
            SortArrival top;
            top.ticket = job.ticket;
            top.column = job.column;
            top.order = job.order;
            top.plan = job.plan;
            try {
                qx::db::Params params(job.topParams);
                params.bounded = true;
                auto r = c->exec(job.topSql, params);
                top.top = readRows(r, false, job.topMap, job.plan.columnCount);
            } catch (const std::exception&) {
                top.failed = true;   // the keys bring the first screen with them
            }
            if (stale())
                return;
            if (!top.failed)
                QMetaObject::invokeMethod(QCoreApplication::instance(), [self, top = std::move(top)]() mutable {
                    if (!self || top.ticket != self->sortWanted_)
                        return;
                    self->topArrived_ = std::move(top);
                    emit self->SortTopArrived();
                }, Qt::QueuedConnection);
        }
        if (c) {
            try {
                job.samples = runSamples(*c, job.plan, job.step, stale, &job.keys);
            } catch (const std::exception&) {
                job.failed = true;
            }
        }
        if (stale())
            return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, job = std::move(job)]() mutable {
            if (!self || job.ticket != self->sortWanted_)
                return;
            self->sortArrived_ = std::move(job);
            emit self->SortArrived();
        }, Qt::QueuedConnection);
    });
}

std::optional<int> BrowseModel::TakeArrivedTop(std::optional<qint64> id)
{
    if (!topArrived_)
        return std::nullopt;
    SortArrival a = std::move(*topArrived_);
    topArrived_.reset();
    if (!open_ || a.ticket != sortWanted_)
        return std::nullopt;
    const CountPlan now = planSort(a.column, a.order);
    if (now.sampleSql != a.plan.sampleSql || now.sampleParams != a.plan.sampleParams)
        return std::nullopt;   // another statement since: the keys' landing reads again
    // The rows are the same ones in another order: the total known stands
    // until the keys count them.
    const int total = rows_;
    beginResetModel();
    resetState();
    sortColumn_ = a.column;
    sortOrder_ = a.order;
    applyOrder();
    if (int(a.top.size()) > pageSize_) {
        a.top.pop_back();
        rows_ = std::max(total, pageSize_ + 1);
        keysPending_ = true;
    } else {
        rows_ = int(a.top.size());
        counted_ = true;
    }
    asked_ = generation_;   // the keys on their way count and sample it
    if (!a.top.empty())
        storePage(0, std::move(a.top));
    endResetModel();
    // In this order the landing keys' statement reads as this one does now.
    const CountPlan shown = planSort(a.column, a.order);
    sortCheckSql_ = shown.sampleSql;
    sortCheckParams_ = shown.sampleParams;
    const std::optional<int> row = id ? topRowOf(*id) : std::nullopt;
    return row.value_or(0);
}

bool BrowseModel::TakeArrivedSort()
{
    if (!sortArrived_)
        return false;
    SortArrival a = std::move(*sortArrived_);
    dropSort();
    if (!open_)
        return false;
    if (!a.failed) {
        const CountPlan now = planSort(a.column, a.order);
        if (now.sampleSql != sortCheckSql_ || now.sampleParams != sortCheckParams_) {
            // The list reads another statement since (a filter, a search):
            // its keys are read again.
            if (sortLater(a.column, a.order, false))
                return false;
            a.failed = true;
        }
    }
    if (a.failed) {
        sort(a.column, a.order);   // where it could not run in the background
        return true;
    }
    beginResetModel();
    resetState();
    sortColumn_ = a.column;
    sortOrder_ = a.order;
    applyOrder();
    rows_ = int(std::min<size_t>(a.keys.size(), size_t(std::numeric_limits<int>::max())));
    counted_ = true;
    samples_ = std::move(a.samples);
    sampleStep_ = a.step;
    sortedKeys_ = std::move(a.keys);
    asked_ = generation_;   // counted and sampled: nothing left to ask
    endResetModel();
    emit RowsSettled();
    return true;
}

bool BrowseModel::MoveToTextLater(const QString& text)
{
    // A seek costs no more than the page around it: here at once.
    qx::db::BackgroundReader* reader = open_ && seekText(text) ? nullptr : laterReader();
    if (!reader)
        return false;
    postText(text, *reader);
    return true;
}

void BrowseModel::postText(const QString& text, qx::db::BackgroundReader& reader)
{
    TextArrival job;
    job.ticket = textWanted_ = ++lastTicket_;
    tickets_->text = job.ticket;
    textArrived_.reset();
    job.text = text;
    job.plan = planText(text, false);
    QPointer<BrowseModel> self(this);
    reader.post([self, tickets = tickets_, job = std::move(job)](qx::db::Connection* c) mutable {
        if (tickets->text.load() != job.ticket)
            return;
        job.failed = !c;
        if (c) {
            try {
                auto run = [c](const QString& sql, const qx::db::Params& params) { return c->exec(sql, params); };
                job.found = runText(run, job.plan, std::nullopt, true);
            } catch (const std::exception&) {
                job.failed = true;
            }
        }
        if (tickets->text.load() != job.ticket)
            return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, job = std::move(job)]() mutable {
            if (!self || job.ticket != self->textWanted_)
                return;
            self->textArrived_ = std::move(job);
            emit self->TextArrived();
        }, Qt::QueuedConnection);
    });
}

std::optional<int> BrowseModel::TakeArrivedText()
{
    if (!textArrived_)
        return std::nullopt;
    TextArrival a = std::move(*textArrived_);
    dropText();
    if (!open_)
        return std::nullopt;
    if (!a.failed) {
        const TextPlan now = planText(a.text, false);
        if (now.fewSql != a.plan.fewSql || now.fewParams != a.plan.fewParams) {
            // Another order or statement since: located again for it.
            if (MoveToTextLater(a.text))
                return std::nullopt;
            a.failed = true;
        }
    }
    if (a.failed)
        return MoveToText(a.text);
    textMatched_ = a.found.starts;
    if (a.found.values.isEmpty())
        return -1;   // an empty list
    const int row = moveTo(a.found.values);
    if (row < 0)
        textMatched_ = false;
    return row;
}

// After a sort read by the keys of its whole order: a row's number is where
// its key stands among them.
int BrowseModel::keyedRowOf(qint64 id) const
{
    if (sortedKeys_.empty() || !counted_ || !exact_)
        return -1;
    const auto at = std::find(sortedKeys_.cbegin(), sortedKeys_.cend(), id);
    if (at == sortedKeys_.cend() || at - sortedKeys_.cbegin() >= rows_)
        return -1;
    return int(at - sortedKeys_.cbegin());
}

} // namespace qx
