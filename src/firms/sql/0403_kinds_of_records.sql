-- SPDX-License-Identifier: GPL-3.0-or-later
-- The kinds of records a firm keeps in a year (RV_HISTORIA_DZIALALNOSCI
-- names them by id): the book, rental income, the lump-sum register.
CREATE TABLE RV_RODZAJ_DZIALALNOSCI (
    ID                 INTEGER PRIMARY KEY,
    NAZWA_DZIALALNOSCI VARCHAR(60) NOT NULL
);
INSERT INTO RV_RODZAJ_DZIALALNOSCI (ID, NAZWA_DZIALALNOSCI) VALUES (1, 'Księga przychodów i rozchodów');
INSERT INTO RV_RODZAJ_DZIALALNOSCI (ID, NAZWA_DZIALALNOSCI) VALUES (2, 'Najem');
INSERT INTO RV_RODZAJ_DZIALALNOSCI (ID, NAZWA_DZIALALNOSCI) VALUES (3, 'Ryczałt');
