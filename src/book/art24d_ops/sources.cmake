# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  art24d_ops/registration.cpp
)
