# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: margin, remarks, defaults.
list(APPEND qx_vat_sources
  entries/defaults/registration.cpp
  entries/defaults/margin.cpp
  entries/defaults/remarks.cpp
  entries/defaults/defaults.cpp
)
