// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPixmap>

// The pictures of the filter trees, 16 by 16 each, by the image index their
// nodes carry: 0 a folder (the list's rows, automatic filters and their
// values), 1 a funnel (an own filter), 2 a ticked box (the marked rows).
namespace qx {

const QList<QPixmap>& TreeImageList();

} // namespace qx
