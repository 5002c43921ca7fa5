-- SPDX-License-Identifier: GPL-3.0-or-later
-- One row per option: the key, the scope and the two owner ids identify a
-- value, so two sessions saving a new option at the same time cannot both
-- insert it. Rows doubled before the index existed are reduced to the oldest,
-- the one the readers took. The name is quoted so that PostgreSQL keeps its
-- case, as for the other named keys.
DELETE FROM RV_USTAWIENIA_SYSTEMOWE
 WHERE EXISTS (SELECT 1 FROM RV_USTAWIENIA_SYSTEMOWE o
                WHERE o.NazwaOpcji = RV_USTAWIENIA_SYSTEMOWE.NazwaOpcji
                  AND o.UdzialowiecProgramFirma = RV_USTAWIENIA_SYSTEMOWE.UdzialowiecProgramFirma
                  AND o.IDFirmyUdzialowca = RV_USTAWIENIA_SYSTEMOWE.IDFirmyUdzialowca
                  AND o.IDUzytkownika = RV_USTAWIENIA_SYSTEMOWE.IDUzytkownika
                  AND o.ID < RV_USTAWIENIA_SYSTEMOWE.ID);
DROP INDEX IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA;
CREATE UNIQUE INDEX "IX_RV_USTAWIENIA_SYSTEMOWE_OPCJA"
    ON RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika);
