// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/browse_model.h"
#include <QChar>
#include <QString>
#include <QVariantList>
#include <vector>

namespace qx {

class TQXDBGrid;

// The export's lines of many rows (TQXDBGrid::ExportValues, one row at a
// time): the grid's visible columns in their order, their kinds and the
// "CSV..." separators of OpcjeIni are taken once, when made, and each row's
// cells are written straight onto the end of the caller's text.
class ExportLines {
public:
    // format 0 CSV, 1 XML.
    ExportLines(const TQXDBGrid& grid, int format);
    // A row read by the list's columns: its line, without the line's end.
    // XML: a value holding a character XML does not allow throws EMessOut
    // naming the column and the row's number (when given).
    void Append(QString& out, const QVariantList& values, qint64 row = 0) const;
    template <class ValueOf>
    void AppendOf(QString& out, const ValueOf& valueOf, qint64 row = 0) const;

    QChar ListSeparator() const { return list_; }

private:
    struct Column {
        int logical;
        BrowseModel::Kind kind;
        bool hasKind;
        QString name;      // XML: the caption as shown
        QString caption;   // XML: escaped already
    };
    int format_;
    QChar list_, decimal_, date_;
    std::vector<Column> columns_;
};

} // namespace qx
