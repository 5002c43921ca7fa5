# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: margin, remarks, defaults.
qx_test(qx_vat_entries_defaults_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/defaults_test.cpp
  LIBS qx_vat qx_session qx_common
)
qx_db_test(qx_vat_entries_defaults_db_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/defaults_db_test.cpp
  LIBS qx_vat qx_test_program qx_core qx_db qx_messages qx_session qx_common
)
