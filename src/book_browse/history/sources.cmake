# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_sources
  history/registration.cpp
  history/history_list.cpp
)
