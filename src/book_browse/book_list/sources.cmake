# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_sources
  book_list/registration.cpp
)
# window
list(APPEND qx_book_browse_sources
  book_list/book_list_columns.cpp
  book_list/book_list_cells.cpp
)
