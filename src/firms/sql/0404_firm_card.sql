-- SPDX-License-Identifier: GPL-3.0-or-later
-- What the firm card reads and writes beside FIRMA: an inventory's amount
-- (money in 1/10000) and its change-of-shares flag; one responsible person
-- per firm and scope (doubled rows reduced to the oldest, which the
-- current-firm loader took); several e-declaration rows of one firm, one
-- per declaration code, while every other setting keeps one row per
-- combination.
ALTER TABLE RV_REMANENT ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;
ALTER TABLE RV_REMANENT ADD COLUMN ZMIANA_UDZIALOW SMALLINT NOT NULL DEFAULT 0;
DELETE FROM RV_ODPOWIEDZIALNOSC
 WHERE EXISTS (SELECT 1 FROM RV_ODPOWIEDZIALNOSC o
                WHERE o.IDFIRMY = RV_ODPOWIEDZIALNOSC.IDFIRMY
                  AND o.ZAKRES = RV_ODPOWIEDZIALNOSC.ZAKRES
                  AND o.ID < RV_ODPOWIEDZIALNOSC.ID);
DROP INDEX IX_RV_ODPOWIEDZIALNOSC_FIRMA;
CREATE UNIQUE INDEX "AK_RV_ODPOWIEDZIALNOSC_ZAKRES" ON RV_ODPOWIEDZIALNOSC (IDFIRMY, ZAKRES);
DROP INDEX "IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA";
CREATE UNIQUE INDEX "IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA"
    ON RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika)
 WHERE NOT (NazwaOpcji = 'UzywajEDeklaracji' AND UdzialowiecProgramFirma = 1);
CREATE UNIQUE INDEX "AK_RV_USTAWIENIA_EDEKLARACJE"
    ON RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika, Wartosc)
 WHERE NazwaOpcji = 'UzywajEDeklaracji' AND UdzialowiecProgramFirma = 1
