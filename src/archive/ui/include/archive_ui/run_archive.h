// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/maker.h"
#include "archive/settings.h"

#include <functional>

// The archive maker as the windows run it: the work on a thread of its own
// under the progress window (the program stays live), the login's password
// asked just before.
namespace qx::archive_ui {

bool UtworzArchiwum(const archive::TParametryArchiwum& p, QString& sciezka);

// Runs the work on a thread of its own while this thread's events go on;
// returns when it ended. The work touches no widget and no database.
void WykonajWTle(const std::function<void()>& praca);

// The maker's parameters from settings as shown, and from the saved ones.
archive::TParametryArchiwum ParametryArchiwum(const archive::TUstawieniaArchiwizacji& u, bool interaktywnie);
archive::TParametryArchiwum ParametryZUstawien(bool interaktywnie);

} // namespace qx::archive_ui
