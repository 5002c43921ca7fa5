// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "archive/maker.h"

// The archive maker as the windows run it: the work on a thread of its own
// under the progress window (the program stays live), the login's password
// asked just before.
namespace qx::archive_ui {

bool UtworzArchiwum(const archive::TParametryArchiwum& p, QString& sciezka);

// The maker's parameters from the saved settings.
archive::TParametryArchiwum ParametryZUstawien(bool interaktywnie);

} // namespace qx::archive_ui
