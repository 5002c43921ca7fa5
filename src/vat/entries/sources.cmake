# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form without widgets: its model (model*), loading,
# saving and checks, and the art. 89a corrections (art89a*). Each helper
# area keeps its lines together.
list(APPEND qx_vat_sources
  entries/registration.cpp
)
# model
list(APPEND qx_vat_sources
  entries/model_rules.cpp
  entries/model_amounts.cpp
  entries/model_types.cpp
  entries/model_payments.cpp
)
