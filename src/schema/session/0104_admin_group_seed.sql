-- SPDX-License-Identifier: GPL-3.0-or-later
-- Group 1: membership makes a user an administrator. No user and no
-- password come with the schema, the first start creates the administrator.
INSERT INTO RV_GRUPA (ID, NAZWA, OPIS, AKTYWNA) VALUES (1, 'Administratorzy', 'Administratorzy programu', 1);
