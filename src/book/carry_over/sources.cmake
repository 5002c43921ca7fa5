# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  carry_over/registration.cpp
  carry_over/carry_over.cpp
)
