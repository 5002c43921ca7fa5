// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/dataset.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

// The order of a list as terms over result columns, ended by the key, and the
// conditions "strictly after / before this row" in that order, so pages are
// read by keyset (no OFFSET) and a row's number is a COUNT of the rows before
// it. NULLs stand where the engine puts them by itself (SQLite: below every
// value, PostgreSQL: above), so the engine's indexes serve the order; the key
// is ascending and never NULL, so the order is total.
namespace qx::grid {

struct SortTerm {
    int column = 0;
    bool descending = false;
    bool caseBlind = false;   // ordered by the column's case-blind key (CaseBlindKey)
};

class OrderKeys {
public:
    OrderKeys() = default;
    // hintRange: the first term's bound is marked as the narrow one
    // (SQLite's likelihood), since SQLite starts an index's range at the
    // first bound written on a column and the list's own filter (a year's
    // start) stands before the row's bound in the statement.
    OrderKeys(QList<SortTerm> terms, int keyColumn, bool nullsLow, bool hintRange = false);

    // The term's expression: the column, or its case-blind key.
    QString expression(const QStringList& quotedColumns, const SortTerm& term) const;
    // A value compared with the term, likewise.
    QString valueOf(const SortTerm& term, const QString& value) const;

    // The terms, the key last.
    const QList<SortTerm>& terms() const { return terms_; }
    int keyColumn() const { return key_; }

    // "qx_l."a" asc, qx_l."id" asc"; reversed: the exact opposite order.
    QString orderBy(const QStringList& quotedColumns, bool reversed = false) const;

    // The condition selecting the rows strictly after (before = false) or
    // before the row whose values are `row` (indexed by column); inclusive:
    // the row itself as well. Values go into params under fresh names
    // "qx_k<n>" (counter runs on).
    // firstNotNull: the caller bounds the rows elsewhere so that none with
    // a NULL first term can qualify (they stand beyond another bound); the
    // condition then leaves out "is null or", which keeps the index usable.
    QString beyond(const QStringList& quotedColumns, const QVariantList& row, bool before,
                   QVariantMap& params, int& counter, bool inclusive = false, bool firstNotNull = false) const;
    // The same for a row the statement reads itself: its values are the SQL
    // expressions `values` (indexed by column), none of them NULL.
    QString beyondExpressions(const QStringList& quotedColumns, const QStringList& values, bool before,
                              bool inclusive = false, bool firstNotNull = false) const;
    // Whether the rows strictly before (or after) the row begin, in that
    // direction, with those having a value in the first term and end with
    // its NULLs: the row has a value there and the NULLs lie that way.
    bool towardsNulls(const QVariantList& row, bool before) const
    {
        return terms_.size() > 1 && !terms_.first().caseBlind && !row.value(terms_.first().column).isNull() &&
               (terms_.first().descending == before) != nullsLow_;
    }
    // Whether NULLs of the first term stand at the list's top.
    bool nullsFirst() const { return terms_.first().descending != nullsLow_; }

private:
    // isNull(column) and value(column), the text standing for the value at
    // each of its uses.
    QString beyondWith(const QStringList& cols, bool before, bool inclusive, bool firstNotNull,
                       const std::function<bool(int)>& isNull, const std::function<QString(int)>& value) const;

    QList<SortTerm> terms_;
    int key_ = 0;
    bool sqlite_ = true;   // what CaseBlindKey writes
    bool nullsLow_ = true;
    bool hintRange_ = false;
};

// The last name of a column reference as the list's SQL writes it:
// "k.NAZWA" -> "NAZWA", "\"Nazwa\"" -> "Nazwa".
QString lastName(const QString& expression);

// "q."name"" with any double quote in the name doubled.
QString quotedColumn(const QString& name);

} // namespace qx::grid
