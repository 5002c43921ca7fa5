# SPDX-License-Identifier: GPL-3.0-or-later
# Documents linked to records: the per-record list, the firm's list, their files. Windows.
list(APPEND qx_book_browse_ui_sources linked_documents/registration_ui.cpp)
