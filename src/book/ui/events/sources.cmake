# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources
  events/registration_ui.cpp
  events/event_form.cpp
  events/event_list.cpp
)
