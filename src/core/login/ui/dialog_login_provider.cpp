// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/dialog_login_provider.h"
#include "core/login/login_dialog.h"
#include <QWidget>

namespace qx {

DialogLoginProvider::DialogLoginProvider(QString knownDatabasesFile)
    : knownDatabasesFile_(std::move(knownDatabasesFile))
{
}

void DialogLoginProvider::Admin2ORTUS(int)
{
    // Nothing to prepare: the dialog is made for each login.
}

void DialogLoginProvider::LoginApp(QObject* owner, int, int, int, int, ConnectionSlots& connectionSlots,
                                   QString& answer, int)
{
    answer.clear();
    serverPassword_.clear();
    LoginDialog dialog(qobject_cast<QWidget*>(owner), knownDatabasesFile_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    connectionSlots[0] = dialog.loginResult().connectionString;
    answer = dialog.loginResult().answer;
    serverPassword_ = dialog.choice().serverPassword;
}

} // namespace qx
