// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

// The dataset of a list window: the SQL parts the program writes for the list
// and the text they compose to. It holds no rows; BrowseModel reads them.
//
// GetSQL composes in exactly one way:
//
//   SqlSource [SqlMainJoin] [SqlJoin]
//   [where (SqlMainFilter) and (SqlFilter)]     -- the non-empty ones, each in brackets
//   [order by SqlOrder]                         -- GetSQL(true) only
//
// GetSQL(false) is the list's base without the window's narrowing:
// SqlSource [SqlMainJoin] [where (SqlMainFilter)].
//
// - SqlSource: the head of the select, "select <columns> from <table> <alias>".
// - SqlMainJoin, SqlJoin: whole join clauses ("left join ... on ..."); the
//   main join belongs to the list, SqlJoin to the window's filter (the tree's
//   joins).
// - SqlMainFilter, SqlFilter: conditions without "where" or a leading "and".
// - SqlMainID: the key column as the list's SQL writes it ("k.ID"); it is not
//   a condition. Marked-records conditions are built on it ("k.ID in (...)"),
//   and the model finds the key among the result columns by its last name
//   ("ID"). Empty: the key is the column "ID", or the first column.
// - PageColumns: result columns the source gives as placeholders because
//   they cost a pass over other tables for every row (see TPageColumns).
// - SqlOrder: comma-separated terms, each a result column (optionally
//   qualified: "k.NAZWA") with an optional asc/desc. The model pages by these
//   columns and the key, so each term must name a column of the result.
//
// Every part is SQL the program writes. A value a user typed never goes into
// a part: the part names a parameter (":kontrahent") and the value goes into
// Parameters, which every statement of the list binds. Only named parameters;
// names beginning with "qx_" belong to the model. The window's filter
// (SqlFilter, SqlJoin) is set with UstawFiltr together with the values it
// names, which go into Parameters in place of those of the filter before.
namespace qx {

class TConnection;

struct TSqlParts {
    QString SqlSource;
    QString SqlMainJoin;
    QString SqlJoin;
    QString SqlMainFilter;
    QString SqlMainID;
    QString SqlFilter;
    QString SqlOrder;
};

// Columns a list computes only for the rows it reads: its source gives them
// as placeholders and Fill sets them, a page's rows at a time in a statement
// of its own (rows left empty, the holes of a page, stay as they are). A
// list ordered by one of them reads FullSource in place of SqlSource, which
// computes them in the statement for every row.
struct TPageColumns {
    QStringList Columns;
    QString FullSource;
    std::function<void(TConnection& connection, const QStringList& columns, std::vector<QVariantList>& rows)> Fill;
    bool Names(const QString& column) const { return Columns.contains(column, Qt::CaseInsensitive); }
};

class TQXADODataSet : public TSqlParts {
public:
    // The connection the list reads on; nullptr: the data module's
    // BrowseConnection (routed into an open edit transaction by the layer).
    TConnection* Connection = nullptr;
    // Values of the parameters the parts name (without the colon).
    QVariantMap Parameters;
    TPageColumns PageColumns;
    // Result columns an index of the list serves as its order, then the key
    // (IndexedColumns as they are, CaseBlindColumns, texts, by their
    // case-blind key grid::CaseBlindKey, which the list then orders by):
    // ordered by one, the list reads its pages by keyset at once, with no
    // scan of the whole order first, and the locator seeks the typed text.
    QStringList IndexedColumns;
    QStringList CaseBlindColumns;

    QString GetSQL(bool withFilterAndOrder = true) const;
    // The full text without its order: what the model wraps and orders itself.
    // fullSource: with PageColumns.FullSource as the source.
    QString SelectWithoutOrder(bool fullSource = false) const;
    qx::db::Params Params() const { return qx::db::Params(Parameters); }

    // SqlFilter and SqlJoin with the values they name. A name that is the
    // window's own parameter is a fault of the program: std::logic_error.
    void UstawFiltr(const QString& filter, const QString& join, const QVariantMap& values);

    // The connection of the list (Connection or DataM->BrowseConnection);
    // throws std::logic_error when there is neither.
    TConnection& ReadingConnection() const;

    // Takes over each non-empty part of `next` and empties it there.
    void TakeOver(TSqlParts& next);

private:
    QStringList filterNames_;   // the Parameters the filter set
};

namespace grid {

// The case-blind key of a text as lists order and seek it, and as the
// indexes that serve them hold it, never NULL (a missing text is ''):
// SQLite's lower() and NOCASE fold ASCII alone, so there it is RV_Lower
// (Unicode lower case, registered by RegisterCaseBlindKey); PostgreSQL's
// lower() in byte order ("C"), which the locator's half-open ranges compare
// by.
QString CaseBlindKey(bool sqlite, const QString& expression);
// RV_Lower among the program's SQLite functions; an index on it needs it on
// every connection that writes the table.
void RegisterCaseBlindKey();

} // namespace grid

// The parts a caller may fill before it creates a list window; the next list
// window's constructor takes them over (TakeOver).
extern TSqlParts SqlNastepnejListy;

} // namespace qx
