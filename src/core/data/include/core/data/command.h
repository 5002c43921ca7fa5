// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/connection.h"
#include <QMetaType>
#include <QVariant>
#include <deque>

// A command in the ADO manner: a connection, a text, named parameters and a
// timeout; Execute gives the forward-only result of the layer.
namespace qx {

enum class TParameterDirection { Input, Output, InputOutput, ReturnValue };

struct TParameter {
    QString Name;                                  // without the leading ':'
    QMetaType::Type DataType = QMetaType::UnknownType;
    QVariant Value;
    TParameterDirection Direction = TParameterDirection::Input;
};

class TCommand {
public:
    explicit TCommand(TConnection* connection = nullptr, int commandTimeout = 30);
    ~TCommand();
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    TConnection* Connection;
    QString CommandText;
    int CommandTimeout;
    // References stay valid while parameters are added.
    std::deque<TParameter> Parameters;

    // Appends a parameter, also when one of that name exists.
    TParameter& AddParameter(const QString& name, const QVariant& value = {},
                             QMetaType::Type dataType = QMetaType::UnknownType,
                             TParameterDirection direction = TParameterDirection::Input);
    // The first parameter of the name (':' optional), or nullptr.
    TParameter* FindParam(const QString& name);
    // As FindParam, but a missing name throws.
    TParameter& ParamByName(const QString& name);

    // The parameters as the layer binds them: the first of each name.
    qx::db::Params BoundParams() const;

    // Runs the text on the connection; errors (DbError) reach the caller.
    qx::db::Result Execute();

    // Set by TDataM::CreateCommand: the command's own connection, freed
    // after the command's use ends with it.
    std::unique_ptr<TConnection> OwnedConnection;
};

} // namespace qx
