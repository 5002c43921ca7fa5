# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_sources
  summing/registration.cpp
  summing/book_summing.cpp
  summing/book_summing_report.cpp
  summing/report_lines.cpp
  # VAT registers
  summing/vat_summing.cpp
)
list(APPEND qx_book_browse_private_libs qx_lookups)
