// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "platform/db/error.h"

namespace qx {

namespace {
QString bareName(const QString& name)
{
    return name.startsWith(u':') ? name.mid(1) : name;
}
} // namespace

TCommand::TCommand(TConnection* connection, int commandTimeout)
    : Connection(connection), CommandTimeout(commandTimeout)
{
}

TCommand::~TCommand() = default;

TParameter& TCommand::AddParameter(const QString& name, const QVariant& value,
                                   QMetaType::Type dataType, TParameterDirection direction)
{
    Parameters.push_back({bareName(name), dataType, value, direction});
    return Parameters.back();
}

TParameter* TCommand::FindParam(const QString& name)
{
    const QString bare = bareName(name);
    for (TParameter& p : Parameters)
        if (p.Name.compare(bare, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

TParameter& TCommand::ParamByName(const QString& name)
{
    if (TParameter* p = FindParam(name))
        return *p;
    throw qx::db::DbError(qx::db::ErrorKind::Other,
                          QStringLiteral("Brak parametru ") + bareName(name));
}

qx::db::Params TCommand::BoundParams() const
{
    qx::db::Params params;
    for (const TParameter& p : Parameters) {
        if (p.Name.isEmpty()) {
            params.positional.append(p.Value);
            continue;
        }
        if (params.named.contains(p.Name))
            continue;   // the first of a name is the one bound
        QVariant value = p.Value;
        if (value.isNull() && p.DataType != QMetaType::UnknownType)
            value = QVariant(QMetaType(p.DataType));
        params.named.insert(p.Name, value);
    }
    return params;
}

qx::db::Result TCommand::Execute()
{
    if (!Connection)
        throw qx::db::DbError(qx::db::ErrorKind::ConnectionFailed,
                              QStringLiteral("Polecenie nie ma połączenia z bazą danych."));
    return Connection->Execute(CommandText, BoundParams(), CommandTimeout);
}

} // namespace qx
