# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_ui_sources
  history/registration_ui.cpp
  history/history_window.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_dictionaries_ui qx_reports_ui qx_reports qx_firms qx_rights qx_core_ui qx_browser_tree_ui)
