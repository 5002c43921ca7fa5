# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  list/registration_ui.cpp
  list/register_list_window.cpp
  list/operations_ui.cpp
)
list(APPEND qx_vat_ui_private_libs qx_browser_tree_ui qx_browser_ui qx_grid_ui qx_settings qx_filters qx_frames_ui qx_dictionaries qx_dictionaries_ui
     qx_dispatch qx_dialogs qx_lookups qx_rights qx_reports_ui qx_notices)
