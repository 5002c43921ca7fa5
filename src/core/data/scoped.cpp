// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/scoped.h"
#include "core/data/data_module.h"
#include <stdexcept>

namespace qx {

// Scoped helpers that make a change in the constructor and undo it in the destructor: a command
// borrowed or created for one block, a timeout put on a command or dataset and on its connection,
// and a pair of cursor callbacks. The command helper keeps the address of the caller's variable,
// and the timeout guard a plain pointer to its target, so both must outlive the helper.
TQuickCommand::TQuickCommand(TCommand*& variable, int priv) : variable_(&variable)
{
    // Only priv 0 reuses a command already in the variable; priv 1 always creates one on slot 1,
    // other values on slot 0.
    if (variable && priv == 0) {
        Command = variable;
        return;
    }
    if (!DataM)
        throw std::logic_error("the data module does not exist");
    own_ = DataM->CreateCommand(priv == 1 ? 1 : 0);
    Command = own_.get();
    Owned = true;
    variable = Command;
}

TQuickCommand::~TQuickCommand()
{
    if (!Owned)
        return;
    // The caller's variable must not outlive the command it points to.
    if (*variable_ == own_.get())
        *variable_ = nullptr;
    // Moved out first so that the connection is still alive while the command that may point to it
    // is destroyed.
    auto connection = std::move(own_->OwnedConnection);
    own_.reset();
    connection.reset();
}

TADOTimeout::TADOTimeout(TCommand* command, int seconds)
{
    if (!command)
        return;
    Target = command;
    Kind = 1;
    SavedTimeout = command->CommandTimeout;
    command->CommandTimeout = seconds;
    if (command->Connection)
        command->Connection->CommandTimeout = seconds;
}

TADOTimeout::TADOTimeout(TDataSet* dataSet, int seconds)
{
    if (!dataSet)
        return;
    Target = dataSet;
    Kind = 2;
    SavedTimeout = dataSet->CommandTimeout;
    dataSet->CommandTimeout = seconds;
    if (dataSet->Connection)
        dataSet->Connection->CommandTimeout = seconds;
}

TADOTimeout::~TADOTimeout()
{
    // Kind tells which type Target was stored as, and so which cast is valid.
    if (Kind == 1) {
        auto* command = static_cast<TCommand*>(Target);
        command->CommandTimeout = SavedTimeout;
        if (command->Connection)
            command->Connection->CommandTimeout = SavedTimeout;
    } else if (Kind == 2) {
        auto* dataSet = static_cast<TDataSet*>(Target);
        dataSet->CommandTimeout = SavedTimeout;
        if (dataSet->Connection)
            dataSet->Connection->CommandTimeout = SavedTimeout;
    }
}

namespace {
TWaitCursor::Hooks& hooks()
{
    static TWaitCursor::Hooks h;
    return h;
}
} // namespace

void TWaitCursor::SetHooks(Hooks h)
{
    hooks() = std::move(h);
}

TWaitCursor::TWaitCursor()
{
    if (hooks().show)
        hooks().show();
}

TWaitCursor::~TWaitCursor()
{
    if (hooks().restore)
        hooks().restore();
}

} // namespace qx
