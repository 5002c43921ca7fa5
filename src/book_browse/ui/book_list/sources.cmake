# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_ui_sources
  book_list/registration_ui.cpp
)
# filter tree and moves
list(APPEND qx_book_browse_ui_sources
  book_list/moves_ui.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_notices qx_rights)
# window
list(APPEND qx_book_browse_ui_sources
  book_list/book_list_window.cpp
  book_list/book_list_window_panels.cpp
  include/book_browse_ui/book_list/book_list_window.h
)
list(APPEND qx_book_browse_ui_private_libs qx_dictionaries_ui qx_search_ui qx_lookups qx_settings qx_xml_ui)
# operations
list(APPEND qx_book_browse_ui_sources
  book_list/operations_ui.cpp
  include/book_browse_ui/book_list/operations_ui.h
)
list(APPEND qx_book_browse_ui_private_libs qx_firms qx_assets qx_reports_ui qx_month_question_ui qx_notices)
