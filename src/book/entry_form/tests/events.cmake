# SPDX-License-Identifier: GPL-3.0-or-later
# Business events applied to an entry and the automatic postings, on the
# form's state without a screen, on both engines.
qx_db_test(qx_book_entry_events_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/events_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_core qx_schema qx_db qx_messages qx_session qx_common
)
