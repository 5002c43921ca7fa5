# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: corrections and correction notes.
list(APPEND qx_vat_sources entries/corrections/registration.cpp entries/corrections/corrections.cpp)
