// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

} // namespace qx
