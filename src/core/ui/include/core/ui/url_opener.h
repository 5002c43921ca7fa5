// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// Where outside addresses go: the desktop's browser or mail program
// (QDesktopServices::openUrl). Replaceable, so tests see the addresses and
// no browser starts.
namespace qx {

using OtwieraczAdresow = std::function<bool(const QUrl& url)>;

// Installs an opener (an empty one restores the desktop's); returns the one
// it replaces.
OtwieraczAdresow UstawOtwieraczAdresow(OtwieraczAdresow opener);
// Hands the address over; false when the desktop could not take it.
bool OtworzAdresZewnetrzny(const QUrl& url);

// Opens a file or folder with the desktop's program for it, through the
// same opener (never a command line). Answers as the system's shell open
// did: 33 when handed over, 2 a missing file, 3 a missing folder, 5 a file
// that may not be read, 31 no program for the file's type.
inline constexpr int PlikOtwarty = 33;
int OtworzPlik(const QString& sciezka);

} // namespace qx
