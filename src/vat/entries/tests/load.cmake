# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form: loading a stored entry into the form.
