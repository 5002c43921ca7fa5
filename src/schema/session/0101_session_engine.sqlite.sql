-- SPDX-License-Identifier: GPL-3.0-or-later
-- SQLite part of the session tables. The ID columns the database assigns
-- (RV_USTAWIENIA_SYSTEMOWE, RV_UZYTKOWNIK, RV_GRUPA) are INTEGER PRIMARY KEY
-- already, which SQLite fills with the highest ID plus one.
ALTER TABLE RV_HISTORIA ADD COLUMN Formatka BLOB;
