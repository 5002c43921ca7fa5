# SPDX-License-Identifier: GPL-3.0-or-later
# The book list's and the inventory's printouts in the report registry.
list(APPEND qx_book_browse_sources
  prints/book_reports.cpp
  prints/register_reports.cpp
)
list(APPEND qx_book_browse_private_libs qx_reports)
