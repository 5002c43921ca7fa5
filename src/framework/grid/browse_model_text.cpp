// SPDX-License-Identifier: GPL-3.0-or-later
// Locating a typed text: the first row in the list's order whose sort column
// starts with it, case aside.
#include "framework/grid/browse_model.h"
#include "core/data/connection.h"
#include "order_keys.h"
#include <QDate>

namespace qx {

using grid::SortTerm;

namespace {

// A search text as a LIKE pattern of "starts with": %, _ and the escape
// character itself are plain characters.
QString startsWithPattern(const QString& text)
{
    QString p;
    for (QChar ch : text) {
        if (ch == u'\\' || ch == u'%' || ch == u'_')
            p += u'\\';
        p += ch;
    }
    return p + u'%';
}

QString likeCondition(const QString& column, const QString& parameter)
{
    return QStringLiteral("lower(cast(%1 as text)) like lower(:%2) escape '\\'").arg(column, parameter);
}

// Above every text that starts with the given one, in a byte-wise order.
QString pastEveryContinuation(const QString& text)
{
    return text + QString::fromUcs4(U"\U0010FFFF");
}

} // namespace

// "Starts with, case aside" as a half-open range the column's own
// case-insensitive index serves: SQLite's NOCASE collation (an index on
// "col collate nocase"), PostgreSQL's byte-wise pattern operators on
// lower(col) (an index on "lower(col) text_pattern_ops"). Both compare
// literally, so %, _ and quotes are plain characters. On SQLite a column
// that holds no text keeps the comparison of its text, as no index of it
// orders text.
QString BrowseModel::startsWithCondition(int column, const QString& text, const QString& parameter,
                                         QVariantMap& params) const
{
    const QString& c = quoted_.at(column);
    const QString to = parameter + QStringLiteral("_do");
    const bool sqlite = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
    if (caseBlindColumn(column)) {
        // The range of the key the list orders by, which its index holds.
        params.insert(parameter, text);
        params.insert(to, pastEveryContinuation(text));
        const QString key = grid::CaseBlindKey(sqlite, c);
        return key + QStringLiteral(" >= ") + grid::CaseBlindKey(sqlite, u':' + parameter) + QStringLiteral(" and ") +
               key + QStringLiteral(" < ") + grid::CaseBlindKey(sqlite, u':' + to);
    }
    if (!sqlite) {
        params.insert(parameter, text);
        params.insert(to, pastEveryContinuation(text));
        return QStringLiteral("lower(cast(%1 as text)) ~>=~ lower(:%2) and lower(cast(%1 as text)) ~<~ lower(:%3)")
            .arg(c, parameter, to);
    }
    if (!holdsText(column)) {
        params.insert(parameter, startsWithPattern(text));
        return likeCondition(c, parameter);
    }
    params.insert(parameter, text);
    params.insert(to, pastEveryContinuation(text));
    return QStringLiteral("%1 collate nocase >= :%2 and %1 collate nocase < :%3").arg(c, parameter, to);
}

// The condition of the walk to the first of many rows that start with the
// text (`starts`) along the list's order.
QString BrowseModel::walkCondition(const QString& starts, const QString& text, QVariantMap& params) const
{
    const SortTerm term = order_->terms().first();
    if (dataSet_.ReadingConnection().Physical().engine() != qx::db::Engine::SQLite || !holdsText(term.column) ||
        term.caseBlind)
        return starts;
    // SQLite orders texts by their bytes: whatever starts with the text, case
    // aside, lies between its spelling in ASCII capitals and its spelling in
    // small letters, so the walk along the list's order starts there.
    QString capitals = text, small = text;
    for (QChar& ch : capitals)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 32);
    for (QChar& ch : small)
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + 32);
    params.insert(QStringLiteral("qx_wzor_min"), term.descending ? pastEveryContinuation(small) : capitals);
    params.insert(QStringLiteral("qx_wzor_max"), term.descending ? capitals : pastEveryContinuation(small));
    return starts + (term.descending ? QStringLiteral(" and %1 <= :qx_wzor_min and %1 >= :qx_wzor_max")
                                     : QStringLiteral(" and %1 >= :qx_wzor_min and %1 < :qx_wzor_max"))
                        .arg(quoted_.at(term.column));
}

