// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_registry.h"

namespace qx {

// Keeps three independent maps keyed by object type number, for edit forms, list windows and edit
// runners, in one instance built on first use. Registering moves a callable into its map, a lookup
// returns a pointer into that map, and the type lists come out ascending because std::map is
// ordered.
ObjectTypeRegistry& ObjectTypeRegistry::instance()
{
    static ObjectTypeRegistry registry;
    return registry;
}

void ObjectTypeRegistry::registerEditForm(int type, EditFormFactory factory)
{
    editForms_[type] = std::move(factory);
}

void ObjectTypeRegistry::registerListWindow(int type, ListWindowFactory factory)
{
    listWindows_[type] = std::move(factory);
}

void ObjectTypeRegistry::registerEditRunner(int type, EditRunner runner)
{
    editRunners_[type] = std::move(runner);
}

const ObjectTypeRegistry::EditRunner* ObjectTypeRegistry::editRunner(int type) const
{
    const auto it = editRunners_.find(type);
    // An empty std::function counts as none, so a non-null result can be called without another
    // test. Registering other types leaves the pointer valid; clear() invalidates it.
    return it == editRunners_.end() || !it->second ? nullptr : &it->second;
}

const ObjectTypeRegistry::EditFormFactory* ObjectTypeRegistry::editForm(int type) const
{
    const auto it = editForms_.find(type);
    return it == editForms_.end() || !it->second ? nullptr : &it->second;
}

const ObjectTypeRegistry::ListWindowFactory* ObjectTypeRegistry::listWindow(int type) const
{
    const auto it = listWindows_.find(type);
    return it == listWindows_.end() || !it->second ? nullptr : &it->second;
}

QList<int> ObjectTypeRegistry::editFormTypes() const
{
    QList<int> types;
    for (const auto& [type, factory] : editForms_)
        types.append(type);
    return types;
}

QList<int> ObjectTypeRegistry::listWindowTypes() const
{
    QList<int> types;
    for (const auto& [type, factory] : listWindows_)
        types.append(type);
    return types;
}

QList<int> ObjectTypeRegistry::editRunnerTypes() const
{
    QList<int> types;
    for (const auto& [type, runner] : editRunners_)
        if (runner)
            types.append(type);
    return types;
}

void ObjectTypeRegistry::clear()
{
    editForms_.clear();
    listWindows_.clear();
    editRunners_.clear();
}

} // namespace qx
