# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: loading a stored entry into the form, and a row
# that goes back unchanged through load and save, on both engines.
qx_db_test(qx_vat_entries_load_db_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/load_db_test.cpp
  LIBS qx_vat qx_test_program qx_core qx_db qx_messages qx_session qx_common
)
