// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the login's database tests.
#include "core/login/login_service.h"
#include <QList>
#include <ostream>

#include "support/qt_printers.h"

namespace qx::test {

// Answers the first-start question from a script; runs out as "cancel".
class ScriptedAdministrator : public AdministratorPrompt {
public:
    QList<AdministratorCredentials> answers;
    QStringList reasons;   // what each question was asked with
    std::optional<AdministratorCredentials> askAdministrator(const QString& reason) override
    {
        reasons << reason;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};

} // namespace qx::test
