# SPDX-License-Identifier: GPL-3.0-or-later
# Inventories with their owners' shares and items. Windows.
list(APPEND qx_book_browse_ui_sources
  inventory/registration_ui.cpp
  inventory/inventory_windows.cpp
)
list(APPEND qx_book_browse_ui_private_libs qx_dictionaries_ui qx_reports_ui qx_rights qx_frames_ui)
