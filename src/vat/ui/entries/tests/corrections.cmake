# SPDX-License-Identifier: GPL-3.0-or-later
# The correction windows: the notes list, the pick of the original.
qx_db_test(qx_vat_entries_corrections_ui_db_tests WIDGETS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/corrections_notes_window_db_test.cpp
  LIBS qx_vat_ui qx_vat qx_framework qx_grid qx_grid_ui qx_browser qx_rights qx_core qx_session qx_settings
    qx_test_program_windows
)
