# SPDX-License-Identifier: GPL-3.0-or-later
# The book list's yearly chart. Windows.
list(APPEND qx_book_browse_ui_sources
  prints/chart_window.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_reports)
