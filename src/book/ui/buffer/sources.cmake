# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  buffer/registration_ui.cpp
  buffer/buffer_frame.cpp
)
