# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  buffer/registration.cpp
  buffer/buffer_counter.cpp
)
