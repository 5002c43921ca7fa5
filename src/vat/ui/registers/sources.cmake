# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  registers/registration_ui.cpp
)
