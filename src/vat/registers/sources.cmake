# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_sources
  registers/registration.cpp
  registers/register_definition.cpp
  registers/register_tree.cpp
  registers/register_merge.cpp
  registers/default_registers.cpp
)
