-- SPDX-License-Identifier: GPL-3.0-or-later
-- Tables of the firm, owner and address look-ups: the kinds of records and
-- the taxation of each year, the dated addresses and the bank accounts of
-- firms, owners, employees, contractors and tax offices, the book entries,
-- the business events of automatic postings, the sources of internal
-- documents and the one-person firms. Only the columns the look-ups read;
-- the subsystems that edit these tables add theirs in later steps.

-- Kind of records of a firm from a year on (1 book, 2 rental, 3 lump sum).
CREATE TABLE RV_HISTORIA_DZIALALNOSCI (
    ID                    INTEGER PRIMARY KEY,
    IDFIRMY               INTEGER  NOT NULL,
    Rok                   INTEGER  NOT NULL,
    RV_ID_RODZAJU         INTEGER  NOT NULL,
    RV_RYCZALT_JAKO_NAJEM SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_HISTORIA_DZIALALNOSCI_FIRMA ON RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok);

-- How an owner settles income tax from a year on.
CREATE TABLE RV_HISTORIA_UDZIALOWCA (
    ID                         INTEGER PRIMARY KEY,
    IDUdzialowca               INTEGER  NOT NULL,
    Rok                        INTEGER  NOT NULL,
    Sposob_rozliczania_podatku INTEGER,
    liniowy_PD                 SMALLINT NOT NULL DEFAULT 0,
    Brak_wolnej                SMALLINT NOT NULL DEFAULT 0,
    PIT_kwartalny              SMALLINT NOT NULL DEFAULT 0,
    rozliczenieWspolne         SMALLINT NOT NULL DEFAULT 0,
    KWOTA_PD_UPR               BIGINT
);
CREATE INDEX IX_HISTORIA_UDZIALOWCA_UDZIALOWIEC ON RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok);

-- Addresses of firms: S seat, D place of activity, K correspondence,
-- R where the documentation is kept.
CREATE TABLE ADRESY_FIRMY (
    ID_ADRESY_FIRMY      INTEGER PRIMARY KEY,
    ID_FIRMY             INTEGER     NOT NULL,
    TYP_ADRESU           VARCHAR(1)  NOT NULL,
    RV_DATA_OD           DATE        NOT NULL,
    RV_DATA_DO           DATE,
    DATA_OD              INTEGER,
    SYM_KRAJU            VARCHAR(3)  DEFAULT 'PL',
    WOJEWODZTWO          VARCHAR(20),
    POWIAT               VARCHAR(40),
    GMINA                VARCHAR(30),
    MIEJSCOWOSC          VARCHAR(30),
    ULICA                VARCHAR(30),
    NR_DOMU              VARCHAR(10),
    NR_LOKALU            VARCHAR(10),
    KOD_POCZTOWY         VARCHAR(20),
    POCZTA               VARCHAR(20),
    SKRYTKA              VARCHAR(10),
    TELEFON              VARCHAR(30),
    FAKS                 VARCHAR(30),
    E_MAIL               VARCHAR(60),
    ID_URZEDU_SKARBOWEGO INTEGER     NOT NULL DEFAULT 0,
    RV_ID_ZUS            INTEGER     NOT NULL DEFAULT 0,
    RV_ID_GUS            INTEGER     NOT NULL DEFAULT 0,
    RV_ZNACZNIK          INTEGER     NOT NULL DEFAULT 0,
    RV_OPIS_NIETYPOWY    VARCHAR(200),
    RV_SUBREGON          VARCHAR(20),
    RV_NAZWALOKALNA      VARCHAR(100)
);
CREATE INDEX IX_ADRESY_FIRMY_FIRMA ON ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD);

