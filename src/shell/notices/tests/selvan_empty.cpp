// SPDX-License-Identifier: GPL-3.0-or-later
// A shared library without any of the news module's entry points.
extern "C" int QxNieTenModul() { return 0; }
