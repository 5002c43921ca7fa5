# SPDX-License-Identifier: GPL-3.0-or-later
# Correction notes of book and register entries. Windows.
list(APPEND qx_book_browse_ui_sources
  correction_notes/registration_ui.cpp
  correction_notes/correction_notes_list.cpp
  correction_notes/correction_note_form.cpp
  correction_notes/correction_notes_browser.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_reports qx_reports_ui qx_numbering qx_dictionaries_ui)
