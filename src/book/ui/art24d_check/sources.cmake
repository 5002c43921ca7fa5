# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  art24d_check/registration_ui.cpp
  art24d_check/tree_markup.cpp
  art24d_check/tree_print.cpp
  art24d_check/discrepancies_window.cpp
  art24d_check/unverified_assets_window.cpp
)
