# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  art24d_check/registration_ui.cpp
)
