-- SPDX-License-Identifier: GPL-3.0-or-later
-- The last identifier given out per table number (procedure rv_max).
CREATE TABLE QX_ID_COUNTER (
    TABLE_NO INTEGER NOT NULL PRIMARY KEY,
    LAST_ID BIGINT NOT NULL
);
