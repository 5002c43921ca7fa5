# SPDX-License-Identifier: GPL-3.0-or-later
# Advances and final invoices: the links, the list, the sum, on both engines
# and from two PostgreSQL sessions.
qx_db_test(qx_book_entry_advances_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/advances_links_db_test.cpp
  LIBS qx_book qx_test_program qx_core qx_schema qx_db qx_messages qx_session qx_common
)
# The state of the two boxes and the one-column rule, without a database.
qx_test(qx_book_entry_advances_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/advances_state_test.cpp
  LIBS qx_book qx_core qx_messages qx_common
)
