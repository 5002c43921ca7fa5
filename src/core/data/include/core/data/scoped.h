// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/command.h"
#include "core/data/dataset.h"
#include <functional>
#include <memory>
#include <type_traits>

// Scoped helpers: the constructor changes something for the life of a block,
// the destructor puts it back.
namespace qx {

// A command for a block: the caller's command when it holds one and priv is
// 0; otherwise a new command on a connection of its own (the sibling's
// connection string when priv is 1, the session's otherwise), stored into
// the caller's variable and freed, with its connection, at the end of the
// block (the variable is then set back to null).
class TQuickCommand {
public:
    TQuickCommand(TCommand*& variable, int priv = 0);
    ~TQuickCommand();
    TQuickCommand(const TQuickCommand&) = delete;
    TQuickCommand& operator=(const TQuickCommand&) = delete;

    TCommand* Command = nullptr;
    bool Owned = false;

private:
    TCommand** variable_;
    std::unique_ptr<TCommand> own_;
};

// Sets the timeout of a command or dataset and of its connection for a
// block. On anything else it changes and restores nothing (Kind 0).
class TADOTimeout {
public:
    TADOTimeout(TCommand* command, int seconds);
    TADOTimeout(TDataSet* dataSet, int seconds);
    template <class T>
        requires(!std::is_base_of_v<TCommand, T> && !std::is_base_of_v<TDataSet, T>)
    TADOTimeout(T*, int)
    {
    }
    ~TADOTimeout();
    TADOTimeout(const TADOTimeout&) = delete;
    TADOTimeout& operator=(const TADOTimeout&) = delete;

    void* Target = nullptr;
    int SavedTimeout = 0;
    int Kind = 0;   // 1 command, 2 dataset, 0 neither
};

// The hourglass for a block. The window library installs the hooks (show
// the busy cursor, put the previous one back); without them it does nothing.
// Nested objects restore what the outer ones set.
class TWaitCursor {
public:
    struct Hooks {
        std::function<void()> show;
        std::function<void()> restore;
    };
    static void SetHooks(Hooks hooks);

    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace qx
