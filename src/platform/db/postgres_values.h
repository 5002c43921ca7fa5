// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: values between Qt and libpq's text format.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace qx::db::detail::pg {

// Type OIDs of the server's catalog (pg_type) that the layer sends or reads.
constexpr Oid kUnknown = 0;   // left to the server, as an untyped literal would be
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kRegproc = 24, kInt4 = 23, kText = 25,
              kOidType = 26, kXid = 28, kCid = 29, kFloat4 = 700, kFloat8 = 701, kAbstime = 702,
              kReltime = 703, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184,
              kTimetz = 1266, kNumeric = 1700;

struct Column {
    QString name;
    QMetaType::Type type;
};

std::vector<Column> columnsOf(const PGresult* r);

// One value of a text-format result as a Qt value: a NULL is a null of the
// column's type, a positive BIGINT a qulonglong (as the Qt driver gave them).
QVariant valueOf(const PGresult* r, int row, int column, QMetaType::Type type);

// The values of one statement as libpq takes them. Each value is typed as
// its literal in the text used to be: integers int4 (int8 beyond), other
// numbers numeric, booleans and moments typed, texts and dates untyped so
// that the server reads them as the column or operator needs.
class BoundValues {
public:
    explicit BoundValues(const QVariantList& values);

    int count() const { return int(data_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const { return pointers_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }
    bool isNull(int i) const { return pointers_[size_t(i)] == nullptr; }
    const std::vector<Oid>& typeList() const { return types_; }

    // Untyped values typed as text, for a statement where the server could
    // not tell their type ("? IS NULL"): what an untyped literal became.
    bool typeUnknownAsText();
    // Whether a value is left to the server to type (a text, a date, a NULL).
    bool hasUnknownType() const;

private:
    void bind(size_t i, const QVariant& v);
    // int4 where the number fits, as the server types an integer literal.
    static Oid integerType(const QByteArray& digits);

    std::vector<QByteArray> data_;
    std::vector<Oid> types_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

} // namespace qx::db::detail::pg
