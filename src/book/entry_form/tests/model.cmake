# SPDX-License-Identifier: GPL-3.0-or-later
# The entry form's model without a screen: the lists and captions, the
# register fields and dates, the amounts, VAT lines and VAT type.
qx_test(qx_book_entry_model_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/model_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_register_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_amounts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_dates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_form_test.cpp
  LIBS qx_book qx_vat qx_common
)
