# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form without widgets: its model (model*), loading,
# saving and checks, and the art. 89a corrections (art89a*). Each helper
# area keeps its lines together.
list(APPEND qx_vat_sources
  entries/registration.cpp
)
# art. 89a
list(APPEND qx_vat_sources
  entries/art89a.cpp
  entries/art89a_print.cpp
)
list(APPEND qx_vat_private_libs qx_tree_grid)
# The amounts by rate both entry forms share.
list(APPEND qx_vat_sources
  entries/entry_amounts.cpp
)
# model
list(APPEND qx_vat_sources
  entries/model_rules.cpp
  entries/model_amounts.cpp
  entries/model_types.cpp
  entries/model_payments.cpp
)
# The form's parts, a folder each.
foreach(entry_part load save checks positions corrections defaults)
  include(${CMAKE_CURRENT_LIST_DIR}/${entry_part}/sources.cmake)
endforeach()
