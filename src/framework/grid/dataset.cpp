// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/dataset.h"
#include "core/data/data_module.h"
#include <stdexcept>

namespace qx {

TSqlParts SqlNastepnejListy;

namespace {

void append(QString& text, const QString& part)
{
    const QString p = part.trimmed();
    if (p.isEmpty())
        return;
    if (!text.isEmpty())
        text += u' ';
    text += p;
}

QString compose(const TSqlParts& parts, bool full, bool withOrder, const QString* source = nullptr)
{
    QString sql;
    append(sql, source ? *source : parts.SqlSource);
    append(sql, parts.SqlMainJoin);
    if (full)
        append(sql, parts.SqlJoin);
    QStringList conditions;
    for (const QString* c : {&parts.SqlMainFilter, full ? &parts.SqlFilter : nullptr}) {
        if (c && !c->trimmed().isEmpty())
            conditions << u'(' + c->trimmed() + u')';
    }
    if (!conditions.isEmpty())
        append(sql, QStringLiteral("where ") + conditions.join(QStringLiteral(" and ")));
    if (full && withOrder && !parts.SqlOrder.trimmed().isEmpty())
        append(sql, QStringLiteral("order by ") + parts.SqlOrder.trimmed());
    return sql;
}

void take(QString& target, QString& source)
{
    if (!source.isEmpty()) {
        target = source;
        source.clear();
    }
}

} // namespace

QString TQXADODataSet::GetSQL(bool withFilterAndOrder) const
{
    return compose(*this, withFilterAndOrder, true);
}

QString TQXADODataSet::SelectWithoutOrder(bool fullSource) const
{
    return compose(*this, true, false, fullSource ? &PageColumns.FullSource : nullptr);
}

TConnection& TQXADODataSet::ReadingConnection() const
{
    if (Connection)
        return *Connection;
    if (DataM)
        return DataM->BrowseConnection;
    throw std::logic_error("TQXADODataSet: no connection and no data module");
}

void TQXADODataSet::UstawFiltr(const QString& filter, const QString& join, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (Parameters.contains(it.key()) && !filterNames_.contains(it.key()))
            throw std::logic_error("TQXADODataSet: the filter names the window's parameter "
                                   + it.key().toStdString());
    for (const QString& name : std::as_const(filterNames_))
        Parameters.remove(name);
    filterNames_ = values.keys();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        Parameters.insert(it.key(), it.value());
    SqlFilter = filter;
    SqlJoin = join;
}

void TQXADODataSet::TakeOver(TSqlParts& next)
{
    take(SqlSource, next.SqlSource);
    take(SqlMainJoin, next.SqlMainJoin);
    take(SqlJoin, next.SqlJoin);
    take(SqlMainFilter, next.SqlMainFilter);
    take(SqlMainID, next.SqlMainID);
    take(SqlFilter, next.SqlFilter);
    take(SqlOrder, next.SqlOrder);
}

} // namespace qx
