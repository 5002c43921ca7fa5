# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources settlement/registration_ui.cpp settlement/settlement_windows.cpp
  include/book_ui/settlement/settlement_windows.h)
