# SPDX-License-Identifier: GPL-3.0-or-later
# A session that saves one entry and waits, before its commit, to be killed.
add_executable(qx_book_entry_save_child ${CMAKE_CURRENT_LIST_DIR}/save_kill_child.cpp)
target_compile_options(qx_book_entry_save_child PRIVATE ${QX_WARNINGS})
target_link_libraries(qx_book_entry_save_child PRIVATE qx_program_services qx_book qx_core qx_schema qx_db)
target_include_directories(qx_book_entry_save_child PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/include)

# Saving an entry: buffer, numbers, registers, columns, settlements, positions
# and the one transaction, on both engines; what the checks read, a row
# held by another user and a killed save.
qx_db_test(qx_book_entry_save_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_entry_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_reads_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_between_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_finance qx_core qx_schema qx_db qx_messages qx_session qx_common
)
add_dependencies(qx_book_entry_save_db_tests qx_book_entry_save_child)
target_compile_definitions(qx_book_entry_save_db_tests PRIVATE
  QX_BOOK_ENTRY_SAVE_CHILD="$<TARGET_FILE:qx_book_entry_save_child>")
# The checks before a save, without a database.
qx_test(qx_book_entry_save_checks_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_checks_test.cpp
  LIBS qx_book qx_core qx_messages qx_common
)
