// SPDX-License-Identifier: GPL-3.0-or-later
// Standing on a row without counting: locating an identifier, refreshing on
// it or keeping the current row. The page around the row is read at once,
// the rows above it and the rows from it downwards (the row itself first
// while it stands where it was last seen): two keyset reads, each in its own
// order and limit, as the arms of one union on a server (one round trip) and
// one after the other on SQLite.
#include "framework/grid/browse_model.h"
#include "core/data/connection.h"
#include "order_keys.h"
#include <algorithm>
#include <tuple>

namespace qx {

std::optional<int> BrowseModel::topRowOf(qint64 id) const
{
    if (auto top = pages_.constFind(0); top != pages_.cend()) {
        for (size_t i = 0; i < top->rows.size(); ++i) {
            if (!top->rows[i].isEmpty() && top->rows[i].value(key_).toLongLong() == id)
                return int(i);
        }
    }
    return std::nullopt;
}

int BrowseModel::heldRowOf(qint64 id) const
{
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        for (size_t i = 0; i < it->rows.size(); ++i) {
            if (!it->rows[i].isEmpty() && it->rows[i].value(key_).toLongLong() == id &&
                it.key() * pageSize_ + int(i) < rows_)
                return it.key() * pageSize_ + int(i);
        }
    }
    return -1;
}

// In an order by the key alone the key is all the keyset needs of the row.
QVariantList BrowseModel::keyOnlyValues(qint64 id) const
{
    if (order_->terms().size() != 1 || columns_.isEmpty())
        return {};
    QVariantList values;
    values.resize(columns_.size());
    values[key_] = id;
    return values;
}

bool BrowseModel::sameOrderValues(const QVariantList& a, const QVariantList& b) const
{
    for (const grid::SortTerm& t : order_->terms()) {
        if (t.column >= a.size() || t.column >= b.size())
            return false;
        const QVariant& x = a.at(t.column);
        const QVariant& y = b.at(t.column);
        if (t.column == key_) {
            if (x.isNull() || y.isNull() || x.toLongLong() != y.toLongLong())
                return false;
        } else if (x.isNull() != y.isNull() || (!x.isNull() && x != y)) {
            return false;
        }
    }
    return true;
}

BrowseModel::AroundPlan BrowseModel::planAround(int guess) const
{
    const int ps = pageSize_;
    AroundPlan plan;
    if (auto top = pages_.constFind(0); top != pages_.cend() && int(top->rows.size()) == ps) {
        plan.head = ps;
        plan.headLast = top->rows.back();
    }
    // The rows above it on its page (and one more, to see whether they reach
    // the top), then the rest of the page below it and one more. Without a
    // guess it heads its page, so the page is the screen below it; low on
    // its page the screen below it reaches into the next page, read too.
    plan.above = guess >= plan.head ? guess % ps : 0;
    plan.belowLimit = ps - plan.above + (plan.above >= ps / 2 ? ps : 0);
    return plan;
}

