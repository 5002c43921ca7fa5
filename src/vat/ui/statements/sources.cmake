# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT registers' windows: sales-invoice statements, their invoices and items, the retail split.
list(APPEND qx_vat_ui_sources
  statements/registration_ui.cpp
  statements/statement_invoice_form.cpp
  statements/statement_items_window.cpp
  statements/retail_window.cpp
)
# statement form
list(APPEND qx_vat_ui_sources statements/statement_form.cpp)
list(APPEND qx_vat_ui_private_libs qx_dictionaries_ui qx_filters qx_grid_ui qx_browser_ui qx_numbering qx_shell_context qx_dialogs_ui qx_progress qx_results_ui qx_rights)