// The first row in the list's order among those that start with the text,
// not the first the index meets: the rows the index finds (a few once some
// letters are typed) are taken and ordered, by the order's columns alone
// when orderOnly (what the index itself may hold; the row comes with the
// page around it). Many (a letter or two typed): the list's order is walked
// instead.
BrowseModel::TextPlan BrowseModel::planText(const QString& text, bool orderOnly) const
{
    const SortTerm term = order_->terms().first();
    TextPlan plan;
    plan.orderOnly = orderOnly;
    plan.columnCount = int(columns_.size());
    plan.pageMap = pageMap_;
    QVariantMap params;
    const QString starts = startsWithCondition(term.column, text, QStringLiteral("qx_wzor"), params);
    QStringList what;
    if (orderOnly) {
        for (const SortTerm& t : order_->terms()) {
            what << quoted_.at(t.column);
            plan.orderColumns << t.column;
        }
    }
    const QString columns = what.join(QStringLiteral(", "));
    QVariantMap& p = plan.fewParams;
    p = params;
    if (dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite) {
        // The count first, over the prefix's index alone and stopped past
        // kFew, then the few rows themselves only when they are few: a
        // window count over the rows sorted for the first one sorted up to
        // kFew + 1 rows, behind an ephemeral table, even when the count then
        // threw them away. One row always, the count last.
        const QString few = QString::number(kFew);
        plan.fewSql = QStringLiteral("with qx_c as (select count(*) as qx_ile from (") +
                      wrapped(p, starts, QStringLiteral("1")) + QStringLiteral(" limit ") + QString::number(kFew + 1) +
                      QStringLiteral(") qx_n) select qx_m.*, qx_c.qx_ile from qx_c left join (select * from (") +
                      wrapped(p, QStringLiteral("(select qx_ile from qx_c) <= ") + few + QStringLiteral(" and ") + starts,
                              columns) +
                      QStringLiteral(" limit ") + few + QStringLiteral(") qx_l order by ") + order_->orderBy(quoted_) +
                      QStringLiteral(" limit 1) qx_m on 1");
    } else {
        plan.fewSql = QStringLiteral("select qx_l.*, count(*) over () as qx_ile from (") + wrapped(p, starts, columns) +
                      QStringLiteral(" limit ") + QString::number(kFew + 1) + QStringLiteral(") qx_l order by ") +
                      order_->orderBy(quoted_) + QStringLiteral(" limit 1");
    }
    plan.walkParams = params;
    const QString walk = walkCondition(starts, text, plan.walkParams);
    plan.walkSql = selectSql(walk, plan.walkParams, false, 1);
    // Nothing starts with it: the first row beyond it, for text columns.
    if (holdsText(term.column)) {
        plan.beyondParams.insert(QStringLiteral("qx_wzor"), text);
        const QString beyond = quoted_.at(term.column) +
                               (term.descending ? QStringLiteral(" <= :qx_wzor") : QStringLiteral(" >= :qx_wzor"));
        plan.beyondSql = selectSql(beyond, plan.beyondParams, false, 1);
    }
    plan.lastSql = selectSql({}, plan.lastParams, true, 1);
    return plan;
}

BrowseModel::TextRow BrowseModel::runText(const Run& run, const TextPlan& plan, std::optional<qint64> matches,
                                          bool orLast)
{
    auto rowsOf = [&](const QString& sql, const QVariantMap& params, bool reversed) {
        qx::db::Params bound(params);
        bound.bounded = true;
        auto r = run(sql, bound);
        return readRows(r, reversed, plan.pageMap, plan.columnCount);
    };
    std::vector<QVariantList> rows;
    if (matches) {
        if (*matches > kFew)
            rows = rowsOf(plan.walkSql, plan.walkParams, false);
    } else {
        qx::db::Params bound(plan.fewParams);
        bound.bounded = true;
        auto r = run(plan.fewSql, bound);
        if (!r.eof() && r.value(r.columnCount() - 1).toLongLong() == 0)
            r.next();   // SQLite's one row: none start with it
        if (!r.eof() && r.value(r.columnCount() - 1).toLongLong() <= kFew) {
            QVariantList row;
            if (plan.orderOnly) {
                row.resize(plan.columnCount);
                for (int i = 0; i < plan.orderColumns.size(); ++i)
                    row[plan.orderColumns.at(i)] = r.value(i);
                return {std::move(row), true, true};
            }
            for (int i = 0; i + 1 < r.columnCount(); ++i)
                row << r.value(i);
            rows.push_back(std::move(row));
        } else if (!r.eof()) {
            rows = rowsOf(plan.walkSql, plan.walkParams, false);
        }
    }
    const bool matched = !rows.empty();
    if (rows.empty() && !plan.beyondSql.isEmpty())
        rows = rowsOf(plan.beyondSql, plan.beyondParams, false);
    if (rows.empty() && orLast)
        rows = rowsOf(plan.lastSql, plan.lastParams, true);
    if (rows.empty())
        return {};
    return {std::move(rows.front()), false, matched};
}

