# SPDX-License-Identifier: GPL-3.0-or-later
# Loading an entry into the form: new, copy, edit.
list(APPEND qx_book_sources entry_form/load/registration.cpp entry_form/load/entry_load.cpp)
