// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QObject;

// The start of a session on the data module: the login, the three main
// connections, the user's row and groups. The main window's connect handler
// runs OpenLoginModule, ConnectToServer and LoginUser in this order and
// closes itself when one of them gives false. Messages go through the
// installed message presenter. GUI thread only.
namespace qx {

class TDataM;

// Clears both connection-string slots, asks the installed LoginProvider
// (none: "Błąd podczas uruchamiania modułu logowania") and stores slot 1,
// LoginName, ServerName and DatabaseName. The server password the login
// took goes into the main connections' options, in memory only. With a main
// window its caption becomes "QX-Pelto wersja " + ProgramVersion.
// Cancelled: false, no message, the connections untouched.
bool OpenLoginModule(TDataM& dm, QObject* mainWindow = nullptr);

// Opens the reading connection on slot 1's string and puts the editing and
// identifier connections on the same database, finds the program's own
// server session and fills TAktualnePolaczenie, starts Pinger. A failure is
// shown with the message of its kind ("Uwaga", 48) and gives false.
bool ConnectToServer(TDataM& dm);

// Reads the user's row (the name as a parameter) into TAktualnyUzytkownik,
// the last firm and owner, the groups (1 administrator, above 1 ordinary
// user), and stamps the login time, host and host process. Refusals are
// shown ("Informacja", 48) and give false; database errors reach the caller.
bool LoginUser(TDataM& dm, const QString& loginName);

// The current firm's payroll booking type from rv_dane_firmy, 0 without a
// row. When it is 0 and askIfMissing is set, says so once, runs
// openBookingParameters (the main window's booking-parameters command) and
// reads the value again.
int PayrollBookingType(TDataM& dm, bool askIfMissing,
                       const std::function<void()>& openBookingParameters = {});

// The database user of credential set B for the sibling programs' command
// lines, a double quote turned into an apostrophe. The password stays empty:
// no password is ever put on a command line (the siblings find it the way
// the PostgreSQL client does: password file, environment).
void ExternalCredentials(TDataM& dm, QString& user, QString& password);

namespace detail {
// ConnectToServer with the own-session look-up's attempts and pause given.
bool ConnectToServer(TDataM& dm, int attempts, int pauseMs);
} // namespace detail

} // namespace qx
