# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form's window (object type 102).
qx_db_test(qx_vat_entries_form_ui_db_tests WIDGETS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/form_window_db_test.cpp
  LIBS qx_vat_ui qx_vat qx_program_windows qx_rights_test_fixture qx_browser qx_browser_ui qx_browser_tree_ui
       qx_forms_ui qx_frames_ui qx_dictionaries_ui qx_grid_ui qx_shell_context qx_core qx_core_ui qx_db qx_messages qx_session qx_settings qx_history_ui Qt6::Test
)
