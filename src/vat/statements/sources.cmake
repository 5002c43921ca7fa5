# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT registers: sales-invoice statements, their invoices and items, the retail split.
list(APPEND qx_vat_sources
  statements/registration.cpp
  statements/retail_split.cpp
  statements/statement_invoice.cpp
  statements/statement_items.cpp
)
# statement form
list(APPEND qx_vat_sources statements/statement.cpp statements/statement_save.cpp)
