# SPDX-License-Identifier: GPL-3.0-or-later
# Saving an entry row, without widgets.
