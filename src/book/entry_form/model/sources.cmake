# SPDX-License-Identifier: GPL-3.0-or-later
# The entry form's state and rules, without widgets.
