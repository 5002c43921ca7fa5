# SPDX-License-Identifier: GPL-3.0-or-later
# The consistency reports: their checks and the confirmations of checked records. Windows.
list(APPEND qx_book_browse_ui_sources
  diagnostics/registration_ui.cpp
  diagnostics/suspicious_records_window.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_maintenance qx_dialogs qx_dialogs_ui qx_tree_grid qx_tree_grid_ui qx_xml_ui qx_results_ui)
