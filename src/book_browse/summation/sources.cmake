# SPDX-License-Identifier: GPL-3.0-or-later
# Summing by classification categories: the procedures of the six modes.
list(APPEND qx_book_browse_sources
  summation/registration.cpp
  summation/summation_sums.cpp
  summation/procedures.cpp
  summation/amounts.cpp
)
