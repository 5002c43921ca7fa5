// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/browse_model.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "order_keys.h"
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace qx {

using grid::OrderKeys;
using grid::SortTerm;

namespace {

// The last name of a column reference as the list's SQL writes it:
// "k.NAZWA" -> "NAZWA", "\"Nazwa\"" -> "Nazwa".
QString lastName(const QString& expression)
{
    QString e = expression.trimmed();
    const int dot = e.lastIndexOf(u'.');
    if (dot >= 0)
        e = e.mid(dot + 1);
    e = e.trimmed();
    if (e.size() >= 2 && (e.front() == u'"' || e.front() == u'[' || e.front() == u'`'))
        e = e.mid(1, e.size() - 2);
    return e;
}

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

QString startsWithCondition(const QString& column, const QString& parameter)
{
    return QStringLiteral("lower(cast(%1 as text)) like lower(:%2) escape '\\'").arg(column, parameter);
}

} // namespace

BrowseModel::BrowseModel(TQXADODataSet& dataSet, QObject* parent, int pageSize, int cachePages)
    : QAbstractTableModel(parent), dataSet_(dataSet), pageSize_(std::max(1, pageSize)),
      cachePages_(std::max(2, cachePages)), order_(std::make_unique<OrderKeys>())
{
}

BrowseModel::~BrowseModel() = default;

int BrowseModel::CachedRowCount() const
{
    int n = 0;
    for (const Page& p : pages_)
        n += int(p.rows.size());
    return n;
}

void BrowseModel::SetCaption(const QString& column, const QString& caption)
{
    captions_.insert(column.toLower(), caption);
}

void BrowseModel::SetKind(const QString& column, Kind kind)
{
    kinds_.insert(column.toLower(), kind);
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
    const QString base = dataSet_.SelectWithoutOrder();
    if (base == base_ && !columns_.isEmpty())
        return;
    auto r = dataSet_.ReadingConnection().Execute(
        QStringLiteral("select * from (%1) qx_l limit 0").arg(base), dataSet_.Params());
    columns_.clear();
    quoted_.clear();
    for (int i = 0; i < r.columnCount(); ++i) {
        columns_ << r.columnName(i);
        quoted_ << grid::quotedColumn(r.columnName(i));
    }
    base_ = base;
}

bool BrowseModel::firstPageByNames(std::vector<QVariantList>& first)
{
    // A list opened for the first time reads its columns with its first page
    // instead of asking for them first: one statement less before the first
    // screen. This needs the order and the key named by plain names, which
    // both engines resolve against the result's columns without quotes.
    const QString base = dataSet_.SelectWithoutOrder();
    if ((base == base_ && !columns_.isEmpty()) || SearchActive() || sortColumn_ >= 0)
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
        names << name;
        terms << SortTerm{int(names.size()) - 1, desc};
    }
    const QString keyName = dataSet_.SqlMainID.trimmed().isEmpty() ? QString() : lastName(dataSet_.SqlMainID);
    if (!plain.match(keyName).hasMatch())
        return false;
    int keyIndex = int(names.indexOf(QRegularExpression(QRegularExpression::escape(keyName),
                                                        QRegularExpression::CaseInsensitiveOption)));
    if (keyIndex < 0) {
        names << keyName;
        keyIndex = int(names.size()) - 1;
    }
    QStringList columns;
    for (const QString& n : names)
        columns << QStringLiteral("qx_l.") + n;
    auto& connection = dataSet_.ReadingConnection();
    const OrderKeys keys(terms, keyIndex, connection.Physical().engine() == qx::db::Engine::SQLite);
    const QString sql = QStringLiteral("select * from (%1) qx_l order by %2 limit %3")
                            .arg(base, keys.orderBy(columns))
                            .arg(pageSize_ + 1);
    qx::db::Result r;
    try {
        r = connection.Execute(sql, dataSet_.Params());
    } catch (const qx::db::DbError&) {
        return false;   // a name the engine does not resolve: ask for the columns
    }
    columns_.clear();
    quoted_.clear();
    for (int i = 0; i < r.columnCount(); ++i) {
        columns_ << r.columnName(i);
        quoted_ << grid::quotedColumn(r.columnName(i));
    }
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
        terms << SortTerm{sortColumn_, sortOrder_ == Qt::DescendingOrder};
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
            terms << SortTerm{column, desc};
        }
    }
    const bool nullsLow = dataSet_.ReadingConnection().Physical().engine() == qx::db::Engine::SQLite;
    *order_ = OrderKeys(terms, key_, nullsLow);
}

