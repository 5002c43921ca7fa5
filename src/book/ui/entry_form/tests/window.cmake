# SPDX-License-Identifier: GPL-3.0-or-later
# The book-entry window opened through the dispatcher for types 8 and 103,
# on both engines, with its screenshots, its VAT positions' tab, the
# deduction month, the art. 28b / art. 100 box, the per-rate summary, the
# open lists a save marks for refresh, and every column's form fitted to a
# small and a large screen (each in a child of the program).
qx_db_test(qx_book_entry_window_db_tests WIDGETS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_entry_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_positions_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_marks_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_deduction_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_refresh_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_fit_db_test.cpp
  LIBS qx_book_ui qx_book qx_frames_ui qx_vehicles_ui qx_vehicles qx_dispatch qx_vat_ui qx_vat qx_dictionaries_ui qx_program_windows qx_rights_test_fixture qx_browser qx_browser_ui
       qx_forms_ui qx_grid_ui qx_shell_context qx_core qx_core_ui qx_db qx_messages qx_session qx_settings
       Qt6::Test
)
