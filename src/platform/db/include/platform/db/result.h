// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace qx::db {

// A forward-only result: the rows of one statement. Either a live cursor over
// the engine (rows fetched as they are read, so a million rows cost no memory)
// or rows built in memory by a C++ procedure. Positioned on the first row
// after execution; eof() is true at once for an empty result or a statement
// that returns no rows.
class Result {
public:
    class Source;  // implementation detail of the layer
    Result();                                  // empty, eof
    explicit Result(std::unique_ptr<Source> source);
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    ~Result();

    // Rows made by hand (procedures, tests).
    static Result fromRows(QStringList columns, std::vector<QVariantList> rows);

    bool eof() const;
    void next();
    int columnCount() const;
    QString columnName(int index) const;
    int indexOf(const QString& name) const;          // case-insensitive, -1 when absent
    QVariant value(int index) const;                 // null QVariant past the end
    QVariant value(const QString& name) const;
    int rowsAffected() const;                        // for statements without rows; -1 unknown

private:
    std::unique_ptr<Source> source_;
};

} // namespace qx::db
