-- SPDX-License-Identifier: GPL-3.0-or-later
-- Contact persons of a contractor; the key is given by the database.
CREATE TABLE KONTAKT (
    ID_KONTAKTU    INTEGER PRIMARY KEY,
    ID_KONTRAHENTA INTEGER NOT NULL,
    NAZWISKO       VARCHAR(50),
    IMIE           VARCHAR(20),
    TYTUL          VARCHAR(20),
    STANOWISKO     VARCHAR(50),
    TEL            VARCHAR(50),
    TEL_KOM        VARCHAR(50),
    FAX            VARCHAR(50),
    E_MAIL         VARCHAR(50),
    UWAGI          VARCHAR(500),
    DOMYSLNY       SMALLINT
);
CREATE INDEX IX_KONTAKT_KONTRAHENT ON KONTAKT (ID_KONTRAHENTA, NAZWISKO)
