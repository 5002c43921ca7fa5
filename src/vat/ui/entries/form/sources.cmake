# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form's window (object type 102).
list(APPEND qx_vat_ui_sources entries/form/registration_ui.cpp)
list(APPEND qx_vat_ui_sources entries/form/entry_form_window.cpp)
list(APPEND qx_vat_ui_private_libs qx_dictionaries_ui qx_frames_ui qx_browser_ui qx_settings qx_history_ui)
list(APPEND qx_vat_ui_sources entries/form/entry_form_controls.cpp)
