# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  art24d_ops/operations_frame.cpp
  art24d_ops/operations_print.cpp
  art24d_ops/operations_window.cpp
  art24d_ops/registration_ui.cpp
)
