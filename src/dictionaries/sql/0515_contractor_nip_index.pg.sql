-- SPDX-License-Identifier: GPL-3.0-or-later
-- The NIP index over every firm serves look-ups by NIP (equal, or by its
-- beginning) and no longer offers an order: reading one firm's contractors
-- in NIP order is the firm's own index's work, where the server took this
-- one and skipped the other firms' rows.
DROP INDEX IX_KONTRAHENT_NIPL;
CREATE INDEX IX_KONTRAHENT_NIPL_WZORZEC ON KONTRAHENT (NIPL varchar_pattern_ops)
