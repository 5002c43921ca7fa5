# SPDX-License-Identifier: GPL-3.0-or-later
# Summing by classification categories: the window and its print-outs.
list(APPEND qx_book_browse_ui_sources summation/registration_ui.cpp)
