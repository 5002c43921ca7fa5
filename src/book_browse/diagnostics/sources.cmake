# SPDX-License-Identifier: GPL-3.0-or-later
# The consistency reports: their checks and the confirmations of checked records.
list(APPEND qx_book_browse_sources diagnostics/registration.cpp)
