// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

// The dispatcher learns, by object type number, how to make the edit form and
// the list window of each type without a central switch. Every subsystem
// library exposes
//     void registerObjectTypes(qx::ObjectTypeRegistry& registry);
// in its own namespace, and main() calls them in subsystem order. The
// factories are opaque here: the window library that fills them returns its
// form (a widget) as the QObject it is, owned by the given owner.
namespace qx {

class TCommand;

class ObjectTypeRegistry {
public:
    using EditFormFactory = std::function<QObject*(QObject* owner)>;
    using ListWindowFactory = std::function<QObject*(QObject* owner)>;
    // A type whose edit form runs on a path of its own (which form, what
    // happens before and after): called by OtworzFormatkeObiektu instead of
    // the general path, with its arguments, and returns what it returns.
    using EditRunner = std::function<QString(QObject* owner, int type, int mode, TCommand* command,
                                             bool prepare, int& carried, int& navigation)>;

    // The program's registry, filled by main() before the first window.
    static ObjectTypeRegistry& instance();

    // A later registration of the same type replaces the earlier one.
    void registerEditForm(int type, EditFormFactory factory);
    void registerListWindow(int type, ListWindowFactory factory);
    void registerEditRunner(int type, EditRunner runner);

    // nullptr when the type has none.
    const EditFormFactory* editForm(int type) const;
    const ListWindowFactory* listWindow(int type) const;
    const EditRunner* editRunner(int type) const;

    QList<int> editFormTypes() const;
    QList<int> listWindowTypes() const;
    QList<int> editRunnerTypes() const;

    // Forms, list windows and runners.
    void clear();

private:
    std::map<int, EditFormFactory> editForms_;
    std::map<int, ListWindowFactory> listWindows_;
    std::map<int, EditRunner> editRunners_;
};

} // namespace qx
