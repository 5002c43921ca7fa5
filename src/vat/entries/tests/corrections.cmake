# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: corrections and correction notes.
