# SPDX-License-Identifier: GPL-3.0-or-later
# Advances and final invoices.
list(APPEND qx_book_sources entry_form/advances/registration.cpp entry_form/advances/advances.cpp)
