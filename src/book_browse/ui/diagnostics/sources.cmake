# SPDX-License-Identifier: GPL-3.0-or-later
# The consistency reports: their checks and the confirmations of checked records. Windows.
list(APPEND qx_book_browse_ui_sources diagnostics/registration_ui.cpp)
