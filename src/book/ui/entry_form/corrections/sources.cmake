# SPDX-License-Identifier: GPL-3.0-or-later
# The list of an entry's correction notes.
list(APPEND qx_book_ui_sources entry_form/corrections/correction_notes_window.cpp)
