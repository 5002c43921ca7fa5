# SPDX-License-Identifier: GPL-3.0-or-later
# The entry window's business events and automatic postings through the
# dispatcher, on both engines, up to the monthly art. 24d run's entry.
qx_db_test(qx_book_entry_window_events_db_tests WIDGETS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_events_db_test.cpp
  LIBS qx_book_ui qx_book qx_vehicles_ui qx_vehicles qx_dispatch qx_vat_ui qx_vat qx_dictionaries_ui qx_program_windows qx_rights_test_fixture qx_browser qx_browser_ui
       qx_forms_ui qx_grid_ui qx_shell_context qx_core qx_core_ui qx_db qx_messages qx_session qx_settings
       Qt6::Test
)
