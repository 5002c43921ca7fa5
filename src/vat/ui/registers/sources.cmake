# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  registers/registration_ui.cpp
  registers/register_form.cpp
  registers/register_list.cpp
  registers/register_tree_window.cpp
)
list(APPEND qx_vat_ui_private_libs qx_browser qx_browser_ui qx_grid qx_grid_ui qx_rights qx_lookups qx_progress
  qx_settings qx_shell_context qx_dialogs)
