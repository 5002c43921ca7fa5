# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_browse_ui_sources
  summing/registration_ui.cpp
  summing/summing_dialog.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_results_ui qx_lookups)
