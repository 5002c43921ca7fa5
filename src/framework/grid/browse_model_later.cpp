// SPDX-License-Identifier: GPL-3.0-or-later
// A header click and a typed text whose reads grow with the list run on the
// database's background reader: the list stays as it is, usable, until the
// answer arrives on the window's thread and the caller takes it. The keys of
// a whole new order are read there in one scan, and the list then reads its
// pages by them; a text's row is found there and stood on here.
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
    // A page column orders by another statement, whose columns are read here;
    // an order an index serves reads its page by keyset here at once.
    qx::db::BackgroundReader* reader = column < 0 || column == key_ || column >= columns_.size() ||
                                               dataSet_.PageColumns.Names(columns_.at(column)) ||
                                               indexedColumn(column)
                                           ? nullptr
                                           : laterReader();
    if (!reader)
        return false;
    postSort(column, order, *reader);
    return true;
}

bool BrowseModel::RefreshLater()
{
    // Another statement needs its columns read here first.
    if (sortColumn_ < 0 || baseSql() != base_)
        return false;
    return SortLater(sortColumn_, sortOrder_);
}

void BrowseModel::postSort(int column, Qt::SortOrder order, qx::db::BackgroundReader& reader)
{
    SortArrival job;
    job.ticket = sortWanted_ = ++lastTicket_;
    tickets_->sort = job.ticket;
    sortArrived_.reset();
    job.column = column;
    job.order = order;
    job.plan = planSort(column, order);
    job.step = sampleStep(rows_);
    QPointer<BrowseModel> self(this);
    reader.post([self, tickets = tickets_, job = std::move(job)](qx::db::Connection* c) mutable {
        auto stale = [&] { return tickets->sort.load() != job.ticket; };
        if (stale())
            return;
        job.failed = !c;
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
        if (now.sampleSql != a.plan.sampleSql || now.sampleParams != a.plan.sampleParams) {
            // The list reads another statement since (a filter, a search):
            // its keys are read again.
            if (SortLater(a.column, a.order))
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
