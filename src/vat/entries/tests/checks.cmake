# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: the checks on OK, without a database.
qx_test(qx_vat_entries_checks_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/checks_test.cpp
  LIBS qx_vat qx_session qx_common
)
# What the checks read, on both engines.
qx_db_test(qx_vat_entries_checks_db_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/checks_db_test.cpp
  LIBS qx_vat qx_test_program qx_core qx_db qx_messages qx_session qx_common qx_rights
)
