# SPDX-License-Identifier: GPL-3.0-or-later
# Loading the entry form: new, copy and edit, read back from saved rows on
# both engines; the art. 24d question and the row lock.
qx_db_test(qx_book_entry_load_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/load_entry_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_finance qx_core qx_schema qx_db qx_messages qx_session qx_common
)
