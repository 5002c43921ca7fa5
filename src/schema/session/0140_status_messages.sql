-- SPDX-License-Identifier: GPL-3.0-or-later
-- Status messages of objects: the dictionary (object type, message number),
-- the messages each object carries (one row per object and message, kept by
-- RV_UstawStatusObiektu and RV_UsunStatusObiektu) and the view the program
-- reads them through. No foreign key to the dictionary: its refill script
-- deletes every row before it inserts them again.
CREATE TABLE RV_SRC_KOMUNIKATOW (
    ID_TYPU_OBIEKTU  INTEGER      NOT NULL,
    IDKomunikatu     INTEGER      NOT NULL,
    Typ              VARCHAR(1)   NOT NULL,
    Tekst            VARCHAR(255) NOT NULL,
    Opis             VARCHAR(2000),
    PRIMARY KEY (ID_TYPU_OBIEKTU, IDKomunikatu)
);
CREATE TABLE RV_KOMUNIKATY_OBIEKTOW (
    ID_TYPU_OBIEKTU  INTEGER NOT NULL,
    ID_OBIEKTU       INTEGER NOT NULL,
    ID_KOMUNIKATU    INTEGER NOT NULL,
    PRIMARY KEY (ID_TYPU_OBIEKTU, ID_OBIEKTU, ID_KOMUNIKATU)
);
CREATE INDEX RV_KOMUNIKATY_OBIEKTOW_KOMUNIKAT ON RV_KOMUNIKATY_OBIEKTOW (ID_TYPU_OBIEKTU, ID_KOMUNIKATU);
CREATE VIEW RV_V_KOMUNIKATY AS
    SELECT K.ID_TYPU_OBIEKTU, K.ID_OBIEKTU AS IDDeklaracji, K.ID_KOMUNIKATU, S.Typ, S.Tekst
    FROM RV_KOMUNIKATY_OBIEKTOW K
    LEFT JOIN RV_SRC_KOMUNIKATOW S
        ON S.ID_TYPU_OBIEKTU = K.ID_TYPU_OBIEKTU AND S.IDKomunikatu = K.ID_KOMUNIKATU;
