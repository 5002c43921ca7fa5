// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <span>

namespace qx {

// One row of the built-in table of Windows error texts (Polish, UTF-8).
struct WindowsErrorText {
    int code;
    const char* text;
};

// The whole table, sorted by code (658 rows).
std::span<const WindowsErrorText> TabelaBledowWindows();

// The Polish text of a Windows error code; "Nieznany komunikat" for a code
// the table does not hold (negative codes included).
QString KomunikatBleduWindows(int code);

// The Windows error code with the meaning of a POSIX errno value, so that
// errors Linux reports are shown with the same Polish texts. 0 stays 0;
// a value without a counterpart gives 31 (a general device failure).
int KodBleduWindows(int posixErrno);

// The table text of the code KodBleduWindows maps the errno value to.
QString TekstBleduSystemu(int posixErrno);

// An extra hint for an operating-system error the archiving finds in the
// server's error log; empty for every code but the logon failure (1326).
QString WskazowkaBleduArchiwum(int code);

} // namespace qx
