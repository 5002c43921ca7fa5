# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: the VAT positions of one document.
list(APPEND qx_vat_sources
  entries/positions/registration.cpp
  entries/positions/positions.cpp
)
