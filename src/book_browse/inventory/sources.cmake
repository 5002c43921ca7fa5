# SPDX-License-Identifier: GPL-3.0-or-later
# Inventories with their owners' shares and items.
list(APPEND qx_book_browse_sources
  inventory/registration.cpp
  inventory/inventory.cpp
)
list(APPEND qx_book_browse_private_libs qx_lookups)
