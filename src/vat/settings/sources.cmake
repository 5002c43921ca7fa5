# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT registers: deduction coefficients and rate changes in business events.
list(APPEND qx_vat_sources
  settings/registration.cpp
  settings/deduction_coefficients.cpp
  settings/rate_change.cpp
  settings/rate_conditions.cpp
)
list(APPEND qx_vat_private_libs qx_filters)
