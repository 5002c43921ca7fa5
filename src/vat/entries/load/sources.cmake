# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: loading a stored entry into the form.
list(APPEND qx_vat_sources entries/load/registration.cpp entries/load/entry_load.cpp)
list(APPEND qx_vat_private_libs qx_settings)
