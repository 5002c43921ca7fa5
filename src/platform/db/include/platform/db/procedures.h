// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace qx::db {

class Connection;

// The program's stored procedures, written in C++ and called by name
// ("exec rv_max 12"). Names compare case-insensitively; a trailing ";1"
// (procedure group number) is ignored.
using Procedure = std::function<Result(Connection&, const QVariantList& args)>;

class ProcedureRegistry {
public:
    static ProcedureRegistry& instance();
    void add(const QString& name, Procedure procedure);   // replaces a previous one
    const Procedure* find(const QString& name) const;     // nullptr when unknown
    QStringList names() const;
private:
    ProcedureRegistry() = default;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// Scalar functions used inside SQL texts (RV_BeginOfMonth, RV_GetBit ...),
// under the same name on both engines: registered on each SQLite handle, and
// created in PostgreSQL from postgresDdl by the schema upgrade.
struct ScalarFunction {
    QString name;
    int argumentCount = 0;
    std::function<QVariant(const QVariantList&)> evaluate;   // SQLite
    QString postgresDdl;                                       // CREATE OR REPLACE FUNCTION ...
};

class FunctionRegistry {
public:
    static FunctionRegistry& instance();
    void add(ScalarFunction function);
    const std::vector<ScalarFunction>& all() const;
private:
    FunctionRegistry() = default;
    std::vector<ScalarFunction> functions_;
};

} // namespace qx::db
