# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  events/registration.cpp
  events/events.cpp
  events/events_import.cpp
)
