# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  art24d_ops/asset_operations.cpp
  art24d_ops/frame_rules.cpp
  art24d_ops/operations_list.cpp
  art24d_ops/registration.cpp
)
