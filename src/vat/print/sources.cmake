# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_sources
  print/registration.cpp
  print/register_print.cpp
  print/register_source.cpp
  print/register_report.cpp
)
list(APPEND qx_vat_private_libs qx_lookups)
