# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND qx_book_sources
  settlement/registration.cpp
  settlement/procedures.cpp
  settlement/settlement.cpp
  settlement/payment_term.cpp
  settlement/browsers.cpp
)
