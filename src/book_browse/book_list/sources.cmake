# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_sources
  book_list/registration.cpp
)
# filter tree and moves
list(APPEND qx_book_browse_sources
  book_list/filter_tree.cpp
  book_list/moves.cpp
)
list(APPEND qx_book_browse_private_libs qx_history qx_settings)
# window
list(APPEND qx_book_browse_sources
  book_list/book_list_columns.cpp
  book_list/book_list_cells.cpp
  book_list/book_list_schema.cpp
)
# operations
list(APPEND qx_book_browse_sources
  book_list/operations.cpp
)
list(APPEND qx_book_browse_private_libs qx_progress qx_history qx_settings)
