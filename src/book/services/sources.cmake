# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  services/registration.cpp
  services/entry_services.cpp
  services/dependencies.cpp
  services/asset_services.cpp
)
