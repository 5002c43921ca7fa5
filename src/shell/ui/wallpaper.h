// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

namespace qx {

// The main window's wallpaper (stretched over the MDI area) and the logo,
// 505 by 195 pixels, drawn in its lower right corner. Drawn in code, so the
// program ships no picture files for them.
QImage ObrazTapety();
QImage ObrazLogo();

} // namespace qx
