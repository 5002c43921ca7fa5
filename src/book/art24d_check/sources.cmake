# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  art24d_check/registration.cpp
  art24d_check/discrepancies.cpp
  art24d_check/unverified_assets.cpp
)