BrowseModel::TextRow BrowseModel::textRow(const QString& text, bool orderOnly, std::optional<qint64> matches)
{
    auto run = [this](const QString& sql, const qx::db::Params& params) {
        return dataSet_.ReadingConnection().Execute(sql, params);
    };
    return runText(run, planText(text, orderOnly), matches, false);
}

// PostgreSQL: the first of the few rows that start with a typed text, taken
// and ordered as textRow takes them, found by the statement that reads the
// page around it (one round trip, one pass: a second one fetches the rows
// from the heap again); with more or none, the count alone. Orders of more
// than one term beside the key are located by textRow, and so is every
// order on SQLite, where statements cost no round trip and the arms read
// apart are cheaper than their union.
std::optional<BrowseModel::Located> BrowseModel::locatedByText(const QString& text) const
{
    const QList<SortTerm>& terms = order_->terms();
    if (terms.size() > 2 || dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite)
        return std::nullopt;
    Located l;
    QVariantMap& p = l.params;
    const QString starts = startsWithCondition(terms.first().column, text, QStringLiteral("qx_wzor"), p);
    QStringList what;
    l.values.resize(columns_.size());
    for (int i = 0; i < terms.size(); ++i) {
        const QString& c = quoted_.at(terms.at(i).column);
        what << c;
        l.values[terms.at(i).column] = QStringLiteral("(select ") + c + QStringLiteral(" from qx_m qx_l)");
    }
    const QString few = QString::number(kFew);
    l.with = QStringLiteral("with qx_f as (select qx_l.*, count(*) over () as qx_ile from (") +
             wrapped(p, starts, what.join(QStringLiteral(", "))) +
             QStringLiteral(" limit ") + QString::number(kFew + 1) + QStringLiteral(") qx_l order by ") +
             order_->orderBy(quoted_) + QStringLiteral(" limit 1), qx_m as (select * from qx_f where qx_ile <= ") + few +
             QStringLiteral(") ");
    l.count = QStringLiteral("coalesce((select qx_ile from qx_f), 0)");
    return l;
}

