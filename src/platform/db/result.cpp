// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_source.h"

namespace qx::db {

// Lets callers read rows forward in one way, whatever produces them: reading calls go to the owned
// Source, and a Result without one acts as an empty set, with eof() true, no columns and -1 rows
// affected. Result checks for the end and the index range before it asks the source for a value.
// RowsSource serves rows held in memory by moving an index that stops at the row count.
Result::Result() = default;
Result::Result(std::unique_ptr<Source> source) : source_(std::move(source)) {}
Result::Result(Result&&) noexcept = default;
Result& Result::operator=(Result&&) noexcept = default;
Result::~Result() = default;

Result Result::fromRows(QStringList columns, std::vector<QVariantList> rows)
{
    return Result(std::make_unique<detail::RowsSource>(std::move(columns), std::move(rows)));
}

bool Result::eof() const
{
    return !source_ || source_->eof();
}

void Result::next()
{
    if (source_ && !source_->eof())
        source_->next();
}

int Result::columnCount() const
{
    return source_ ? source_->columnCount() : 0;
}

QString Result::columnName(int index) const
{
    return source_ ? source_->columnName(index) : QString();
}

// The first match wins when names repeat. The -1 for an unknown name may go straight to
// value(int), which turns it into a null QVariant. source_ needs no test, as the loop does not run
// without one.
int Result::indexOf(const QString& name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (source_->columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Result::value(int index) const
{
    if (!source_ || source_->eof() || index < 0 || index >= source_->columnCount())
        return QVariant();
    return source_->value(index);
}

QVariant Result::value(const QString& name) const
{
    return value(indexOf(name));
}

int Result::rowsAffected() const
{
    return source_ ? source_->rowsAffected() : -1;
}

namespace detail {

RowsSource::RowsSource(QStringList columns, std::vector<QVariantList> rows, int rowsAffected)
    : columns_(std::move(columns)), rows_(std::move(rows)), rowsAffected_(rowsAffected)
{
}

void RowsSource::next()
{
    if (row_ < rows_.size())
        ++row_;
}

QVariant RowsSource::value(int index) const
{
    if (row_ >= rows_.size())
        return QVariant();
    return rows_[row_].value(index);
}

QStringList columnNames(const QSqlRecord& record)
{
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

} // namespace detail
} // namespace qx::db
