# SPDX-License-Identifier: GPL-3.0-or-later
# VAT positions and advanced postings of an entry.
list(APPEND qx_book_sources
  entry_form/positions/registration.cpp
  entry_form/positions/vat_positions.cpp
  entry_form/positions/advanced_postings.cpp
  entry_form/positions/position_operations.cpp
)
