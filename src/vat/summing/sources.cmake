# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_sources
  summing/registration.cpp
  summing/summing_buckets.cpp
  summing/register_report.cpp
  summing/current_period.cpp
  summing/procedure.cpp
  summing/summing_period.cpp
  summing/summing_layout.cpp
)
