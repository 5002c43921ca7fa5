# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  art24d/registration.cpp
  art24d/art24d_rules.cpp
  art24d/art24d_state.cpp
  art24d/art24d_run.cpp
  art24d/art24d_delete.cpp
)
