-- SPDX-License-Identifier: GPL-3.0-or-later
-- Lists page and mark their rows by a whole-number key: for the currencies
-- and countries it is the symbol's (at most three) code points, 21 bits
-- each, so the key orders as the symbol does and turns back into it.
CREATE VIEW RV_V_WALUTY AS
SELECT (COALESCE(unicode(substr(sym_waluty, 1, 1)), 0) << 42)
     | (COALESCE(unicode(substr(sym_waluty, 2, 1)), 0) << 21)
     |  COALESCE(unicode(substr(sym_waluty, 3, 1)), 0) AS ID,
       sym_waluty, nazwa, sym_kraju
FROM waluty;
CREATE VIEW RV_V_KRAJE AS
SELECT (COALESCE(unicode(substr(sym_kraju, 1, 1)), 0) << 42)
     | (COALESCE(unicode(substr(sym_kraju, 2, 1)), 0) << 21)
     |  COALESCE(unicode(substr(sym_kraju, 3, 1)), 0) AS ID,
       sym_kraju, nazwa
FROM kraje
