# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_ui_sources entry_form/registration_ui.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/window/sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/positions/sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/corrections/sources.cmake OPTIONAL)
