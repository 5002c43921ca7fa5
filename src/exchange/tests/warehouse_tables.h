// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse program's tables as the tests stand them in: just the
// columns the views read. Its contractors apart: in a database it shares
// with this program they are this program's.
#include <QString>
#include <functional>

namespace qx::test {

inline void TabeleMagazynu(const std::function<void(const QString&)>& exec)
{
    for (const char* s : {
             "create table dokument_handlowy (id_dokumentu_handlowego INTEGER PRIMARY KEY, id_dok_oryginalnego "
             "INTEGER, id_firmy INTEGER, id_magazynu INTEGER, id_kontrahenta INTEGER, id_typu INTEGER, "
             "typ_dokumentu VARCHAR(3), dok_korekty INTEGER, numer VARCHAR(30), Forma_platnosci VARCHAR(30), "
             "rodzaj_plat INTEGER, obliczanie_wg_cen INTEGER, wartosc_netto NUMERIC(14,2), wartosc_brutto "
             "NUMERIC(14,2), uwagi VARCHAR(100), mp INTEGER, data_wplywu INTEGER, data_wystawienia INTEGER, "
             "data_sprzedazy INTEGER, termin_plat INTEGER, dok_zaksiegowany INTEGER, dok_zablokowany INTEGER, "
             "fiskalny_ok INTEGER, trojstronny_ue INTEGER, potwierdzony_ue INTEGER, trybrejestracji INTEGER, "
             "dok_handlowy INTEGER, wewnetrzny INTEGER, marzowy INTEGER, dok_wal INTEGER)",
             "create table typ_dokumentu_handlowego (id_typu INTEGER PRIMARY KEY, sygnatura VARCHAR(10), nazwa "
             "VARCHAR(60), typ_dokumentu VARCHAR(3), kolejnosc INTEGER)",
             "create table magazyn (id_magazynu INTEGER PRIMARY KEY, nazwa VARCHAR(40))",
             "create table artykul (id_artykulu INTEGER PRIMARY KEY, rodzaj VARCHAR(20))",
             "create table pozycja_dokumentu_magazynowego (id_dok_handlowego INTEGER, id_artykulu INTEGER, "
             "cena_netto NUMERIC(14,2), cena_brutto NUMERIC(14,2), ilosc NUMERIC(14,4), przelicznik "
             "NUMERIC(14,4), rabat NUMERIC(6,2), rabat2 NUMERIC(6,2))",
             "create table inter_dokh_vat_v (id_dokumentu_handlowego INTEGER, KOD_VAT VARCHAR(4), netto "
             "NUMERIC(14,2), vat NUMERIC(14,2))",
             "create table wartosc_zakupu_dokumentu_handlowego (id_dokumentu_handlowego INTEGER, "
             "wartosc_zakupu_Brutto NUMERIC(14,2))",
             "create table b1_pozycja (ID_DOK_HANDLOWEGO INTEGER, wartosc_brutto NUMERIC(14,2))",
             "insert into typ_dokumentu_handlowego values (1, 'FV', 'Faktura VAT', 's', 1)",
             "insert into magazyn values (1, 'Główny')",
         })
        exec(QString::fromUtf8(s));
}

// The peer warehouse's own contractors.
inline const char* const TabelaKontrahentowMagazynu =
    "create table kontrahent (id_kontrahenta INTEGER PRIMARY KEY, nazwa VARCHAR(40), nazwa_pelna VARCHAR(200), "
    "kod_pocztowy VARCHAR(6), miejscowosc VARCHAR(40), ulica_lokal VARCHAR(60), nip VARCHAR(20))";

} // namespace qx::test
