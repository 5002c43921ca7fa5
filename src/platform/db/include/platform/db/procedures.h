// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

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

// Functions are added at start-up, before databases are opened, from one
// thread (a later add() replaces a function of the same name and argument
// count). An SQLite database registers every function on its handle when it
// opens and again before a statement when generation() has changed since.
class FunctionRegistry {
public:
    static FunctionRegistry& instance();
    void add(ScalarFunction function);
    const std::vector<ScalarFunction>& all() const;
    const ScalarFunction* find(const QString& name) const;   // case-insensitive
    int generation() const;                                  // grows with every add()
private:
    FunctionRegistry() = default;
    std::vector<ScalarFunction> functions_;
    std::atomic<int> generation_{0};
};

// Registers those functions on an SQLite handle the layer did not open
// (the archive's own snapshot connection): an index on one of them cannot be
// copied or checked without it.
void RegisterFunctionsOn(sqlite3* handle);

} // namespace qx::db