-- Addresses of employees: M residence, Z registered residence, K correspondence.
CREATE TABLE ADRESY_PRACOWNIKA (
    ID_ADRESY_PRAC          INTEGER PRIMARY KEY,
    ID_PRACOWNIKA           INTEGER     NOT NULL,
    TYP_ADRESU              VARCHAR(1)  NOT NULL,
    RV_DATA_OD              DATE        NOT NULL,
    RV_DATA_DO              DATE,
    DATA_OD                 INTEGER,
    SYM_KRAJU               VARCHAR(3)  DEFAULT 'PL',
    WOJEWODZTWO             VARCHAR(20),
    POWIAT                  VARCHAR(40),
    GMINA                   VARCHAR(30),
    MIEJSCOWOSC             VARCHAR(30),
    ULICA                   VARCHAR(30),
    SKRYTKA                 VARCHAR(10),
    NR_DOMU                 VARCHAR(10),
    NR_LOKALU               VARCHAR(10),
    KOD_POCZTOWY            VARCHAR(20),
    POCZTA                  VARCHAR(20),
    TELEFON                 VARCHAR(30),
    FAKS                    VARCHAR(30),
    E_MAIL                  VARCHAR(60),
    RV_ID_URZEDU_SKARBOWEGO INTEGER     NOT NULL DEFAULT 0
);
CREATE INDEX IX_ADRESY_PRACOWNIKA_PRACOWNIK ON ADRESY_PRACOWNIKA (ID_PRACOWNIKA, TYP_ADRESU, RV_DATA_OD);

-- Addresses of owners: M residence, Z registered residence, K correspondence.
CREATE TABLE RV_ADRES_UDZIALOWCA (
    ID                   INTEGER PRIMARY KEY,
    ID_UDZIALOWCA        INTEGER     NOT NULL,
    TYP_ADRESU           VARCHAR(1)  NOT NULL,
    DATA_OD              DATE        NOT NULL,
    DATA_DO              DATE,
    SYM_KRAJU            VARCHAR(3)  DEFAULT 'PL',
    WOJEWODZTWO          VARCHAR(20),
    POWIAT               VARCHAR(40),
    GMINA                VARCHAR(30),
    MIASTO               VARCHAR(30),
    ULICA                VARCHAR(30),
    SKRYTKA              VARCHAR(10),
    NR_DOMU              VARCHAR(10),
    NR_LOKALU            VARCHAR(10),
    KOD_POCZTOWY         VARCHAR(20),
    POCZTA               VARCHAR(20),
    TELEFON              VARCHAR(30),
    FAX                  VARCHAR(30),
    EMAIL                VARCHAR(60),
    ID_URZEDU_SKARBOWEGO INTEGER     NOT NULL DEFAULT 0,
    ID_ZUS               INTEGER     NOT NULL DEFAULT 0,
    ID_GUS               INTEGER     NOT NULL DEFAULT 0
);
CREATE INDEX IX_ADRES_UDZIALOWCA_UDZIALOWIEC ON RV_ADRES_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD);

-- The accounting office's own addresses.
CREATE TABLE RV_ADRES_BIURA (
    ID           INTEGER PRIMARY KEY,
    DATA_OD      DATE        NOT NULL,
    DATA_DO      DATE,
    SYM_KRAJU    VARCHAR(3)  DEFAULT 'PL',
    WOJEWODZTWO  VARCHAR(20),
    POWIAT       VARCHAR(40),
    GMINA        VARCHAR(30),
    ULICA        VARCHAR(30),
    NR_DOMU      VARCHAR(10),
    NR_LOKALU    VARCHAR(10),
    KOD_POCZTOWY VARCHAR(20),
    MIASTO       VARCHAR(30),
    POCZTA       VARCHAR(20),
    TELEFON      VARCHAR(30),
    FAX          VARCHAR(30),
    EMAIL        VARCHAR(60),
    SKRYTKA      VARCHAR(10)
);

-- Typical addresses offered for new ones.
CREATE TABLE RV_ADRES_TYPOWY (
    ID           INTEGER PRIMARY KEY,
    SYM_KRAJU    VARCHAR(3)  DEFAULT 'PL',
    WOJEWODZTWO  VARCHAR(20),
    MIEJSCOWOSC  VARCHAR(30),
    KOD_POCZTOWY VARCHAR(20)
);

-- Parties that have a main bank account of their own.
CREATE TABLE KONTRAHENT (
    ID_KONTRAHENTA INTEGER PRIMARY KEY,
    ID_RACHUNKU    INTEGER
);
CREATE TABLE PRACOWNIK (
    ID_PRACOWNIKA INTEGER PRIMARY KEY,
    ID_RACHUNKU   INTEGER
);
CREATE TABLE URZEDY (
    ID_URZEDU   INTEGER PRIMARY KEY,
    ID_RACHUNKU INTEGER
);

