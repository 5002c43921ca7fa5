# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  record/registration.cpp
  record/record_schema.cpp
  record/book_correction.cpp
)
