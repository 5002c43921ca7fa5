// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/dataset.h"
#include "platform/db/error.h"

namespace qx {

bool TField::IsDate() const
{
    const int id = value_.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

QString TField::AsString() const
{
    if (value_.isNull())
        return {};
    switch (value_.metaType().id()) {
    case QMetaType::QDate:
        return value_.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value_.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return value_.toString();
    }
}

int TField::AsInteger() const
{
    return value_.isNull() ? 0 : value_.toInt();
}

qint64 TField::AsLargeInt() const
{
    return value_.isNull() ? 0 : value_.toLongLong();
}

double TField::AsFloat() const
{
    return value_.isNull() ? 0.0 : value_.toDouble();
}

bool TField::AsBoolean() const
{
    if (value_.isNull())
        return false;
    if (value_.metaType().id() == QMetaType::QString) {
        const QString t = value_.toString().trimmed();
        bool isNumber = false;
        const double d = t.toDouble(&isNumber);
        if (isNumber)
            return d != 0.0;
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0;
    }
    return value_.toBool();
}

namespace {

// A text of a date alone ("2024-02-29", "20240229"); invalid for any other.
QDate dataZTekstu(const QString& t)
{
    if (t.size() == 10)
        return QDate::fromString(t, Qt::ISODate);
    if (t.size() == 8)
        return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return {};
}

} // namespace

QDateTime TField::AsDateTime() const
{
    if (value_.isNull())
        return {};
    switch (value_.metaType().id()) {
    case QMetaType::QDate:
        return value_.toDate().startOfDay();
    case QMetaType::QDateTime:
        return value_.toDateTime();
    default:
        break;
    }
    const QString t = value_.toString().trimmed();
    if (t.size() == 10 || t.size() == 8) {
        const QDate d = dataZTekstu(t);
        return d.isValid() ? d.startOfDay() : QDateTime();
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm"}) {
        if (dt.isValid())
            break;
        dt = QDateTime::fromString(t, QString::fromLatin1(format));
    }
    return dt;
}

// A date goes without a local date-time: making one looks the time zone up
// (the zone file's status read on every call), a cost in every exported row.
QDate TField::AsDate() const
{
    if (value_.isNull())
        return {};
    switch (value_.metaType().id()) {
    case QMetaType::QDate:
        return value_.toDate();
    case QMetaType::QDateTime:
        return value_.toDateTime().date();
    default:
        break;
    }
    const QString t = value_.toString().trimmed();
    if (t.size() == 10 || t.size() == 8)
        return dataZTekstu(t);
    return AsDateTime().date();
}

TDataSet::~TDataSet() = default;

void TDataSet::Open()
{
    Close();
    if (!Connection)
        throw qx::db::DbError(qx::db::ErrorKind::ConnectionFailed,
                              QStringLiteral("Zbiór danych nie ma połączenia z bazą danych."));
    result_ = Connection->Execute(CommandText, Parameters, CommandTimeout);
    active_ = true;
    rerunnable_ = true;
}

void TDataSet::Attach(qx::db::Result result)
{
    Close();
    result_ = std::move(result);
    active_ = true;
}

void TDataSet::Close()
{
    result_ = qx::db::Result();
    active_ = false;
    moved_ = false;
    rerunnable_ = false;
}

void TDataSet::Next()
{
    if (!active_)
        return;
    result_.next();
    moved_ = true;
}

void TDataSet::First()
{
    if (!active_ || !moved_)
        return;
    if (!rerunnable_)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Zbioru danych nie można przewinąć na początek."));
    Open();
}

TField TDataSet::FieldByName(const QString& name) const
{
    const int index = result_.indexOf(name);
    if (index < 0)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Brak pola ") + name);
    return TField(result_.value(index));
}

} // namespace qx
