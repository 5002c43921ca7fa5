// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/command.h"
#include "core/data/dataset.h"
#include <QStringList>
#include <memory>
#include <optional>

// The query object: a short-lived reader of one result, made on the stack.
// It reads into the data module's shared DRes when DRes is free and into a
// dataset of its own when an enclosing Tex holds DRes. Only Tex(sql, timeout)
// and Tex(sql, params, timeout) swallow errors (a failed read is an empty result and shows nothing); the
// other constructors let the DbError reach the caller.
namespace qx {

class Tex {
public:
    // Wraps the given dataset; with a command, executes it into the dataset.
    Tex(TDataSet* dataSet, TCommand* command, bool owns);
    // Executes the data module's EC, prepared by the caller.
    Tex();
    // Runs the text on the command's connection (the connection's timeout).
    Tex(TCommand& command, const QString& sql);
    // A dataset of its own on the connection; timeout −1 keeps the default.
    Tex(TConnection& connection, const QString& sql, int timeout);
    // Executes the prepared command (text and parameters set by the caller).
    explicit Tex(TCommand& command);
    // The common reader on the editing connection; never raises.
    explicit Tex(const QString& sql, int timeout = -1);
    // The same with the values the text names bound (never pasted into it).
    Tex(const QString& sql, const qx::db::Params& params, int timeout = -1);
    ~Tex();
    Tex(const Tex&) = delete;
    Tex& operator=(const Tex&) = delete;

    bool Eof() const;
    void Next();
    TField Field(int index) const;
    TField GetField(int index) const { return Field(index); }
    TField FieldByName(const QString& name) const;
    // The first column, as text, of the current and every following row;
    // nullopt when the query is already at its end.
    std::optional<QStringList> ColumnToList();

    TDataSet* DataSet = nullptr;
    bool OwnsDataSet = false;
    int SavedTimeout = -1;

private:
    TDataSet* takeDataSet();
    std::unique_ptr<TDataSet> own_;
    bool quiet_ = false;
};

// The value of an expression over the record of the type with that key, as
// text: "" when the type is not registered, the read fails or the number of
// rows does not fit (with singleOnly exactly one row, else more than one).
QString SelectFieldOf(const QString& expression, int objectType, const QVariant& id,
                      bool singleOnly = true);

} // namespace qx
