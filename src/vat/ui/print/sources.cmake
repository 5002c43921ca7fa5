# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  print/registration_ui.cpp
  print/register_print_window.cpp
)
list(APPEND qx_vat_ui_private_libs qx_reports qx_reports_ui qx_rights)
