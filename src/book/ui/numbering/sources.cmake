# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  numbering/registration_ui.cpp
  numbering/renumbering_window.cpp
)