namespace {

// The first date (the last, descending) whose ISO text stands at or beyond
// a typed beginning of one: "2013-07" from 2013-07-01 up, down from
// 2013-07-31. None when the text does not begin a date.
std::optional<QDate> dateFrom(const QString& text, bool descending)
{
    static const QString shape = QStringLiteral("0000-00-00");
    if (text.isEmpty() || text.size() > shape.size())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (shape.at(i) == u'-' ? text.at(i) != u'-' : !text.at(i).isDigit())
            return std::nullopt;
    }
    const QString full = text + (descending ? QStringLiteral("9999-19-39") : shape).mid(text.size());
    const int y = full.left(4).toInt(), m = full.mid(5, 2).toInt(), d = full.mid(8, 2).toInt();
    QDate date;
    if (m == 0) {
        date = descending ? QDate(y - 1, 12, 31) : QDate(y, 1, 1);
    } else if (m > 12) {
        date = descending ? QDate(y, 12, 31) : QDate(y + 1, 1, 1);
    } else {
        const QDate first(y, m, 1);
        if (d == 0)
            date = descending ? first.addDays(-1) : first;
        else if (d > first.daysInMonth())
            date = descending ? QDate(y, m, first.daysInMonth()) : first.addMonths(1);
        else
            date = QDate(y, m, d);
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<BrowseModel::TextSeek> BrowseModel::seekText(const QString& text) const
{
    if (!open_ || order_->terms().size() < 2)
        return std::nullopt;
    const SortTerm term = order_->terms().first();
    const bool sqlite = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
    TextSeek seek;
    if (term.caseBlind) {
        // Descending, the rows that start with it come first from below
        // every text that continues it.
        seek.params.insert(QStringLiteral("qx_wzor"), term.descending ? pastEveryContinuation(text) : text);
        seek.condition = order_->expression(quoted_, term) +
                         (term.descending ? QStringLiteral(" < ") : QStringLiteral(" >= ")) +
                         order_->valueOf(term, QStringLiteral(":qx_wzor"));
    } else {
        // A date by an index of its own, or the list's own order.
        if ((!indexedColumn(term.column) && sortColumn_ >= 0) || !holdsDates(term.column))
            return std::nullopt;
        const auto date = dateFrom(text, term.descending);
        if (!date)
            return std::nullopt;
        seek.params.insert(QStringLiteral("qx_wzor"), date->toString(Qt::ISODate));
        seek.condition = quoted_.at(term.column) + (term.descending ? QStringLiteral(" <= ") : QStringLiteral(" >= ")) +
                         QStringLiteral(":qx_wzor");
    }
    // SQLite starts the range at the list's own bound on the column (a
    // year's start) or walks another index unless this one is marked as the
    // narrow one.
    if (sqlite)
        seek.condition = QStringLiteral("likelihood(") + seek.condition + QStringLiteral(", 0.001)");
    return seek;
}

bool BrowseModel::startsWithText(const QVariantList& row, const QString& text) const
{
    const QVariant& v = row.value(order_->terms().first().column);
    if (v.isNull())
        return false;
    const QString shown = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    return shown.startsWith(text, Qt::CaseInsensitive);
}

int BrowseModel::MoveToText(const QString& text)
{
    dropText();
    textMatched_ = false;
    if (!open_)
        return -1;
    if (const auto seek = seekText(text)) {
        std::vector<QVariantList> found = select(seek->condition, seek->params, false, 1);
        if (found.empty())
            return standOnText({});
        textMatched_ = startsWithText(found.front(), text);
        return standOnText(std::move(found.front()));
    }
    std::optional<qint64> matches;
    if (const auto located = locatedByText(text)) {
        const int totalGuess = counted_ || !exact_ ? rows_ : -1;
        const AroundPlan plan = planAround(-1);
        Around around = readAround(plan, {}, std::nullopt, &*located);
        if (around.row) {
            textMatched_ = true;
            const qint64 id = around.row->value(key_).toLongLong();
            if (const int held = heldRowOf(id); held >= 0)
                return held;
            if (const int keyed = keyedRowOf(id); keyed >= 0)
                return keyed;
            return underReset([&] {
                const QVariantList values = *around.row;
                return placeAround(plan, values, std::move(around), -1, totalGuess);
            });
        }
        // More or none: their reads, the count known.
        if (around.matches == 0 || around.matches > kFew)
            matches = around.matches;
    }
    TextRow found = textRow(text, true, matches);
    textMatched_ = found.starts;
    if (found.orderOnly) {
        // The row by its order's values, as a located key is read.
        const qint64 id = found.values.value(key_).toLongLong();
        if (const int held = heldRowOf(id); held >= 0)
            return held;
        if (const int keyed = keyedRowOf(id); keyed >= 0)
            return keyed;
        const int totalGuess = counted_ || !exact_ ? rows_ : -1;
        const AroundPlan plan = planAround(-1);
        Around around = readAroundId(plan, id, found.values);
        if (around.row) {
            return underReset([&] {
                const QVariantList values = *around.row;
                return placeAround(plan, values, std::move(around), -1, totalGuess);
            });
        }
        found = textRow(text, false);   // gone meanwhile: asked again
        textMatched_ = found.starts;
    }
    return standOnText(std::move(found.values));
}

int BrowseModel::standOnText(QVariantList values)
{
    std::optional<QVariantList> row;
    if (!values.isEmpty())
        row = std::move(values);
    else
        row = lastRow();   // beyond every row: the last one
    if (!row)
        return -1;
    const int at = moveTo(*row);
    if (at < 0)
        textMatched_ = false;
    return at;
}

int BrowseModel::LocateText(const QString& text)
{
    return settled(MoveToText(text));
}

} // namespace qx
