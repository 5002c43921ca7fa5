# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT positions and "Zaawansowane": the split, the columns, the locks and
# the amount to settle without a database; the view, the amounts read from
# the positions and the split written and cancelled on both engines.
qx_test(qx_book_entry_positions_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/positions_split_test.cpp
  LIBS qx_book qx_common
)
qx_db_test(qx_book_entry_positions_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/positions_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_core qx_schema qx_db qx_messages qx_session qx_common
)
# "&Dodaj", "&Popraw" through the register form (type 102) on the book
# form's command: not available yet, and a stand-in form inside the opener's
# transaction.
qx_db_test(qx_book_entry_positions_operations_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/positions_operations_db_test.cpp
  LIBS qx_book qx_rights_test_fixture qx_dispatch qx_browser qx_framework qx_forms qx_messages qx_core qx_session
       qx_common
)
