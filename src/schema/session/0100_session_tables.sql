-- SPDX-License-Identifier: GPL-3.0-or-later
-- Tables of the session services: settings, audit history, SQL recording,
-- locked periods, the object-type registry, the rights catalogue, users,
-- groups and group rights, and the first columns of firms and owners.
--
-- Flags are SMALLINT 0/1 throughout. Dates are DATE (ISO text on SQLite),
-- date-and-time values TIMESTAMP. Row identifiers come from rv_max unless a
-- comment says the database assigns them, those identity columns, and the
-- binary form image of RV_HISTORIA, are completed per engine by step 101.

-- System settings (OpcjeSystemowe). One value per NazwaOpcji, scope and the
-- two owner ids, duplicates are tolerated (the reader takes the first row),
-- so the lookup index is not unique. ID is assigned by the database.
CREATE TABLE RV_USTAWIENIA_SYSTEMOWE (
    ID                      INTEGER PRIMARY KEY,
    NazwaOpcji              VARCHAR(50)  NOT NULL,
    Wartosc                 VARCHAR(200),
    IDTypuWartosci          INTEGER      NOT NULL DEFAULT 1,
    IDFirmyUdzialowca       INTEGER      NOT NULL DEFAULT 0,
    IDUzytkownika           INTEGER      NOT NULL DEFAULT 0,
    UdzialowiecProgramFirma INTEGER      NOT NULL DEFAULT 0,
    OpisOpcji               VARCHAR(200)
);
CREATE INDEX IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA
    ON RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika);

-- Audit history, written by RV_UpdateHistory. TypOperacji: 1 added,
-- 0 changed, -1 deleted. TypWlasciciela: 1 firm, 0 owner. ZapisDoBufora -1
-- marks an entry saved into the buffer. The form image (Formatka) is added
-- by step 101 because its binary type differs between the engines.
CREATE TABLE RV_HISTORIA (
    ID               INTEGER PRIMARY KEY,
    IDTypu           INTEGER      NOT NULL,
    TypOperacji      INTEGER      NOT NULL,
    IDOryginalu      INTEGER      NOT NULL,
    NrDokumentu      VARCHAR(50),
    IDWlasciciela    INTEGER,
    TypWlasciciela   SMALLINT,
    NazwaWlasciciela VARCHAR(500),
    ZapisDoBufora    SMALLINT     NOT NULL DEFAULT 0,
    IDUzytkownika    INTEGER      NOT NULL,
    IDPrivFirmy      INTEGER,
    DataModyfikacji  TIMESTAMP    NOT NULL
);
CREATE INDEX IX_RV_HISTORIA_OBIEKT ON RV_HISTORIA (IDOryginalu, IDTypu);
CREATE INDEX IX_RV_HISTORIA_DATA ON RV_HISTORIA (DataModyfikacji);

-- SQL recording ("Śledzenie SQL"): written once at program end, never keyed.
CREATE TABLE RV_FOLLOW_ME (
    IDUZytkownika INTEGER   NOT NULL,
    Command       TEXT,
    StartTime     TIMESTAMP,
    EndTime       TIMESTAMP
);

-- Locked months: a row locks the month starting on Data for a firm
-- (CzyFirma 1, IDFirmy = ID_FIRMY) or an owner (CzyFirma 0, IDFirmy = ID).
CREATE TABLE RV_BLOKOWANIE_OKRESOW (
    IDFirmy  INTEGER  NOT NULL,
    CzyFirma SMALLINT NOT NULL,
    Data     DATE     NOT NULL,
    PRIMARY KEY (IDFirmy, CzyFirma, Data)
);
CREATE INDEX IX_RV_BLOKOWANIE_OKRESOW_DATA ON RV_BLOKOWANIE_OKRESOW (Data);

-- Object types: rights code, record-kind name and the columns the linked
-- documents use. Tabela and KolumnaID are bare names (no alias), a type
-- without Tabela has no linked documents. KOD NULL: the window right is the
-- bare operation suffix.
CREATE TABLE RV_FORMS_BROWS (
    ID               INTEGER PRIMARY KEY,
    KOD              VARCHAR(100),
    Opis             VARCHAR(100),
    Tabela           VARCHAR(60),
    KolumnaID        VARCHAR(60),
    KolumnaDokumentu VARCHAR(200),
    KolumnaDaty      VARCHAR(60)
);

