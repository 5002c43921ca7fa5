-- SPDX-License-Identifier: GPL-3.0-or-later
-- The contractor's full name takes 200 characters.
ALTER TABLE KONTRAHENT ALTER COLUMN NAZWA_PELNA TYPE VARCHAR(200)