// The rows around `values`. With rowId the rows below start at them, so the
// row comes with them while it still stands there. With `located` the
// statement finds the row itself and reads around it; the rows below start
// with it.
BrowseModel::Around BrowseModel::readAround(const AroundPlan& plan, const QVariantList& values,
                                            std::optional<qint64> rowId, const Located* located) const
{
    QVariantMap aboveParams;
    int counter = 0;
    const int firstColumn = order_->terms().first().column;
    // A located row has a value in every term of its order (its arms read
    // nothing otherwise); what the conditions' form asks of its values.
    QVariantList stub;
    if (located) {
        stub.resize(columns_.size());
        for (const grid::SortTerm& t : order_->terms())
            stub[t.column] = 0;
    }
    const QVariantList& known = located ? stub : values;
    auto beyondOf = [&](bool before, QVariantMap& params, bool inclusive, bool firstNotNull) {
        return located ? order_->beyondExpressions(quoted_, located->values, before, inclusive, firstNotNull)
                       : order_->beyond(quoted_, values, before, params, counter, inclusive, firstNotNull);
    };
    const bool withRow = rowId.has_value() || located;
    // Below a top page whose last row has a first term, rows with a NULL
    // there (at the list's top) are above that row: the bound alone keeps
    // them out, and the condition stays one the index serves.
    const bool firstNotNull = !plan.headLast.isEmpty() && !plan.headLast.value(firstColumn).isNull() &&
                              order_->nullsFirst();
    // Towards the NULLs of the first term from a row that has a value there,
    // the rows with values come first and the NULLs after them: each read as
    // an arm of its own, as an "is null or" would keep the index from
    // serving the values' arm.
    const bool aboveNulls = !firstNotNull && order_->towardsNulls(known, true);
    const bool belowNulls = order_->towardsNulls(known, false);
    QString above = beyondOf(true, aboveParams, false, firstNotNull || aboveNulls);
    QString aboveNullRows = quoted_.at(firstColumn) + QStringLiteral(" is null");
    if (!plan.headLast.isEmpty()) {
        const QString head = order_->beyond(quoted_, plan.headLast, false, aboveParams, counter);
        above += QStringLiteral(" and ") + head;
        aboveNullRows += QStringLiteral(" and ") + head;
    }
    QVariantMap belowParams;
    const QString below = beyondOf(false, belowParams, withRow, belowNulls);
    QString belowNullRows = quoted_.at(firstColumn) + QStringLiteral(" is null");
    if (located) {
        // Only beside a row that is there.
        const QString there = QStringLiteral(" and ") + located->values.at(firstColumn) + QStringLiteral(" is not null");
        aboveNullRows += there;
        belowNullRows += there;
    }
    const int belowLimit = plan.belowLimit + (withRow ? 1 : 0);
    Around around;
    auto& connection = dataSet_.ReadingConnection();
    // On SQLite, where a statement costs no round trip, each arm runs by
    // itself: in a union each would be a subquery (SQLite takes no ORDER BY
    // or LIMIT in an arm), whose rows are copied once more on their way out.
    // The statements follow one another on the program's one connection,
    // which holds the file alone: nothing is written between them. (A
    // located row, found inside the union, is PostgreSQL's alone.)
    const bool apart = connection.Physical().engine() == qx::db::Engine::SQLite;
    Q_ASSERT(!apart || !located);
    {
        QVariantMap params = aboveParams;
        params.insert(belowParams);
        if (located)
            params.insert(located->params);
        auto arm = [&](int number, const QString& condition, bool reversed, int limit) {
            // Concatenated, not arg(): the list's own text may hold "%1".
            const QString what = QString::number(number) + QStringLiteral(" as qx_arm, ") +
                                 (pageColumns_.isEmpty() ? QStringLiteral("qx_l.*") : pageColumns_);
            const QString select = wrapped(params, condition, what) + QStringLiteral(" order by ") +
                                   order_->orderBy(quoted_, reversed) + QStringLiteral(" limit ") +
                                   QString::number(limit);
            return apart ? select : u'(' + select + u')';
        };
        QStringList arms{arm(1, above, true, plan.above + 1), arm(2, below, false, belowLimit)};
        if (located) {
            // One row of its own, the list's columns NULL: how many start
            // with the text, as the arm's number below 1.
            QString count = QStringLiteral("select 0 - ") + located->count + QStringLiteral(" as qx_arm");
            const size_t read = pageMap_.empty() ? size_t(columns_.size()) : pageMap_.size();
            for (size_t i = 0; i < read; ++i)
                count += QStringLiteral(", null");
            arms << u'(' + count + u')';
        }
        if (aboveNulls)
            arms << arm(3, aboveNullRows, true, plan.above + 1);
        if (belowNulls)
            arms << arm(4, belowNullRows, false, belowLimit);
        if (!apart)
            arms = QStringList{(located ? located->with : QString()) + arms.join(QStringLiteral(" union all "))};
        // Each arm's rows come in its own order; the arms are told apart by
        // their number, not by where they stand in the result.
        std::vector<QVariantList> aboveNull, belowNull;
        for (const QString& sql : arms) {
            auto r = connection.Execute(sql, pageParams(params));
            for (; !r.eof(); r.next()) {
                QVariantList row = rowOf(r, 1, pageMap_, int(columns_.size()));
                const int number = r.value(0).toInt();
                if (number <= 0) {
                    around.matches = -number;
                    continue;
                }
                (number == 1 ? around.above : number == 2 ? around.below : number == 3 ? aboveNull : belowNull)
                    .push_back(std::move(row));
            }
        }
        // The located row heads the rows from it downwards, before any NULLs.
        if (located && !around.below.empty()) {
            around.row = std::move(around.below.front());
            around.below.erase(around.below.begin());
        }
        // The NULLs follow the values in the direction each arm reads.
        for (auto [rows, nulls, limit] : {std::tuple{&around.above, &aboveNull, plan.above + 1},
                                          std::tuple{&around.below, &belowNull, belowLimit - (around.row ? 1 : 0)}}) {
            for (auto& row : *nulls) {
                if (int(rows->size()) >= limit)
                    break;
                rows->push_back(std::move(row));
            }
        }
        std::reverse(around.above.begin(), around.above.end());
    }
    if (located) {
        around.belowEnded = int(around.below.size()) + 1 < belowLimit;
        return around;
    }
    around.belowEnded = int(around.below.size()) < belowLimit;
    if (rowId && !around.below.empty() && around.below.front().value(key_).toLongLong() == *rowId) {
        around.row = std::move(around.below.front());
        around.below.erase(around.below.begin());
    }
    return around;
}

