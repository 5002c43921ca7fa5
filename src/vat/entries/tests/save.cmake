# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: saving the form in one transaction.
# A session that saves one entry and waits, before its commit, to be killed.
add_executable(qx_vat_entry_save_child ${CMAKE_CURRENT_LIST_DIR}/save_kill_child.cpp)
target_compile_options(qx_vat_entry_save_child PRIVATE ${QX_WARNINGS})
target_link_libraries(qx_vat_entry_save_child PRIVATE qx_program_services qx_vat qx_core qx_schema qx_db)
target_include_directories(qx_vat_entry_save_child PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/include)

# The saved rows as column tables and the one transaction, on both engines.
qx_db_test(qx_vat_entries_save_db_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_db_test.cpp
  LIBS qx_vat qx_test_program qx_core qx_db qx_messages qx_session qx_common
)
add_dependencies(qx_vat_entries_save_db_tests qx_vat_entry_save_child)
target_compile_definitions(qx_vat_entries_save_db_tests PRIVATE
  QX_VAT_ENTRY_SAVE_CHILD="$<TARGET_FILE:qx_vat_entry_save_child>")
