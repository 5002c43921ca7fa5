-- SPDX-License-Identifier: GPL-3.0-or-later
-- The contractors as lists and pickers read them: every column of the one
-- KONTRAHENT row (so an edit's row lock through the view holds on that
-- row), and RV_NIPL, the tax number as shown.
CREATE VIEW RV_V_KONTRAHENT AS
SELECT k.*, k.NIPL AS RV_NIPL
FROM KONTRAHENT k