QString BrowseModel::wrapped(QVariantMap& params, const QString& extraCondition) const
{
    for (auto it = dataSet_.Parameters.cbegin(); it != dataSet_.Parameters.cend(); ++it)
        params.insert(it.key(), it.value());
    QStringList conditions;
    if (SearchActive()) {
        params.insert(QStringLiteral("qx_szukaj"), startsWithPattern(searchText_));
        conditions << startsWithCondition(quoted_.at(order_->terms().first().column), QStringLiteral("qx_szukaj"));
    }
    if (!extraCondition.isEmpty())
        conditions << extraCondition;
    QString sql = QStringLiteral("select * from (%1) qx_l").arg(base_);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return sql;
}

std::vector<QVariantList> BrowseModel::select(const QString& condition, QVariantMap params,
                                              bool reversed, int limit, int offset) const
{
    QString sql = wrapped(params, condition) + QStringLiteral(" order by ") +
                  order_->orderBy(quoted_, reversed) + QStringLiteral(" limit %1").arg(limit);
    if (offset > 0)
        sql += QStringLiteral(" offset %1").arg(offset);
    auto r = dataSet_.ReadingConnection().Execute(sql, qx::db::Params(params));
    std::vector<QVariantList> rows;
    rows.reserve(std::min(limit, pageSize_ + 1));
    const int n = r.columnCount();
    for (; !r.eof(); r.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << r.value(i);
        rows.push_back(std::move(row));
    }
    if (reversed)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

qint64 BrowseModel::countWhere(const QString& condition, QVariantMap params) const
{
    QString sql = wrapped(params, condition);
    sql.replace(0, int(qstrlen("select *")), QStringLiteral("select count(*)"));
    auto r = dataSet_.ReadingConnection().Execute(sql, qx::db::Params(params));
    return r.eof() ? 0 : r.value(0).toLongLong();
}

int BrowseModel::rowOfKey(const QVariantList& row) const
{
    QVariantMap params;
    int counter = 0;
    const QString before = order_->beyond(quoted_, row, true, params, counter);
    return int(countWhere(before, params));
}

void BrowseModel::storePage(int index, std::vector<QVariantList> rows) const
{
    pages_.insert(index, Page{std::move(rows)});
    recent_.remove(index);
    recent_.push_front(index);
    while (int(recent_.size()) > cachePages_) {
        pages_.remove(recent_.back());
        recent_.pop_back();
    }
}

const BrowseModel::Page& BrowseModel::page(int index) const
{
    auto found = pages_.constFind(index);
    if (found != pages_.cend()) {
        if (recent_.front() != index) {
            recent_.remove(index);
            recent_.push_front(index);
        }
        return *found;
    }
    std::vector<QVariantList> rows;
    QVariantMap params;
    int counter = 0;
    auto above = pages_.constFind(index - 1);
    auto below = pages_.constFind(index + 1);
    if (above != pages_.cend() && int(above->rows.size()) == pageSize_) {
        const QString after = order_->beyond(quoted_, above->rows.back(), false, params, counter);
        rows = select(after, params, false, pageSize_);
    } else if (below != pages_.cend() && !below->rows.empty()) {
        const QString before = order_->beyond(quoted_, below->rows.front(), true, params, counter);
        rows = select(before, params, true, pageSize_);
    } else {
        rows = select({}, params, false, pageSize_, index * pageSize_);
    }
    storePage(index, std::move(rows));
    return pages_[index];
}

void BrowseModel::assemblePageAround(int row, const QVariantList& values) const
{
    const int index = row / pageSize_;
    if (pages_.contains(index))
        return;
    const int within = row - index * pageSize_;
    std::vector<QVariantList> rows;
    if (within > 0) {
        QVariantMap params;
        int counter = 0;
        const QString before = order_->beyond(quoted_, values, true, params, counter);
        rows = select(before, params, true, within);
    }
    rows.push_back(values);
    if (pageSize_ - within - 1 > 0) {
        QVariantMap params;
        int counter = 0;
        const QString after = order_->beyond(quoted_, values, false, params, counter);
        auto rest = select(after, params, false, pageSize_ - within - 1);
        std::move(rest.begin(), rest.end(), std::back_inserter(rows));
    }
    storePage(index, std::move(rows));
}

std::optional<QVariantList> BrowseModel::rowOfId(qint64 id) const
{
    QVariantMap params{{QStringLiteral("qx_id"), id}};
    auto rows = select(quoted_.at(key_) + QStringLiteral(" = :qx_id"), params, false, 1);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void BrowseModel::resetState()
{
    pages_.clear();
    recent_.clear();
    rows_ = 0;
    counted_ = false;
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
        if (int(first.size()) > pageSize_) {
            first.pop_back();
            rows_ = pageSize_;
        } else {
            rows_ = int(first.size());
            counted_ = true;
        }
        if (!first.empty())
            storePage(0, std::move(first));
        open_ = true;
    } catch (...) {
        resetState();
        open_ = false;
        endResetModel();
        throw;
    }
    endResetModel();
}

void BrowseModel::Close()
{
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

void BrowseModel::CountRows()
{
    if (!open_ || counted_)
        return;
    setCount(countWhere({}, {}));
}

void BrowseModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    if (open_)
        Open();
}

void BrowseModel::SortBySqlOrder()
{
    sort(-1);
}

int BrowseModel::LocateId(qint64 id)
{
    if (!open_)
        return -1;
    CountRows();
    auto values = rowOfId(id);
    if (!values)
        return -1;
    const int row = rowOfKey(*values);
    if (row >= rows_)
        return -1;
    assemblePageAround(row, *values);
    return row;
}

int BrowseModel::LocateText(const QString& text)
{
    if (!open_)
        return -1;
    CountRows();
    if (rows_ == 0)
        return -1;
    const SortTerm term = order_->terms().first();
    const QString& column = quoted_.at(term.column);
    QVariantMap params{{QStringLiteral("qx_wzor"), startsWithPattern(text)}};
    auto rows = select(startsWithCondition(column, QStringLiteral("qx_wzor")), params, false, 1);
    if (rows.empty()) {
        // Nothing starts with it: the first row beyond it, for text columns.
        const QVariant sample = page(0).rows.front().value(term.column);
        if (sample.isNull() || sample.typeId() == QMetaType::QString) {
            QVariantMap p{{QStringLiteral("qx_wzor"), text}};
            rows = select(column + (term.descending ? QStringLiteral(" <= :qx_wzor") : QStringLiteral(" >= :qx_wzor")),
                          p, false, 1);
        }
        if (rows.empty())
            return rows_ - 1;
    }
    const int row = rowOfKey(rows.front());
    assemblePageAround(row, rows.front());
    return row;
}

void BrowseModel::SetSearch(bool on, const QString& text)
{
    search_ = on;
    searchText_ = text;
}

int BrowseModel::Refresh(int currentRow)
{
    if (!open_ || currentRow < 0 || currentRow >= rows_) {
        Open();
        return -1;
    }
    const QVariantList old = RowValues(currentRow);
    const qint64 id = old.value(key_).toLongLong();
    Open();
    CountRows();
    if (rows_ == 0)
        return -1;
    if (auto now = rowOfId(id)) {
        const int row = rowOfKey(*now);
        assemblePageAround(row, *now);
        return row;
    }
    // Gone: the row that follows where it stood, or the last one.
    QVariantMap params;
    int counter = 0;
    const QString after = order_->beyond(quoted_, old, false, params, counter);
    auto next = select(after, params, false, 1);
    if (!next.empty()) {
        const int row = std::min(rowOfKey(next.front()), rows_ - 1);
        assemblePageAround(row, next.front());
        return row;
    }
    return rows_ - 1;
}

int BrowseModel::RefreshOnId(qint64 id)
{
    Open();
    return LocateId(id);
}

QVariantList BrowseModel::RowValues(int row) const
{
    if (!open_ || row < 0 || row >= rows_)
        return {};
    const Page& p = page(row / pageSize_);
    const size_t within = size_t(row % pageSize_);
    return within < p.rows.size() ? p.rows[within] : QVariantList{};
}

std::optional<qint64> BrowseModel::IdAt(int row) const
{
    const QVariantList values = RowValues(row);
    if (values.isEmpty())
        return std::nullopt;
    return values.value(key_).toLongLong();
}

void BrowseModel::SetMarkedIds(const QSet<qint64>& ids)
{
    marked_ = ids;
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::CheckStateRole});
    emit MarksChanged();
}