// The row of `id` and the rows around it, read around `known` (the row's
// values as last seen, or its key alone in key order): at once while the row
// still stands there; else (or with nothing known) the row by its key and,
// when there is one, the rows around it. Gone: no row, and the rows below are
// those that followed where it stood.
BrowseModel::Around BrowseModel::readAroundId(const AroundPlan& plan, qint64 id, const QVariantList& known) const
{
    Around around;
    if (!known.isEmpty()) {
        around = readAround(plan, known, id);
        if (around.row)
            return around;
    }
    auto values = rowOfId(id);
    if (!values)
        return around;
    around = readAround(plan, *values, std::nullopt);
    around.row = std::move(values);
    return around;
}

int BrowseModel::placeAround(const AroundPlan& plan, const QVariantList& values, Around around, int guess,
                             int totalGuess)
{
    changed();
    samples_.clear();
    sortedKeys_.clear();
    const int ps = pageSize_;
    // A full first page stays as the top; nothing else is kept.
    forgetLastPage();
    for (auto it = pages_.begin(); it != pages_.end();) {
        if (it.key() != 0 || int(it->rows.size()) != ps) {
            recent_.remove(it.key());
            it = pages_.erase(it);
        } else {
            ++it;
        }
    }
    const int head = plan.head;
    const int w = plan.above;
    std::vector<QVariantList> rows = std::move(around.above);
    const bool exact = int(rows.size()) <= w;
    if (!exact)
        rows.erase(rows.begin());
    int pageIndex = 0;
    int within = 0;
    if (exact) {
        const int row = head + int(rows.size());
        pageIndex = row / ps;
        within = row % ps;
    } else {
        pageIndex = std::max(head / ps + 1, guess >= 0 ? guess / ps : head / ps + 10);
        within = w;
    }
    const int need = ps - within - 1;
    std::vector<QVariantList> after = std::move(around.below);
    bool ended = around.belowEnded;
    if (!ended && int(after.size()) < need + 1) {
        // Fewer rows above it than guessed: the rest of its page.
        QVariantMap params;
        int counter = 0;
        const QVariantList& from = after.empty() ? values : after.back();
        const int missing = need + 1 - int(after.size());
        // beyond() fills params: it runs before select() takes its copy.
        const QString beyond = order_->beyond(quoted_, from, false, params, counter);
        auto more = select(beyond, params, false, missing);
        ended = int(more.size()) < missing;
        std::move(more.begin(), more.end(), std::back_inserter(after));
    }
    const bool end = int(after.size()) <= need;
    std::vector<QVariantList> next;
    bool nextEnds = false;
    if (!end) {
        // Rows beyond its page: the next page when they fill it or end the list.
        const int beyondPage = int(after.size()) - need;
        if (beyondPage > ps) {
            next.assign(std::make_move_iterator(after.begin() + need), std::make_move_iterator(after.begin() + need + ps));
        } else if (ended) {
            next.assign(std::make_move_iterator(after.begin() + need), std::make_move_iterator(after.end()));
            nextEnds = true;
        }
        after.resize(size_t(need));
    }
    rows.push_back(values);
    std::move(after.begin(), after.end(), std::back_inserter(rows));
    const int start = pageIndex * ps;
    const int zoneEnd = start + int(rows.size()) + int(next.size());
    exact_ = exact;
    closedAt_ = -1;
    closedFromZone_ = false;
    tailKnown_ = false;
    if (!exact) {
        gapBegin_ = head;
        gapEnd_ = start;
        headLast_ = plan.headLast;
        zoneFirst_ = rows.front();
    }
    if (!next.empty())
        storePage(pageIndex + 1, std::move(next));
    storePage(pageIndex, std::move(rows));
    if (end || nextEnds) {
        rows_ = zoneEnd;
        counted_ = exact;
        tailKnown_ = !exact;
    } else {
        rows_ = std::max(totalGuess, zoneEnd + (exact ? 0 : 10 * ps));
        counted_ = false;
    }
    if (!exact_ || rows_ > zoneEnd)
        queueSettle();
    return start + within;
}

