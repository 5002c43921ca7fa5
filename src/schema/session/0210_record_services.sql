-- SPDX-License-Identifier: GPL-3.0-or-later
-- What the record operations' per-type steps touch, at the least: the
-- documents created by a procedure before their form opens (inventories,
-- internal documents, financial documents), the reservation flag of the
-- first two, settlements linked to financial documents, the linked
-- documents of any record and the PKD codes of an address. The subsystems
-- that own these tables add their columns in steps of their own.

-- Inventories and internal documents: ID_UZYTKOWNIKA holds the user who
-- reserved the row, FLAGA 1 while reserved (0 free). The inventory's number
-- and date are what its linked documents are marked with.
CREATE TABLE RV_REMANENT (
    ID             INTEGER  PRIMARY KEY,
    ID_FIRMY       INTEGER  NOT NULL,
    ID_UZYTKOWNIKA INTEGER  NOT NULL DEFAULT 0,
    FLAGA          SMALLINT NOT NULL DEFAULT 0,
    NUMER          VARCHAR(30),
    DATA           DATE
);
CREATE INDEX IX_RV_REMANENT_FIRMA ON RV_REMANENT (ID_FIRMY);

CREATE TABLE RV_DOWOD_WEWNETRZNY (
    ID             INTEGER  PRIMARY KEY,
    ID_FIRMY       INTEGER  NOT NULL,
    ID_UZYTKOWNIKA INTEGER  NOT NULL DEFAULT 0,
    FLAGA          SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_RV_DOWOD_WEWNETRZNY_FIRMA ON RV_DOWOD_WEWNETRZNY (ID_FIRMY);

CREATE TABLE RV_DOKUMENT_FINANSOWY (
    ID_DOKUMENTU_FINANSOWEGO INTEGER PRIMARY KEY,
    ID_FIRMY                 INTEGER NOT NULL
);
CREATE INDEX IX_RV_DOKUMENT_FINANSOWY_FIRMA ON RV_DOKUMENT_FINANSOWY (ID_FIRMY);

-- Settlements; a settlement may be linked to a financial document, and the
-- link goes when the document is deleted.
CREATE TABLE RV_ROZRACHUNEK (
    ID                       INTEGER PRIMARY KEY,
    ID_FIRMY                 INTEGER NOT NULL DEFAULT 0,
    ID_DOKUMENTU_FINANSOWEGO INTEGER
        CONSTRAINT FK_ROZRACHUNEK_DOKUMENT_FINANSOWY
        REFERENCES RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO) ON DELETE SET NULL
);
CREATE INDEX IX_RV_ROZRACHUNEK_DOKUMENT ON RV_ROZRACHUNEK (ID_DOKUMENTU_FINANSOWEGO);

-- Documents linked to a record: IDTABELI the record's object type, IDZAPISU
-- its identifier, or the negated user identifier while the record is being
-- added.
CREATE TABLE RV_DOKUMENT_POWIAZANY (
    ID               INTEGER PRIMARY KEY,
    IDTABELI         INTEGER NOT NULL,
    IDZAPISU         INTEGER NOT NULL,
    CECHADOKUMENTU   VARCHAR(100),
    DATAWPROWADZENIA DATE
);
CREATE INDEX IX_RV_DOKUMENT_POWIAZANY_ZAPIS ON RV_DOKUMENT_POWIAZANY (IDTABELI, IDZAPISU);

-- PKD codes of a firm address; while the address is being added its codes
-- are kept under the negated user identifier.
CREATE TABLE RV_PKD (
    ID       INTEGER PRIMARY KEY,
    IDADRESU INTEGER NOT NULL DEFAULT 0,
    KOD      VARCHAR(10)
);
CREATE INDEX IX_RV_PKD_ADRES ON RV_PKD (IDADRESU)
