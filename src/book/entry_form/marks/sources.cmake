# SPDX-License-Identifier: GPL-3.0-or-later
# Margin, services, remarks and the art. 24d/89a marks of an entry.
list(APPEND qx_book_sources
  entry_form/marks/registration.cpp
  entry_form/marks/margin.cpp
  entry_form/marks/entry_marks.cpp
  entry_form/marks/write_off_columns.cpp
)
