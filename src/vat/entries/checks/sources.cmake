# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: the checks on OK.
list(APPEND qx_vat_sources entries/checks/registration.cpp entries/checks/checks.cpp)
list(APPEND qx_vat_private_libs qx_rights)
