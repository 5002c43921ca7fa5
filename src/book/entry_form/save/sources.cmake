# SPDX-License-Identifier: GPL-3.0-or-later
# Saving an entry row, without widgets.
list(APPEND qx_book_sources entry_form/save/entry_save.cpp)
list(APPEND qx_book_sources entry_form/save/entry_checks.cpp)
list(APPEND qx_book_sources entry_form/save/entry_check_reads.cpp)
list(APPEND qx_book_sources entry_form/save/registration.cpp)