-- Bank accounts; a firm's account is used from RV_DATA_OD to RV_DATA_DO
-- (NULL: open-ended).
CREATE TABLE RACHUNEK_FIRMY (
    ID_RACHUNKU     INTEGER PRIMARY KEY,
    ID_FIRMY        INTEGER     NOT NULL,
    NUMER_RACHUNKU  VARCHAR(40),
    RV_DATA_OD      DATE,
    RV_DATA_DO      DATE
);
CREATE INDEX IX_RACHUNEK_FIRMY_FIRMA ON RACHUNEK_FIRMY (ID_FIRMY);
CREATE TABLE RACHUNEK_KONTRAHENTA (
    ID_RACHUNKU    INTEGER PRIMARY KEY,
    ID_KONTRAHENTA INTEGER     NOT NULL,
    NUMER_RACHUNKU VARCHAR(40)
);
CREATE INDEX IX_RACHUNEK_KONTRAHENTA_KONTRAHENT ON RACHUNEK_KONTRAHENTA (ID_KONTRAHENTA);
CREATE TABLE RACHUNEK_PRACOWNIKA (
    ID_RACHUNKU    INTEGER PRIMARY KEY,
    ID_PRACOWNIKA  INTEGER     NOT NULL,
    NUMER_RACHUNKU VARCHAR(40)
);
CREATE INDEX IX_RACHUNEK_PRACOWNIKA_PRACOWNIK ON RACHUNEK_PRACOWNIKA (ID_PRACOWNIKA);
CREATE TABLE RV_RACHUNEK_UDZIALOWCA (
    ID_RACHUNKU    INTEGER PRIMARY KEY,
    ID_UDZIALOWCA  INTEGER     NOT NULL,
    NUMER_RACHUNKU VARCHAR(40)
);
CREATE INDEX IX_RACHUNEK_UDZIALOWCA_UDZIALOWIEC ON RV_RACHUNEK_UDZIALOWCA (ID_UDZIALOWCA);
CREATE TABLE RACHUNEK_URZEDU (
    ID_RACHUNKU    INTEGER PRIMARY KEY,
    ID_URZEDU      INTEGER     NOT NULL,
    NUMER_RACHUNKU VARCHAR(40)
);
CREATE INDEX IX_RACHUNEK_URZEDU_URZAD ON RACHUNEK_URZEDU (ID_URZEDU);

-- Book entries; ID_FIRMY is the negated firm while the entry is in the
-- firm's buffer.
CREATE TABLE RV_ZAPIS (
    ID           INTEGER PRIMARY KEY,
    ID_FIRMY     INTEGER     NOT NULL,
    DATA_ZAPISU  DATE,
    NR_DOKUMENTU VARCHAR(50)
);
CREATE INDEX IX_ZAPIS_FIRMA ON RV_ZAPIS (ID_FIRMY, DATA_ZAPISU);

-- A firm's further data: the business events of its automatic postings.
CREATE TABLE RV_DANE_FIRMY (
    ID                       INTEGER PRIMARY KEY,
    ID_ZDARZENIA_RACHUNKI    INTEGER NOT NULL DEFAULT 0,
    ID_ZDARZENIA_AMORTYZACJA INTEGER NOT NULL DEFAULT 0,
    ID_ZDARZENIA_ZUS         INTEGER NOT NULL DEFAULT 0,
    ID_ZDARZENIA_DETAL       INTEGER NOT NULL DEFAULT 0,
    ID_ZDARZENIA_WKOSZTY     INTEGER NOT NULL DEFAULT 0,
    ID_ZDARZENIA_WPRZYCHODY  INTEGER NOT NULL DEFAULT 0
);

-- Sources of internal documents.
CREATE TABLE RV_ZRODLO_DW (
    ID  INTEGER PRIMARY KEY,
    Typ INTEGER NOT NULL
);

-- One-person firms whose VAT data go to the declarations of a master firm.
CREATE TABLE RV_FIRMY_JEDNOOSOBOWE (
    ID_FIRMY        INTEGER PRIMARY KEY,
    ID_FIRMA_MASTER INTEGER NOT NULL
);
