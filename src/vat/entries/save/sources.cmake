# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: saving the form in one transaction.
list(APPEND qx_vat_sources entries/save/registration.cpp entries/save/entry_save.cpp)
list(APPEND qx_vat_private_libs qx_status)
list(APPEND qx_vat_private_libs qx_settings)
list(APPEND qx_vat_private_libs qx_history)
