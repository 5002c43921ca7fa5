// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/connection.h"
#include <QDate>
#include <QDateTime>
#include <QVariant>

// A small dataset in the ADO manner over a forward-only result: a
// connection, a text, a timeout, an open flag and the current row.
namespace qx {

// One value of the current row with the conversions callers use.
class TField {
public:
    TField() = default;
    explicit TField(QVariant value) : value_(std::move(value)) {}

    const QVariant& Value() const { return value_; }
    bool IsNull() const { return value_.isNull(); }
    // True for date and date-time values.
    bool IsDate() const;

    QString AsString() const;      // NULL: empty; dates as yyyy-MM-dd
    int AsInteger() const;         // NULL: 0
    qint64 AsLargeInt() const;
    double AsFloat() const;        // NULL: 0.0
    bool AsBoolean() const;        // NULL: false
    QDate AsDate() const;          // ISO text or a date value; NULL: null date
    QDateTime AsDateTime() const;

private:
    QVariant value_;
};

class TDataSet {
public:
    TDataSet() = default;
    ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    TConnection* Connection = nullptr;
    QString CommandText;
    qx::db::Params Parameters;
    int CommandTimeout = 30;

    // Runs CommandText on Connection; errors reach the caller and leave the
    // dataset closed.
    void Open();
    // Takes the result set of a command's execution.
    void Attach(qx::db::Result result);
    void Close();
    bool Active() const { return active_; }

    bool Eof() const { return !active_ || result_.eof(); }
    void Next();
    // Back to the first row: nothing when no row has been passed yet, else
    // the text is run again (a result attached from a command cannot rewind).
    void First();

    int FieldCount() const { return active_ ? result_.columnCount() : 0; }
    QString FieldName(int index) const { return result_.columnName(index); }
    TField Field(int index) const { return TField(result_.value(index)); }
    // Throws DbError when the result has no column of that name.
    TField FieldByName(const QString& name) const;
    const qx::db::Result& Result() const { return result_; }

private:
    qx::db::Result result_;
    bool active_ = false;
    bool moved_ = false;
    bool rerunnable_ = false;
};

} // namespace qx
