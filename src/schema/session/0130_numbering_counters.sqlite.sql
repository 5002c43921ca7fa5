-- SPDX-License-Identifier: GPL-3.0-or-later
-- Document number counters: one row per firm, type, year and month (0 for a
-- counter of the whole year). NUMER is the next value to hand out. The
-- unique key lets the first draw of two sessions meet on one row.
CREATE TABLE RV_NUMERACJA (
    ID        INTEGER PRIMARY KEY,
    ROK       INTEGER NOT NULL,
    MIESIAC   INTEGER NOT NULL DEFAULT 0,
    NUMER     INTEGER NOT NULL,
    TYP       INTEGER NOT NULL,
    ID_FIRMY  INTEGER NOT NULL
);
CREATE UNIQUE INDEX "AK_RV_NUMERACJA" ON RV_NUMERACJA (ID_FIRMY, TYP, ROK, MIESIAC);
