# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources entry_form/registration.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/model/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/save/sources.cmake)
