# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_ui_sources
  book_list/registration_ui.cpp
)
# filter tree and moves
list(APPEND qx_book_browse_ui_sources
  book_list/moves_ui.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_notices qx_rights)
