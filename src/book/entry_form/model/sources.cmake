# SPDX-License-Identifier: GPL-3.0-or-later
# The entry form's state and rules, without widgets.
list(APPEND qx_book_sources entry_form/model/entry_layout.cpp)
list(APPEND qx_book_sources entry_form/model/register_fields.cpp)
list(APPEND qx_book_sources entry_form/model/entry_amounts.cpp)
list(APPEND qx_book_sources entry_form/model/entry_dates.cpp)
list(APPEND qx_book_sources entry_form/model/entry_form_state.cpp)
list(APPEND qx_book_sources entry_form/model/entry_form_deduction.cpp)
