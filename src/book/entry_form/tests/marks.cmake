# SPDX-License-Identifier: GPL-3.0-or-later
# Margin, services, remarks and the art. 24d/89a marks: the arithmetic and
# the state without a database; the write-off columns, the 4 000 EUR limit,
# the art. 24d amount, the acronyms and the art. 89a source on both engines.
qx_test(qx_book_entry_marks_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/marks_margin_test.cpp
  LIBS qx_book qx_common
)
qx_db_test(qx_book_entry_marks_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/marks_db_test.cpp
  LIBS qx_book qx_test_program qx_core qx_schema qx_db qx_messages qx_session qx_common
)
