# SPDX-License-Identifier: GPL-3.0-or-later
# Correction notes of book and register entries.
list(APPEND qx_book_browse_sources correction_notes/registration.cpp)
