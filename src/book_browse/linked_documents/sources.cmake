# SPDX-License-Identifier: GPL-3.0-or-later
# Documents linked to records: the per-record list, the firm's list, their files.
list(APPEND qx_book_browse_sources
  linked_documents/registration.cpp
  linked_documents/linked_documents.cpp
)
list(APPEND qx_book_browse_private_libs qx_rights)
