// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/procedures.h"
#include <map>
#include <mutex>

namespace qx::db {

struct ProcedureRegistry::Impl {
    mutable std::mutex mutex;
    std::map<QString, Procedure> procedures;   // by lower-case name; nodes never move
};

ProcedureRegistry& ProcedureRegistry::instance()
{
    static ProcedureRegistry registry = [] {
        ProcedureRegistry r;
        r.impl_ = std::make_shared<Impl>();
        return r;
    }();
    return registry;
}

namespace {
QString procedureKey(const QString& name)
{
    QString key = name.trimmed().toLower();
    const qsizetype group = key.indexOf(u';');
    if (group >= 0)
        key.truncate(group);
    return key;
}
} // namespace

void ProcedureRegistry::add(const QString& name, Procedure procedure)
{
    std::lock_guard lock(impl_->mutex);
    impl_->procedures[procedureKey(name)] = std::move(procedure);
}

const Procedure* ProcedureRegistry::find(const QString& name) const
{
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->procedures.find(procedureKey(name));
    return it == impl_->procedures.end() ? nullptr : &it->second;
}

QStringList ProcedureRegistry::names() const
{
    std::lock_guard lock(impl_->mutex);
    QStringList out;
    for (const auto& entry : impl_->procedures)
        out << entry.first;
    return out;
}

FunctionRegistry& FunctionRegistry::instance()
{
    static FunctionRegistry registry;
    return registry;
}

void FunctionRegistry::add(ScalarFunction function)
{
    for (auto& f : functions_) {
        if (f.name.compare(function.name, Qt::CaseInsensitive) == 0
            && f.argumentCount == function.argumentCount) {
            f = std::move(function);
            ++generation_;
            return;
        }
    }
    functions_.push_back(std::move(function));
    ++generation_;
}

const std::vector<ScalarFunction>& FunctionRegistry::all() const
{
    return functions_;
}

int FunctionRegistry::generation() const
{
    return generation_;
}

const ScalarFunction* FunctionRegistry::find(const QString& name) const
{
    for (const auto& f : functions_)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace qx::db
