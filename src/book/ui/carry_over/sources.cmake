# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  carry_over/registration_ui.cpp
  carry_over/month_frame.cpp
)
