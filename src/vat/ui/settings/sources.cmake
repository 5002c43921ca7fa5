# SPDX-License-Identifier: GPL-3.0-or-later
# The VAT registers' windows: deduction coefficients and rate changes in business events.
list(APPEND qx_vat_ui_sources settings/registration_ui.cpp)
