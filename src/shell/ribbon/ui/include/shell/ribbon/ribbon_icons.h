// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QList>

// The pictures of the ribbon's image list, taken from the desktop's icon
// theme (freedesktop names; "breeze" when the desktop names none). One row
// per image index; where no icon of a row is installed, the caller draws
// its numbered badge.
namespace qx::shell {

// The theme's icon for the image index; null when the table has no row for
// it or the theme none of its names.
QIcon IkonaZMotywu(int numer);

// The image indexes the table has rows for.
QList<int> NumeryIkonMotywu();

} // namespace qx::shell
