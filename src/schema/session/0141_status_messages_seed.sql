-- SPDX-License-Identifier: GPL-3.0-or-later
-- The status-message dictionary as its refill script writes it.
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (31, 1, 'W', 'Konieczne sporządzenie planu amortyzacji', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (31, 2, 'I', 'Brak powiązania operacji przyjęcia środka trwałego z dokumentem z rejestru lub spoza rejestru VAT', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (31, 3, 'I', 'Brak powiązania operacji środka trwałego z dokumentem z rejestru lub spoza rejestru VAT', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (31, 4, 'I', 'Nie zweryfikowano przypisania dokumentu do operacji środka trwałego', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (31, 5, 'I', 'Środek trwały wyłączony przez użytkownika z operacji 24d PDOF', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (8, 1, 'I', 'Dokument zaimportowany z VERTA DOS', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (8, 2, 'I', 'Dokument zaimportowany z VERTA WIN', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (8, 3, 'I', 'Dokument zaimportowany z pliku tekstowego', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (8, 5, 'I', 'Księga z przeniesienia', '');
INSERT INTO RV_SRC_KOMUNIKATOW (ID_TYPU_OBIEKTU, IDKomunikatu, Typ, Tekst, Opis) VALUES (8, 7, 'I', 'Dokument powiązany ze środkiem trwałym', '');
