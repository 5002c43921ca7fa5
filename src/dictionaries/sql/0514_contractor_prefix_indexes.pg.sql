-- SPDX-License-Identifier: GPL-3.0-or-later
-- The locator and the quick list find a typed beginning of a name or NIP
-- as a range of lower(col) within the firm: these indexes serve it.
CREATE INDEX IX_KONTRAHENT_FIRMA_NAZWA_LOWER ON KONTRAHENT (ID_FIRMY, lower(NAZWA) text_pattern_ops);
CREATE INDEX IX_KONTRAHENT_FIRMA_NAZWA_PELNA_LOWER ON KONTRAHENT (ID_FIRMY, lower(NAZWA_PELNA) text_pattern_ops);
CREATE INDEX IX_KONTRAHENT_FIRMA_NIPL_LOWER ON KONTRAHENT (ID_FIRMY, lower(NIPL) text_pattern_ops)
