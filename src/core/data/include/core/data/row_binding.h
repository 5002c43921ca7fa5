// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/command.h"
#include "core/data/dataset.h"
#include <QDate>
#include <QDateTime>
#include <memory>
#include <variant>
#include <vector>

// Row binding: one format letter per column (column i goes with letter i),
// each known letter takes the next variable (by address):
//   A, S  QString        trimmed text            NULL: ""
//   B     bool                                   NULL: false
//   C, T  TextControl    the control's text      NULL: ""
//   D     QDate/QDateTime                        NULL: 1900-01-01
//   F     double                                 NULL: 0.0
//   I     int/qint64                             NULL: 0
//   N     int (three states) 1 true, 0 false     NULL: -1
//   V     NumericControl the control's value     NULL: 0
// any other character skips its column and takes no variable. Upper and
// lower case mean the same. A variable of the wrong kind for its letter, or
// too few variables, is a programming fault: std::invalid_argument.
namespace qx {

// What a text control of a window (label, edit) offers the binding.
class TextControl {
public:
    virtual ~TextControl() = default;
    virtual void setText(const QString& text) = 0;
};

// What a numeric edit offers the binding.
class NumericControl {
public:
    virtual ~NumericControl() = default;
    virtual void setValue(double value) = 0;
};

using BindTarget = std::variant<QString*, bool*, int*, qint64*, double*, QDate*, QDateTime*,
                                TextControl*, NumericControl*>;

void BindRow(const std::vector<BindTarget>& variables, const QString& format,
             const TDataSet& dataSet);

template <class... T>
void BindRow(const TDataSet& dataSet, const QString& format, T*... variables)
{
    BindRow(std::vector<BindTarget>{BindTarget(variables)...}, format, dataSet);
}

namespace detail {
std::unique_ptr<TDataSet> openForBinding(TCommand* command, const QString& sql,
                                         const qx::db::Params& params, bool forEdit);
bool fetchNext(std::unique_ptr<TDataSet>& dataSet, const QString& format,
               const std::vector<BindTarget>& variables);
} // namespace detail

// Opens the text on the command's connection (EC's when none) and binds the
// first row. No row: nullptr, the variables keep their values. Otherwise the
// open dataset: walk on with FetchNext until it returns false, or drop it.
// Database errors reach the caller.
template <class... T>
std::unique_ptr<TDataSet> SelectInto(TCommand* command, const QString& sql,
                                     const qx::db::Params& params, const QString& format,
                                     T*... variables)
{
    auto ds = detail::openForBinding(command, sql, params, false);
    if (ds)
        BindRow(std::vector<BindTarget>{BindTarget(variables)...}, format, *ds);
    return ds;
}

template <class... T>
std::unique_ptr<TDataSet> SelectInto(TCommand* command, const QString& sql, const QString& format,
                                     T*... variables)
{
    return SelectInto(command, sql, qx::db::Params{}, format, variables...);
}

// As SelectInto, under the hourglass, on EditCommand's connection when no
// command is given.
template <class... T>
std::unique_ptr<TDataSet> SelectIntoEdit(TCommand* command, const QString& sql,
                                         const QString& format, T*... variables)
{
    auto ds = detail::openForBinding(command, sql, {}, true);
    if (ds)
        BindRow(std::vector<BindTarget>{BindTarget(variables)...}, format, *ds);
    return ds;
}

// Moves to the next row and binds it. At the end the dataset is freed, the
// caller's pointer becomes null and the answer is false (the variables keep
// the last row's values).
template <class... T>
bool FetchNext(std::unique_ptr<TDataSet>& dataSet, const QString& format, T*... variables)
{
    return detail::fetchNext(dataSet, format, std::vector<BindTarget>{BindTarget(variables)...});
}

} // namespace qx