void BrowseModel::ToggleMark(qint64 id)
{
    if (!marked_.remove(id))
        marked_.insert(id);
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::CheckStateRole});
    emit MarksChanged();
}

void BrowseModel::SelectRecords(int mode, const QString& keyColumn)
{
    QSet<qint64> ids;
    if (mode == 1 || mode == 3) {
        if (!open_)
            return;
        int column = keyColumn.isEmpty() ? key_ : ColumnIndex(lastName(keyColumn));
        if (column < 0)
            column = key_;
        QVariantMap params;
        QString sql = wrapped(params, {});
        sql.replace(0, int(qstrlen("select *")), QStringLiteral("select ") + quoted_.at(column));
        for (auto r = dataSet_.ReadingConnection().Execute(sql, qx::db::Params(params)); !r.eof(); r.next())
            ids.insert(r.value(0).toLongLong());
        if (mode == 3)
            ids.subtract(marked_);
    } else if (mode != 2) {
        return;
    }
    SetMarkedIds(ids);
}

QString BrowseModel::MarkedInList() const
{
    QList<qint64> ids(marked_.begin(), marked_.end());
    std::sort(ids.begin(), ids.end());
    QString text = QStringLiteral("0");
    for (qint64 id : ids)
        text += u',' + QString::number(id);
    return text;
}

