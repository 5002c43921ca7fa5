# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  services/registration_ui.cpp
  services/register_choice.cpp
)
