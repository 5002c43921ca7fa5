// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/query.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/session/object_registry.h"
#include <stdexcept>

namespace qx {

namespace {
TDataM& dataModule()
{
    if (!DataM)
        throw std::logic_error("the data module does not exist");
    return *DataM;
}
} // namespace

// DRes while it is free, else a dataset of our own (an enclosing Tex holds it).
TDataSet* Tex::takeDataSet()
{
    TDataM& dm = dataModule();
    if (!dm.DRes.Active()) {
        OwnsDataSet = false;
        return &dm.DRes;
    }
    own_ = std::make_unique<TDataSet>();
    OwnsDataSet = true;
    return own_.get();
}

Tex::Tex(TDataSet* dataSet, TCommand* command, bool owns)
{
    TWaitCursor wait;
    DataSet = dataSet;
    OwnsDataSet = owns;
    if (owns)
        own_.reset(dataSet);
    if (command)
        DataSet->Attach(command->Execute());
}

Tex::Tex()
{
    TWaitCursor wait;
    DataSet = takeDataSet();
    DataSet->Attach(dataModule().EC.Execute());
}

Tex::Tex(TCommand& command, const QString& sql)
{
    TWaitCursor wait;
    DataSet = takeDataSet();
    if (!command.Connection)
        throw qx::db::DbError(qx::db::ErrorKind::ConnectionFailed,
                              QStringLiteral("Polecenie nie ma połączenia z bazą danych."));
    DataSet->Attach(command.Connection->Execute(sql));
}

Tex::Tex(TConnection& connection, const QString& sql, int timeout)
{
    TWaitCursor wait;
    own_ = std::make_unique<TDataSet>();
    OwnsDataSet = true;
    DataSet = own_.get();
    if (timeout != -1)
        DataSet->CommandTimeout = timeout;
    DataSet->Connection = &connection;
    DataSet->CommandText = sql;
    DataSet->Open();
}

Tex::Tex(TCommand& command)
{
    TWaitCursor wait;
    DataSet = takeDataSet();
    DataSet->Attach(command.Execute());
}

Tex::Tex(const QString& sql, int timeout) : Tex(sql, qx::db::Params(), timeout) {}

Tex::Tex(const QString& sql, const qx::db::Params& params, int timeout) : quiet_(true)
{
    TWaitCursor wait;
    try {
        const qx::db::StatementsMayFail mayFail;
        DataSet = takeDataSet();
        if (timeout != -1) {
            SavedTimeout = DataSet->CommandTimeout;
            DataSet->CommandTimeout = timeout;
        }
        DataSet->Connection = dataModule().EC.Connection;
        DataSet->CommandText = sql;
        DataSet->Parameters = params;
        DataSet->Open();
    } catch (...) {
        // A failed read is an empty result; nothing is shown.
        if (DataSet)
            DataSet->Close();
    }
}

Tex::~Tex()
{
    TWaitCursor wait;
    if (!DataSet)
        return;
    DataSet->Close();
    if (!OwnsDataSet && SavedTimeout >= 0)
        DataSet->CommandTimeout = SavedTimeout;
}

bool Tex::Eof() const
{
    return !DataSet || DataSet->Eof();
}

void Tex::Next()
{
    if (!quiet_) {
        DataSet->Next();
        return;
    }
    try {
        DataSet->Next();
    } catch (...) {
        DataSet->Close();   // a lost connection ends the quiet read
    }
}

TField Tex::Field(int index) const
{
    return DataSet ? DataSet->Field(index) : TField();
}

TField Tex::FieldByName(const QString& name) const
{
    return DataSet ? DataSet->FieldByName(name) : TField();
}

std::optional<QStringList> Tex::ColumnToList()
{
    if (Eof())
        return std::nullopt;
    QStringList list;
    while (!Eof()) {
        list.append(Field(0).AsString());
        Next();
    }
    return list;
}

QString SelectFieldOf(const QString& expression, int objectType, const QVariant& id,
                      bool singleOnly)
{
    const bInfo* info = ZnajdzBInfo(objectType, false);
    if (!info || !DataM)
        return {};
    TCommand command(DataM->EC.Connection, DataM->EC.CommandTimeout);
    command.CommandText = QStringLiteral("select ") + expression + QStringLiteral(" as Pola from ")
                        + info->Tabela + QStringLiteral(" where ") + info->KolumnaID
                        + QStringLiteral(" = :id");
    command.AddParameter(QStringLiteral("id"), id);
    try {
        const qx::db::StatementsMayFail mayFail;
        Tex q(command);
        if (q.Eof())
            return {};
        const QString value = q.FieldByName(QStringLiteral("Pola")).AsString();
        q.Next();
        const bool single = q.Eof();
        return single == singleOnly ? value : QString();
    } catch (const std::exception&) {
        return {};   // a failed read gives an empty text, like the quiet reader
    }
}

} // namespace qx
