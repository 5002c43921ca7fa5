// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

class QObject;

// What the data module's session start calls to log a user in. The program
// installs the dialog's provider (qx_login_ui); tests install their own.
namespace qx {

// The two connection-string slots: [0] the session's profile text, [1] the
// payroll sibling's. Never a password inside.
using ConnectionSlots = std::array<QString, 2>;

class LoginProvider {
public:
    virtual ~LoginProvider() = default;

    // Called once with 0 before the login; nothing comes back.
    virtual void Admin2ORTUS(int mode) = 0;

    // Logs a user in for the owner window. The answer comes in holding the
    // previous server name, a comma and the host process ("," before the
    // first connection). On success connectionSlots[0] receives the connection string
    // and answer the comma-separated answer: field 1 the login name, field 8
    // the server, field 9 the database. Cancelled: answer empty.
    virtual void LoginApp(QObject* owner, int mode, int version, int programNumber, int flag,
                          ConnectionSlots& connectionSlots, QString& answer, int reserved) = 0;

    // The server password typed for the connection string just delivered,
    // for the session's connections to open with; held in memory only.
    virtual QString ServerPassword() const = 0;
};

// The installed provider, or null when none is.
LoginProvider* loginProvider();
// Installs one (not owned; null removes it) and returns the one it replaces.
LoginProvider* setLoginProvider(LoginProvider* provider);

} // namespace qx
