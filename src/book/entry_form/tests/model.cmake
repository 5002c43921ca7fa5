# SPDX-License-Identifier: GPL-3.0-or-later
# The entry form's model without a screen: the lists and captions, the
# register fields and dates, the amounts, VAT lines and VAT type, the
# deduction month and the art. 28b / art. 100 box.
qx_test(qx_book_entry_model_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/model_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_register_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_amounts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_dates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_deduction_test.cpp
  LIBS qx_book qx_vat qx_common
)
# The per-rate summary of the VAT positions on both engines.
qx_db_test(qx_book_entry_deduction_db_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/model_deduction_db_test.cpp
  LIBS qx_book qx_test_program qx_vat qx_core qx_schema qx_db qx_messages qx_session qx_common
)