QString BrowseModel::CheckedString() const
{
    return u'(' + MarkedInList() + u')';
}

QString BrowseModel::CurrentSQL() const
{
    QVariantMap params;
    return wrapped(params, {}) + QStringLiteral(" order by ") + order_->orderBy(quoted_);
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

QString BrowseModel::display(int column, const QVariant& value) const
{
    if (value.isNull())
        return {};
    const auto kind = kinds_.constFind(columns_.at(column).toLower());
    if (kind != kinds_.cend()) {
        switch (*kind) {
        case Kind::Money:
            return FormatujKwote(Currency::fromRaw(value.toLongLong()));
        case Kind::Date:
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
        const auto id = IdAt(index.row());
        return id && marked_.contains(*id) ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole && role != ValueRole)
        return {};
    const QVariantList values = RowValues(index.row());
    const QVariant value = values.value(index.column());
    return role == ValueRole ? value : QVariant(display(index.column(), value));
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_.value(columns_.at(section).toLower(), columns_.at(section));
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
    if (value.toInt() == Qt::Checked)
        marked_.insert(*id);
    else
        marked_.remove(*id);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit MarksChanged();
    return true;
}

bool BrowseModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && open_ && !counted_;
}

void BrowseModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        CountRows();
}

} // namespace qx
