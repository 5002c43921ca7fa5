# SPDX-License-Identifier: GPL-3.0-or-later
# Correction notes of book and register entries. Windows.
list(APPEND qx_book_browse_ui_sources correction_notes/registration_ui.cpp)
