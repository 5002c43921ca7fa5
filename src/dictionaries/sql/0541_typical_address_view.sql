-- SPDX-License-Identifier: GPL-3.0-or-later
-- The list of typical addresses with the name of their tax office.
CREATE VIEW RV_V_ADRES_TYPOWY AS
SELECT a.ID, a.SYM_KRAJU, a.WOJEWODZTWO, a.POWIAT, a.GMINA, a.MIEJSCOWOSC, a.KOD_POCZTOWY, a.POCZTA,
       a.DoFiltra, u.NAZWA AS Nazwa, a.IDUrzeduSkarbowego
FROM RV_ADRES_TYPOWY a
LEFT JOIN URZEDY u ON u.ID_URZEDU = a.IDUrzeduSkarbowego
