# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources entry_form/registration.cpp)
foreach(entry_part model save load corrections advances positions marks events)
  include(${CMAKE_CURRENT_LIST_DIR}/${entry_part}/sources.cmake)
endforeach()
