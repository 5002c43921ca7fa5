# SPDX-License-Identifier: GPL-3.0-or-later
# Corrections: the corrected entry's lookup and pick, the moves of its
# advances and settlements, the correction notes, on both engines.
qx_db_test(qx_book_entry_corrections_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/corrections_original_db_test.cpp
  LIBS qx_book qx_test_program qx_core qx_schema qx_db qx_messages qx_session qx_common
)
# The correction state, without a database.
qx_test(qx_book_entry_corrections_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/corrections_state_test.cpp
  LIBS qx_book qx_core qx_messages qx_common
)
