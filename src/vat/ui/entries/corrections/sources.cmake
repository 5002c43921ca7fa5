# SPDX-License-Identifier: GPL-3.0-or-later
# Corrections: the pick of the original in the register list and the list of
# an entry's correction notes, opened by the register entry form and the
# book-entry form.
list(APPEND qx_vat_ui_sources
  entries/corrections/correction_notes_window.cpp
  entries/corrections/original_pick.cpp
)
