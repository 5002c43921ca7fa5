# SPDX-License-Identifier: GPL-3.0-or-later
# Business events applied to an entry, and the automatic postings.
list(APPEND qx_book_sources
  entry_form/events/business_event.cpp
  entry_form/events/automatic_posting.cpp
)
