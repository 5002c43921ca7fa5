# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT registers' windows: deduction coefficients and rate changes in business events.
list(APPEND qx_vat_ui_sources
  settings/registration_ui.cpp
  settings/deduction_coefficients_windows.cpp
  settings/rate_change_windows.cpp
)
list(APPEND qx_vat_ui_private_libs qx_browser_tree_ui qx_browser_ui qx_grid_ui qx_filters qx_dictionaries_ui
     qx_progress)
