# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_vat_ui_sources
  entries/registration_ui.cpp
)
# art. 89a
list(APPEND qx_vat_ui_sources
  entries/art89a_window.cpp
)
list(APPEND qx_vat_ui_private_libs qx_tree_grid_ui qx_results_ui qx_shell_menu qx_shell_context qx_core_ui)
# The form's window.
include(${CMAKE_CURRENT_LIST_DIR}/form/sources.cmake)
# Corrections: the correction-notes list.
include(${CMAKE_CURRENT_LIST_DIR}/corrections/sources.cmake)
