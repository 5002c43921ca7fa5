# SPDX-License-Identifier: GPL-3.0-or-later
# Inventories with their owners' shares and items. Windows.
list(APPEND qx_book_browse_ui_sources inventory/registration_ui.cpp)
