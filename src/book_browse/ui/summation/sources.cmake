# SPDX-License-Identifier: GPL-3.0-or-later
# Summing by classification categories: the window and its print-outs.
list(APPEND qx_book_browse_ui_sources summation/registration_ui.cpp summation/summation_window.cpp
  summation/book_mode.cpp summation/rental_mode.cpp summation/lump_sum_mode.cpp summation/vat_mode.cpp
  summation/sales_mode.cpp)
list(APPEND qx_book_browse_ui_private_libs qx_tree_grid_ui qx_tree_grid qx_xml_ui qx_results_ui qx_lookups)
