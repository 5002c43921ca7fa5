# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: the VAT positions of one document.
