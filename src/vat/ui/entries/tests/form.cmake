# SPDX-License-Identifier: GPL-3.0-or-later
# The register entry form's window (object type 102).
