# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  summing/registration_ui.cpp
  summing/summing_window.cpp
  summing/current_period_window.cpp
)
list(APPEND qx_vat_ui_private_libs qx_tree_grid_ui qx_results_ui qx_frames_ui qx_browser_ui qx_grid_ui qx_rights qx_core_ui
  qx_shell_context)
