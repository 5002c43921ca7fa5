// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: what stands behind a Result.
#include "platform/db/result.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace qx::db {

class Result::Source {
public:
    virtual ~Source() = default;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int index) const = 0;
    virtual QVariant value(int index) const = 0;
    virtual int rowsAffected() const { return -1; }
};

namespace detail {

// Rows held in memory: a procedure's result, or the rest of a cursor that had
// to give up its connection.
class RowsSource : public Result::Source {
public:
    RowsSource(QStringList columns, std::vector<QVariantList> rows, int rowsAffected = -1);
    bool eof() const override { return row_ >= rows_.size(); }
    void next() override;
    int columnCount() const override { return int(columns_.size()); }
    QString columnName(int index) const override { return columns_.value(index); }
    QVariant value(int index) const override;
    int rowsAffected() const override { return rowsAffected_; }
private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
    size_t row_ = 0;
    int rowsAffected_;
};

QStringList columnNames(const QSqlRecord& record);

} // namespace detail
} // namespace qx::db