-- Rights catalogue. KODTREE: a node of level L is the child of the node
-- whose KODTREE equals the first 3*L characters of its own, so top nodes
-- (level 1) carry six characters. RODZAJ "FW"/"UW": conditional access by
-- firms/owners.
CREATE TABLE RV_UPRAWNIENIE (
    KOD        VARCHAR(100) NOT NULL PRIMARY KEY,
    OPIS       VARCHAR(100),
    RODZAJ     VARCHAR(10),
    KODTREE    VARCHAR(60),
    POZIOMTREE INTEGER,
    TEKST      VARCHAR(255),
    LICZNIK    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_RV_UPRAWNIENIE_KODTREE ON RV_UPRAWNIENIE (KODTREE);

-- Rights of the groups. Per (group, key): no row with ID2 = 0 means no
-- access, RODZAJ_DOSTEPU 1 full, 2 conditional with one further row per
-- permitted firm or owner in ID2 (-1 = all). Rows are deleted and rewritten
-- as a whole, so there is no key.
CREATE TABLE RV_DOSTEP (
    KOD            VARCHAR(100) NOT NULL,
    ID_GRUPY       INTEGER      NOT NULL,
    ID_FIRMY       INTEGER      NOT NULL DEFAULT 0,
    ID2            INTEGER      NOT NULL DEFAULT 0,
    ID3            INTEGER      NOT NULL DEFAULT 0,
    ID4            INTEGER      NOT NULL DEFAULT 0,
    ID5            INTEGER      NOT NULL DEFAULT 0,
    RODZAJ_DOSTEPU INTEGER      NOT NULL DEFAULT 0,
    FLAGA_STANU    VARCHAR(10),
    STATUS         INTEGER      NOT NULL DEFAULT 0
);
CREATE INDEX IX_RV_DOSTEP_GRUPA_KOD ON RV_DOSTEP (ID_GRUPY, KOD, ID2);
CREATE INDEX IX_RV_DOSTEP_KOD ON RV_DOSTEP (KOD);

-- Program users. ID is assigned by the database, the built-in administrator
-- is user 1000001, made at the first start with an explicit ID. The password
-- is kept only as a salted PBKDF2 hash (HASLO_*), HASLOS is read by the login
-- but never holds a password. PELTO_INI and PILTO_INI are the copies of the
-- user's settings files.
CREATE TABLE RV_UZYTKOWNIK (
    ID             INTEGER PRIMARY KEY,
    NAZWA          VARCHAR(30)  NOT NULL,
    NAZWISKO       VARCHAR(30),
    IMIE           VARCHAR(30),
    STANOWISKO     VARCHAR(60),
    TELEFON        VARCHAR(60),
    AKTYWNY        SMALLINT     NOT NULL DEFAULT 1,
    HASLOS         VARCHAR(69),
    HASLO_HASH     VARCHAR(128),
    HASLO_SOL      VARCHAR(64),
    HASLO_ITERACJE INTEGER,
    HOSTPROCESS    VARCHAR(20)  DEFAULT '0',
    ADRES_IP       VARCHAR(128),
    LASTLOGIN      TIMESTAMP,
    ID_FIRMY       INTEGER      NOT NULL DEFAULT 0,
    ID_UDZIALOWCA  INTEGER      NOT NULL DEFAULT 0,
    PELTO_INI      TEXT,
    PILTO_INI      TEXT,
    NIP            VARCHAR(30),
    PESEL          VARCHAR(11),
    TYP_EWIDENCJI  SMALLINT     NOT NULL DEFAULT 0,
    KRAJ_KOD       VARCHAR(10),
    KOD_POCZTOWY   VARCHAR(20),
    POCZTA         VARCHAR(20),
    WOJEWODZTWO    VARCHAR(20),
    POWIAT         VARCHAR(20),
    GMINA          VARCHAR(30),
    MIEJSCOWOSC    VARCHAR(30),
    ULICA          VARCHAR(30),
    NR_DOMU        VARCHAR(10),
    NR_LOKALU      VARCHAR(10),
    FAX            VARCHAR(30),
    E_MAIL         VARCHAR(60)
);
CREATE UNIQUE INDEX "IX_RV_UZYTKOWNIK_NAZWA" ON RV_UZYTKOWNIK (NAZWA);

-- User groups, group 1 is the administrators'. ID is assigned by the
-- database.
CREATE TABLE RV_GRUPA (
    ID      INTEGER PRIMARY KEY,
    NAZWA   VARCHAR(60) NOT NULL,
    OPIS    VARCHAR(60),
    AKTYWNA SMALLINT    NOT NULL DEFAULT 1
);

CREATE TABLE RV_grupa_uzytkownik (
    ID_GRUPY       INTEGER NOT NULL,
    ID_UZYTKOWNIKA INTEGER NOT NULL,
    PRIMARY KEY (ID_GRUPY, ID_UZYTKOWNIKA)
);
CREATE INDEX IX_RV_GRUPA_UZYTKOWNIK_UZYTKOWNIK ON RV_grupa_uzytkownik (ID_UZYTKOWNIKA);

-- Firms, shared with the sibling programs. A new firm takes the highest
-- ID_FIRMY plus one. Pelto, Zembo, Verta: NULL/0 not served, 1 served,
-- 2 detached from that program.
CREATE TABLE FIRMA (
    ID_FIRMY                     INTEGER PRIMARY KEY,
    NAZWA                        VARCHAR(31)  NOT NULL,
    NAZWA_PELNA                  VARCHAR(100),
    NIP                          VARCHAR(13),
    REGON                        VARCHAR(13),
    ORGAN_ZAL                    VARCHAR(60),
    NAZWA_REJ                    VARCHAR(100),
    NR_W_REJ                     VARCHAR(15),
    ID_RACHUNKU                  INTEGER      NOT NULL DEFAULT 0,
    PLATNIK_VAT                  SMALLINT     NOT NULL DEFAULT 0,
    RV_VATUE                     SMALLINT     NOT NULL DEFAULT 0,
    UWAGI                        VARCHAR(500),
    RV_ID_RODZAJU                INTEGER,
    RV_DATA_ROZP_DZIAL           DATE,
    RV_DATA_ZAK_DZIAL            DATE,
    RV_DATA_REJ                  DATE,
    RV_TRYB_NUMERACJI            INTEGER,
    RV_MIESIAC_AKTUALNY          DATE,
    RV_OSOBA_FIZYCZNA            SMALLINT     NOT NULL DEFAULT 0,
    RV_NUMER_STARTOWY            INTEGER,
    RV_RCA                       SMALLINT,
    RV_KDU_PATH                  VARCHAR(30),
    RV_WLASCICIEL_PLATNIKIEM_ZUS SMALLINT     NOT NULL DEFAULT 0,
    RV_ODLICZENIE_ZUS_DW         SMALLINT     NOT NULL DEFAULT 0,
    RV_AKTYWNA                   SMALLINT     NOT NULL DEFAULT 1,
    RV_ADRES_NA_VAT              SMALLINT     NOT NULL DEFAULT 0,
    RV_KSIEGA_2007               SMALLINT,
    RV_DANE_ID_DO_NIP2           SMALLINT     NOT NULL DEFAULT 0,
    RV_DANE_DO_NIPD              SMALLINT     NOT NULL DEFAULT 0,
    RV_RYCZALT_JAKO_NAJEM        SMALLINT     NOT NULL DEFAULT 0,
    RV_PIT_Z                     SMALLINT     NOT NULL DEFAULT 0,
    RV_OD_KIEDY_W_PELTOZE        DATE,
    RV_REPREZENTANT_UZ           VARCHAR(100),
    RV_ID_REPREZENTANTA          INTEGER      NOT NULL DEFAULT 0,
    RV_DATA_KONCA_VAT            DATE,
    RV_HISTORIA                  SMALLINT     NOT NULL DEFAULT 0,
    RV_STAWKI_ZEROWE             SMALLINT     NOT NULL DEFAULT 0,
    RV_SPOSOB_KSIEGOWANIA_MARZY  INTEGER,
    RV_VAT_DRUKUJ_MIESIECZNIE    SMALLINT     NOT NULL DEFAULT 0,
    RV_AUTO24D                   SMALLINT     NOT NULL DEFAULT 0,
    PELTO                        SMALLINT,
    ZEMBO                        SMALLINT,
    VERTA                        SMALLINT,
    MP                           SMALLINT     NOT NULL DEFAULT 0,
    KWARTALNY_VAT                SMALLINT     NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX "FIRMA_NAZWA" ON FIRMA (NAZWA);

-- Owners and their co-workers (ID_SZEFA = the owner's ID, empty or 0 for an
-- owner). A new row takes rv_max for table 1, plus one.
CREATE TABLE RV_UDZIALOWIEC (
    ID                         INTEGER PRIMARY KEY,
    NAZWISKO                   VARCHAR(30)  NOT NULL,
    NAZWISKO_PANIENSKIE        VARCHAR(30),
    IMIE_1                     VARCHAR(20)  NOT NULL,
    IMIE_2                     VARCHAR(20),
    IMIE_OJCA                  VARCHAR(20),
    IMIE_MATKI                 VARCHAR(20),
    MIEJSCE_URODZENIA          VARCHAR(30),
    DATA_URODZENIA             DATE,
    PLEC                       SMALLINT,
    PESEL                      VARCHAR(11),
    NIP                        VARCHAR(13),
    TYP_EWIDENCJI              SMALLINT     NOT NULL DEFAULT 0,
    DOWOD                      VARCHAR(20),
    PASZPORT                   VARCHAR(20),
    PASZPORT_PL                VARCHAR(20),
    KARTA_POBYTU               VARCHAR(20),
    TYP_DOKUMENTU_DO_NIP       INTEGER      NOT NULL DEFAULT 0,
    OBYWATELSTWO               VARCHAR(400),
    KOD_OBYWATELSTWA           VARCHAR(400),
    UWAGI                      VARCHAR(500),
    DATA_REJESTRACJI           DATE,
    NAZWA_EWIDENCJI            VARCHAR(100),
    ORGAN_REJESTRACYJNY        VARCHAR(100),
    NR_W_EWIDENCJI             VARCHAR(100),
    DATA_WYKRESLENIA           DATE,
    DATA_AKTUALIZACJI_NIP      DATE,
    MNAZWISKO                  VARCHAR(30),
    MIMIE                      VARCHAR(20),
    MDATAURODZENIA             DATE,
    MPESEL                     VARCHAR(11),
    MNIP                       VARCHAR(13),
    MTYP_EWIDENCJI             SMALLINT     NOT NULL DEFAULT 0,
    ADRESUDZIALOWCA            SMALLINT     NOT NULL DEFAULT 0,
    MKRAJ                      VARCHAR(49),
    MKRAJ_KOD                  VARCHAR(49),
    MWOJEWODZTWO               VARCHAR(30),
    MPOWIAT                    VARCHAR(45),
    MGMINA                     VARCHAR(50),
    MULICA                     VARCHAR(50),
    MNRDOMU                    VARCHAR(10),
    MNRLOKALU                  VARCHAR(10),
    MMIEJSCOWOSC               VARCHAR(45),
    MKOD                       VARCHAR(10),
    MPOCZTA                    VARCHAR(45),
    ROZLICZENIEWSPOLNE         SMALLINT     NOT NULL DEFAULT 0,
    MIESIAC_AKTUALNY           DATE,
    SPOSOB_ROZLICZANIA_PODATKU INTEGER,
    BRAK_WOLNEJ                SMALLINT     NOT NULL DEFAULT 0,
    LINIOWY_PD                 SMALLINT     NOT NULL DEFAULT 0,
    PIT_KWARTALNY              SMALLINT     NOT NULL DEFAULT 0,
    ROZNICA_REMANENTOW         INTEGER,
    ID_KONTA_FIRMY_DLA_PIT5    INTEGER      NOT NULL DEFAULT 0,
    ID_KONTA_DOMYSLNEGO        INTEGER      NOT NULL DEFAULT 0,
    ROZLICZAJ_ZUS              SMALLINT     NOT NULL DEFAULT 0,
    SPOSOB_ROZLICZANIA_ZUS     INTEGER,
    ID_FIRMY_POWIAZANEJ        INTEGER      NOT NULL DEFAULT 0,
    TYTUL_UBEZPIECZENIA_KOD    VARCHAR(6),
    EMERYTALNE                 SMALLINT     NOT NULL DEFAULT 0,
    RENTOWE                    SMALLINT     NOT NULL DEFAULT 0,
    CHOROBOWE                  SMALLINT     NOT NULL DEFAULT 0,
    WYPADKOWE                  SMALLINT     NOT NULL DEFAULT 0,
    ZDROWOTNE                  SMALLINT     NOT NULL DEFAULT 0,
    NIELICZFP                  SMALLINT     NOT NULL DEFAULT 0,
    KROTNOSC_ZDROWOTNEGO       INTEGER,
    WIECEJ_PLATNIKOW           SMALLINT     NOT NULL DEFAULT 0,
    TYP_DOKUMENTU_TOZSAMOSCI   INTEGER,
    NAZWA_SKROCONA             VARCHAR(50),
    REGON                      VARCHAR(20),
    RV_KDU_PATH                VARCHAR(30),
    RODZAJ_PLATNIKA            VARCHAR(10),
    ID_SZEFA                   INTEGER,
    HISTORIA                   SMALLINT     NOT NULL DEFAULT 1,
    PKD                        VARCHAR(10),
    RODZAJ_DZIALALN            VARCHAR(100),
    DATA_ROZP_DZIALALN         DATE,
    NAZWA                      VARCHAR(100)
);
CREATE INDEX IX_RV_UDZIALOWIEC_SZEF ON RV_UDZIALOWIEC (ID_SZEFA);
CREATE INDEX IX_RV_UDZIALOWIEC_NAZWISKO ON RV_UDZIALOWIEC (NAZWISKO, IMIE_1);
