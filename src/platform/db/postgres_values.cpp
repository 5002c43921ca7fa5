// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgres_values.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qx::db::detail::pg {
namespace {

// The Qt type a column of the server's type comes back as.
QMetaType::Type columnType(Oid oid)
{
    switch (oid) {
    case kBool:
        return QMetaType::Bool;
    case kInt8:
        return QMetaType::LongLong;
    case kInt2:
    case kInt4:
    case kOidType:
    case kRegproc:
    case kXid:
    case kCid:
        return QMetaType::Int;
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType::Double;
    case kAbstime:
    case kReltime:
    case kDate:
        return QMetaType::QDate;
    case kTime:
    case kTimetz:
        return QMetaType::QTime;
    case kTimestamp:
    case kTimestamptz:
        return QMetaType::QDateTime;
    case kBytea:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

} // namespace

std::vector<Column> columnsOf(const PGresult* r)
{
    std::vector<Column> columns(size_t(PQnfields(r)));
    for (int i = 0; i < int(columns.size()); ++i)
        columns[size_t(i)] = {QString::fromUtf8(PQfname(r, i)), columnType(PQftype(r, i))};
    return columns;
}

// One value of a text-format result as a Qt value: a NULL is a null of the
// column's type, a positive BIGINT a qulonglong (as the Qt driver gave them).
QVariant valueOf(const PGresult* r, int row, int column, QMetaType::Type type)
{
    if (PQgetisnull(r, row, column))
        return QVariant(QMetaType(type));
    const char* text = PQgetvalue(r, row, column);
    const int length = PQgetlength(r, row, column);
    switch (type) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::Int:
        return int(std::strtol(text, nullptr, 10));
    case QMetaType::LongLong:
        if (text[0] == '-')
            return qlonglong(std::strtoll(text, nullptr, 10));
        return qulonglong(std::strtoull(text, nullptr, 10));
    case QMetaType::Double: {
        bool ok = false;
        const double d = QByteArray::fromRawData(text, length).toDouble(&ok);
        if (ok)
            return d;
        if (qstricmp(text, "NaN") == 0)
            return std::numeric_limits<double>::quiet_NaN();
        if (qstricmp(text, "Infinity") == 0)
            return std::numeric_limits<double>::infinity();
        if (qstricmp(text, "-Infinity") == 0)
            return -std::numeric_limits<double>::infinity();
        return QVariant();
    }
    case QMetaType::QDate:
        return QDate::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QDateTime:
        // A timestamp with a zone carries its offset; one without is local time.
        return QDateTime::fromString(QLatin1StringView(text, length), Qt::ISODate);
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
        QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return out;
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

BoundValues::BoundValues(const QVariantList& values)
{
    const size_t n = size_t(values.size());
    data_.resize(n);
    types_.resize(n, kUnknown);
    pointers_.resize(n, nullptr);
    lengths_.resize(n, 0);
    formats_.resize(n, 0);
    for (size_t i = 0; i < n; ++i)
        bind(i, values.at(qsizetype(i)));
}

bool BoundValues::typeUnknownAsText()
{
    bool changed = false;
    for (Oid& t : types_) {
        if (t == kUnknown) {
            t = kText;
            changed = true;
        }
    }
    return changed;
}

bool BoundValues::hasUnknownType() const
{
    return std::find(types_.begin(), types_.end(), kUnknown) != types_.end();
}

void BoundValues::bind(size_t i, const QVariant& v)
{
    if (v.isNull())
        return;
    QByteArray& d = data_[i];
    Oid& type = types_[i];
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        d = v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
        type = kBool;
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        d = v.toString().toLatin1();
        type = integerType(d);
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        if (std::isnan(x)) {
            d = QByteArrayLiteral("NaN");
        } else if (std::isinf(x)) {
            d = x > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
        } else {
            d = QByteArray::number(x, 'g', QLocale::FloatingPointShortest);
            type = d.contains('.') || d.contains('e') ? kNumeric : integerType(d);
        }
        break;
    }
    case QMetaType::QDate: {
        const QDate date = v.toDate();
        if (!date.isValid())
            return;
        d = date.toString(Qt::ISODate).toLatin1();
        break;
    }
    case QMetaType::QTime: {
        const QTime time = v.toTime();
        if (!time.isValid())
            return;
        d = time.toString(u"hh:mm:ss.zzz").toLatin1();
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = v.toDateTime();
        if (!moment.isValid())
            return;
        d = moment.toUTC().toString(u"yyyy-MM-ddThh:mm:ss.zzz").toLatin1() + 'Z';
        type = kTimestamptz;
        break;
    }
    case QMetaType::QByteArray:
        d = v.toByteArray();
        type = kBytea;
        formats_[i] = 1;   // the bytes as they are, no escaping at all
        break;
    default:
        d = v.toString().toUtf8();   // refuseNul saw to it that no NUL cuts it short
        break;
    }
    pointers_[i] = d.constData();   // never null: a null QByteArray's data is ""
    lengths_[i] = int(d.size());
}

Oid BoundValues::integerType(const QByteArray& digits)
{
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    if (!ok)
        return kNumeric;
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? kInt4 : kInt8;
}

} // namespace qx::db::detail::pg
