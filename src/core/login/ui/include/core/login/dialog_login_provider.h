// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/login/known_databases.h"
#include "core/login/login_provider.h"

namespace qx {

// The program's login provider: LoginDialog, modal for the owner window.
class DialogLoginProvider : public LoginProvider {
public:
    explicit DialogLoginProvider(QString knownDatabasesFile = KnownDatabases::defaultFileName());

    void Admin2ORTUS(int mode) override;
    void LoginApp(QObject* owner, int mode, int version, int programNumber, int flag,
                  ConnectionSlots& connectionSlots, QString& answer, int reserved) override;
    QString ServerPassword() const override { return serverPassword_; }

private:
    QString knownDatabasesFile_;
    QString serverPassword_;
};

} // namespace qx