int BrowseModel::standOn(const QVariantList& values, int guess, int totalGuess)
{
    if (auto top = topRowOf(values.value(key_).toLongLong()))
        return *top;
    const AroundPlan plan = planAround(guess);
    return placeAround(plan, values, readAround(plan, values, std::nullopt), guess, totalGuess);
}

std::optional<QVariantList> BrowseModel::lastRow() const
{
    auto rows = select({}, {}, true, 1);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

int BrowseModel::MoveToId(qint64 id)
{
    if (!open_)
        return -1;
    // A row already held keeps its place, while it is still in the list.
    if (const int held = heldRowOf(id); held >= 0)
        return rowOfId(id) ? held : -1;
    if (const int keyed = keyedRowOf(id); keyed >= 0)
        return rowOfId(id) ? keyed : -1;
    const int totalGuess = counted_ || !exact_ ? rows_ : -1;
    const AroundPlan plan = planAround(-1);
    Around around = readAroundId(plan, id, keyOnlyValues(id));
    if (!around.row)
        return -1;
    return underReset([&] {
        const QVariantList values = *around.row;
        return placeAround(plan, values, std::move(around), -1, totalGuess);
    });
}

// A row already held keeps its place; any other becomes the located one.
int BrowseModel::moveTo(const QVariantList& values)
{
    if (const int held = heldRowOf(values.value(key_).toLongLong()); held >= 0)
        return held;
    if (const int keyed = keyedRowOf(values.value(key_).toLongLong()); keyed >= 0)
        return keyed;
    const int totalGuess = counted_ || !exact_ ? rows_ : -1;
    return underReset([&] { return standOn(values, -1, totalGuess); });
}

int BrowseModel::RefreshAt(int currentRow)
{
    if (!open_ || currentRow < 0 || currentRow >= rows_) {
        Open();
        return -1;
    }
    const QVariantList* held = heldRow(currentRow);
    const QVariantList old = held ? *held : QVariantList{};
    if (old.isEmpty()) {
        Open();
        return -1;
    }
    const qint64 id = old.value(key_).toLongLong();
    const int totalGuess = counted_ || !exact_ ? rows_ : -1;
    // A list of one page is read whole, so its numbers are final at once.
    const bool onePage = counted_ && exact_ && rows_ <= pageSize_;
    return underReset([&] {
        readAgain(onePage);
        if (auto top = topRowOf(id))
            return *top;
        const AroundPlan plan = planAround(currentRow);
        Around around = readAroundId(plan, id, old);
        if (around.row) {
            const QVariantList values = *around.row;
            return placeAround(plan, values, std::move(around), currentRow, totalGuess);
        }
        // Gone: the row that follows where it stood, with the same rows above
        // it; or the last one.
        if (!around.below.empty()) {
            const QVariantList values = around.below.front();
            around.below.erase(around.below.begin());
            return placeAround(plan, values, std::move(around), currentRow, totalGuess);
        }
        if (auto last = lastRow())
            return standOn(*last, std::max(0, currentRow - 1), totalGuess);
        forgetLastPage();
        pages_.clear();
        recent_.clear();
        rows_ = 0;
        counted_ = true;
        return -1;
    });
}

int BrowseModel::RefreshAtId(qint64 id)
{
    const int totalGuess = open_ && (counted_ || !exact_) ? rows_ : -1;
    const bool onePage = open_ && counted_ && exact_ && rows_ <= pageSize_;
    // The row as the list holds it, to read it with its neighbours at once.
    QVariantList held;
    if (open_) {
        if (const int row = heldRowOf(id); row >= 0)
            held = pages_.constFind(row / pageSize_)->rows.at(size_t(row % pageSize_));
    }
    bool found = false;
    const int row = underReset([&] {
        readAgain(onePage);
        if (auto top = topRowOf(id)) {
            found = true;
            return *top;
        }
        const AroundPlan plan = planAround(-1);
        Around around = readAroundId(plan, id, held.isEmpty() ? keyOnlyValues(id) : held);
        if (!around.row)
            return -1;
        found = true;
        const QVariantList values = *around.row;
        return placeAround(plan, values, std::move(around), -1, totalGuess);
    });
    if (!found)
        Open();
    return row;
}

} // namespace qx
