# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: corrections and correction notes.
qx_db_test(qx_vat_entries_corrections_db_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/corrections_db_test.cpp
  LIBS qx_vat qx_test_program qx_core qx_db qx_messages qx_session qx_common
)
