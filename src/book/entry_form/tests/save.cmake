# SPDX-License-Identifier: GPL-3.0-or-later
# Saving an entry: buffer, numbers, registers, columns, settlements, positions
# and the one transaction, on both engines.
qx_db_test(qx_book_entry_save_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_entry_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_finance qx_core qx_schema qx_db qx_messages qx_session qx_common
)
# The checks before a save, without a database.
qx_test(qx_book_entry_save_checks_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_checks_test.cpp
  LIBS qx_book qx_core qx_messages qx_common
)
