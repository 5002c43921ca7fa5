# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_ui_sources
  history/registration_ui.cpp
)
