# SPDX-License-Identifier: GPL-3.0-or-later
# Margin, services, remarks and the art. 24d/89a marks of an entry.
list(APPEND qx_book_sources entry_form/marks/registration.cpp)
