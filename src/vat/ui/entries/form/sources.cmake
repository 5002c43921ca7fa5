# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form's window (object type 102).
list(APPEND qx_vat_ui_sources entries/form/registration_ui.cpp)
