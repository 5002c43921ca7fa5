# SPDX-License-Identifier: GPL-3.0-or-later
# The book-entry form's window: a thin view of FormularzZapisu.
list(APPEND qx_book_ui_sources entry_form/window/entry_window.cpp)
list(APPEND qx_book_ui_sources entry_form/window/entry_window_positions.cpp)
list(APPEND qx_book_ui_sources entry_form/window/entry_window_marks.cpp)
list(APPEND qx_book_ui_sources entry_form/window/entry_window_deduction.cpp)
list(APPEND qx_book_ui_sources entry_form/window/entry_window_events.cpp)
list(APPEND qx_book_ui_sources entry_form/window/entry_window_retail.cpp)
