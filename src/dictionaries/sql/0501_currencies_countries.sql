-- SPDX-License-Identifier: GPL-3.0-or-later
-- Currencies and countries, shared with the sibling programs and keyed by
-- the symbol the user types; and the official lists of tax offices and ZUS
-- units the office card picks its code from. The official lists start
-- empty: their rows come from the published registers, never from here.
CREATE TABLE kraje (
    sym_kraju VARCHAR(3)  PRIMARY KEY,
    nazwa     VARCHAR(50) NOT NULL
);
CREATE UNIQUE INDEX "AK_KRAJE_NAZWA_KRAJE" ON kraje (nazwa);

CREATE TABLE waluty (
    sym_waluty     VARCHAR(3)  PRIMARY KEY,
    nazwa          VARCHAR(30) NOT NULL,
    sym_kraju      VARCHAR(3),
    numer          INTEGER     NOT NULL DEFAULT 0,
    mnoznik_waluty INTEGER     NOT NULL DEFAULT 1
);

-- Tax offices: ID is the office's official code; Naczelnik the head the
-- declarations are addressed to.
CREATE TABLE KODY_US (
    ID        VARCHAR(10)  PRIMARY KEY,
    NazwaUS   VARCHAR(100) NOT NULL,
    Miasto    VARCHAR(50),
    Naczelnik VARCHAR(100)
);
CREATE INDEX IX_KODY_US_MIASTO ON KODY_US (Miasto, NazwaUS);

-- ZUS units: a code with "0000" in its 3rd to 6th characters is a regional
-- branch, any other a unit of the branch before it in code order.
CREATE TABLE KODY_ZUS (
    KodZUS   VARCHAR(10)  PRIMARY KEY,
    NazwaZUS VARCHAR(100) NOT NULL
)
