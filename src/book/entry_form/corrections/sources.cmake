# SPDX-License-Identifier: GPL-3.0-or-later
# Corrections and their original documents.
list(APPEND qx_book_sources entry_form/corrections/registration.cpp entry_form/corrections/original_document.cpp)
