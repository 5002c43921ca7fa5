# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_sources
  list/registration.cpp
  list/list_schema.cpp
  list/register_entries.cpp
  list/register_filters.cpp
  list/operations.cpp
)
list(APPEND qx_vat_private_libs qx_filters)
