# SPDX-License-Identifier: GPL-3.0-or-later
# Documents linked to records: the per-record list, the firm's list, their files. Windows.
list(APPEND qx_book_browse_ui_sources
  linked_documents/registration_ui.cpp
  linked_documents/linked_documents_windows.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_dictionaries_ui qx_frames_ui qx_info_ui qx_rights qx_forms)
