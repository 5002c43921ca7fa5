// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/object_types.h"
#include <algorithm>
#include <iterator>

namespace qx {

namespace {

// Type, registry table (key), edit form, list window, sets, own path.
constexpr WierszTypuObiektu kTypy[] = {
    {1, "RV_udzialowiec", "id", "TFUdzialowiec", "TFUdzialowiecB", 0, false},
    {2, "Banki", "id_banku", "TFBank", "TFBankB", ZbiorS, false},
    {3, "firma", "id_firmy", "TFFirma", "TFFirmaB", ZbiorS, false},
    {4, "RV_V_kontrahent", "id_kontrahenta", "TFKontrahent", "TFKontrahentB", ZbiorS, false},
    {5, "urzedy", "id_urzedu", "TFUrzad_Skarbowy", "TFUrzad_SkarbowyB", ZbiorS, false},
    {6, "RV_rejestr_vat", "id", "TFRejestrVAT", "TFRejestrVATB", 0, false},
    {7, "RV_udzialy", "id", "TFUdzial", "", 0, false},
    {8, "rv_zapis", "id", "TFZapisKPVat", "TFZapisKPVatB", ZbiorW, true},
    {9, "RV_remanent", "id", "TFRemanent", "TFRemanentB", 0, false},
    {10, "RV_klasyfikacja", "id", "", "", 0, false},
    {11, "RV_grupa_klasyfikacji", "id", "TFGrupaKlasyfikacji", "TFGrupaKlasyfikacjiB", 0, false},
    {12, "RV_zdarzenie_gospodarcze", "id", "TFZdarzenie", "TFZdarzenieB", ZbiorW, false},
    {14, "RV_Adres_Udzialowca", "id", "TFAdres", "", 0, false},
    {15, "Adresy_Firmy", "id_adresy_firmy", "TFAdres", "", 0, false},
    {16, "RV_pozycja_remanentu", "id", "TFPozycjaRemanentu", "", 0, false},
    {17, "RV_Jednostka_miary", "id", "TFJednostkaMiary", "TFJednostkaMiaryB", 0, false},
    {18, "RV_uzytkownik", "id", "TFUzytkownik", "TFUzytkownikB", 0, false},
    {19, "RV_Samochod", "id", "TFSamochod", "TFSamochodB", 0, false},
    {20, "RV_Stawka_za_kilometr", "id", "TFStawkaZaKilometr", "TFStawkaZaKilometrB", 0, false},
    {21, "RV_Przejazd", "id", "TFPrzejazd", "TFPrzejazdB", ZbiorW, false},
    {22, "RV_Trasa", "id", "TFTrasa", "TFTrasaB", 0, false},
    {23, "RV_Dowod_Wewnetrzny", "id", "TFDowodWewnetrzny", "TFDowodWewnetrznyB", 0, true},
    {24, "RV_Pozycja_Dowodu_Wewnetrznego", "id", "TFPozycjaDowoduWewnetrznego", "", ZbiorW, false},
    {25, "RV_drzewo_filtrow", "id", "TFFilterTreeUpdate", "", 0, false},
    {26, "RV_filtr", "id", "", "", 0, false},
    {27, "RV_pozycja_filtra", "id", "", "", 0, false},
    {28, "RV_pozycja_ewidencji", "id", "TFEwidencja", "", ZbiorW, false},
    {29, "RV_ewidencja", "id", "", "", 0, false},
    {30, "RV_deklaracja p", "id", "", "TFDeklaracjaB", 0, false},
    {31, "RV_srodek_trwaly s", "id", "TFSrodekTrwaly", "TFSrodekTrwalyB", 0, false},
    {32, "RV_st_operacja", "id", "TFSTOperacja", "", 0, false},
    {33, "RV_krst", "id", "TFKRST", "TFKRSTB", 0, false},
    {34, "RV_stawka_amortyzacyjna", "id", "TFStawkaAmortyzacyjna", "TFStawkaAmortyzacyjnaB", 0, false},
    {35, "RV_st_miejsce", "id", "TFSTMiejsce", "TFSTMiejsceB", 0, false},
    {36, "RV_dokument_finansowy df", "ID_Dokumentu_finansowego", "TFDokumentFinansowy", "TFDokumentFinansowyB", ZbiorW, false},
    {38, "RV_grupa", "id", "TFGrupa", "", 0, false},
    {39, "Kraje", "sym_kraju", "TFKraj", "TFKrajB", ZbiorL, false},
    {40, "Waluty", "sym_waluty", "TFWaluta", "TFWalutaB", ZbiorL, false},
    {41, "rachunek_firmy", "id_rachunku", "TFRachunek", "TFRachunekB", ZbiorL, false},
    {42, "rachunek_kontrahenta", "id_rachunku", "TFRachunek", "TFRachunekB", ZbiorL, false},
    {43, "rv_rachunek_udzialowca", "id_rachunku", "TFRachunek", "TFRachunekB", ZbiorL, false},
    {44, "rachunek_urzedu", "id_rachunku", "TFRachunek", "TFRachunekB", ZbiorL, false},
    {45, "pracownik", "id_pracownika", "TFPracownik", "TFPracownikB", ZbiorS, false},
    {46, "rachunek_pracownika", "id_rachunku", "TFRachunek", "TFRachunekB", ZbiorL, false},
    {47, "rv_lista_plac", "id", "TFListaPlac", "TFListaPlacB", ZbiorW, false},
    {48, "rv_pozycja_listy_plac", "id", "TFPozycjaListy", "", 0, false},
    {49, "rv_umowa", "id", "TFUmowa", "TFUmowaB", ZbiorW, false},
    {50, "adresy_pracownika", "ID_ADRESY_PRAC", "TFAdres", "", 0, false},
    {51, "rv_dane_pracownika", "id_pracownika", "TFDanePracownika", "", 0, false},
    {52, "rv_swiadczenie", "id", "TFSwiadczenie", "", 0, false},
    {53, "rv_stawka_zus", "id", "TFStawkaZUS", "TFStawkaZUSB", ZbiorW, false},
    {54, "rv_stawka_pd", "ID", "TFStawkaPD", "", 0, false},
    {55, "rv_zrodlo_dw", "id", "TFZrodloDW", "TFZrodloDWB", 0, false},
    {56, "rv_zasilek_chorobowy", "id", "TFZasilekChorobowy", "", 0, false},
    {57, "rv_inny_dochod", "id", "TFInnyDochod", "", 0, false},
    {58, "rv_dane_firmy", "id", "TFDaneFirmy", "", 0, false},
    {59, "rv_wyposazenie", "id", "TFWyposazenie", "TFWyposazenieNB", 0, false},
    {61, "rv_dane_firmy", "id", "TFSzablony", "", 0, false},
    {62, "rv_dane_firmy", "id", "TFVertaPolaczenie", "", 0, false},
    {63, "rv_v_dokumenty_handlowe", "id", "", "TFVertaDokumentyB", 0, false},
    {64, "HistoriaMP", "id_historiamp", "TFHistoriaMP", "", 0, false},
    {65, "RV_STAWKA_WYPADKOWA", "id", "TFStawkaWypadkowego", "TFStawkaWypadkowegoB", 0, false},
    {66, "RV_PODSTAWA_ZUS_UDZIALOWCA", "id", "TFPodstawaZUSUdzialowca", "TFPodstawaZUSUdzialowcaB", 0, false},
    {67, "RV_SWIADCZENIE_UDZIALOWCA", "id", "TFSwiadczenieUdzialowca", "TFSwiadczenieUdzialowcaB", 0, false},
    {68, "rv_platnik_zdrowotnego", "id", "TFPlatnikZdrowotnego", "", 0, false},
    {69, "rv_st_wydatek", "id", "TFWydatkiST", "", 0, false},
    {70, "rv_st_wartosc", "id", "TFWartoscMinST", "TFWartoscMinSTB", 0, false},
    {71, "RV_ST_PARAMETRY_AMORTYZACJI", "id", "TFParametryAmortyzacji", "", 0, false},
    {72, "RV_SRODEK_TRWALY", "id", "TFWykreslenieST", "", 0, false},
    {73, "rv_dane_firmy", "id", "TFVertaDokumentyKonfiguracja", "", 0, false},
    {74, "RV_ZALICZKA_RYCZALT", "id", "TFZaliczkaRyczalt", "TFZaliczkaRyczaltB", 0, false},
    {75, "rv_wspolczynnik_odliczenia_vat", "id", "TFWspolczynnikOdliczeniaVAT", "TFWspolczynnikOdliczeniaVATB", 0, false},
    {76, "RV_ZESTAWIENIE_SPRZEDAZY", "id", "TFZestawienieSprzedazy", "", 0, false},
    {77, "RV_FAKTURY", "id", "TFFakturaSprzedazy", "", 0, false},
    {78, "Kontakt", "id_kontaktu", "TFKontakt", "", 0, false},
    {79, "RV_DNI_WOLNE", "id", "TFDniWolne", "TFDniWolneB", 0, false},
    {80, "RV_ZDARZENIE_ZAPLANOWANE", "id", "TFHarmonogramUstalanie", "TFHarmonogramB", 0, false},
    {81, "rv_harmonogram", "id", "TFPozycjaHarmonogramu", "", 0, false},
    {82, "rv_deklaracja", "id", "", "", 0, false},
    {83, "rv_dokument_powiazany", "id", "TFDokumentPowiazany", "TFDokumentyPowiazaneB", 0, false},
    {84, "rv_dokument_powiazany", "id", "TFDokumentPowiazany", "", 0, false},
    {85, "RV_BIURO", "id", "TFDaneBiura", "", 0, false},
    {86, "RV_ADRES_BIURA", "id", "TFAdres", "TFAdresyBiuraB", 0, false},
    {88, "RV_NOTY_KORYGUJACE", "id", "TFNotaKorygujaca", "", 0, false},
    {89, "RV_D_PRZEGLADARKA", "id", "", "TFDetaleDeklaracjiB", 0, false},
    {90, "RV_D_PRZEGLADARKA", "id", "", "TFDetaleDeklaracjiB", 0, false},
    {91, "RV_D_PRZEGLADARKA", "id", "", "TFDetaleDeklaracjiB", 0, false},
    {92, "RV_D_PRZEGLADARKA", "id", "", "TFDetaleDeklaracjiB", 0, false},
    {93, "RV_HISTORIA", "id", "", "TFHistoriaZapisowB", 0, false},
    {94, "rv_st_dotacje", "id", "TFDotacjeST", "", 0, false},
    {95, "RV_V_POZYCJE_ZESTAWIENIA", "id", "", "TFPozycjeZestawieniaB", 0, false},
    {96, "RV_V_NOTYKORYGUJACE", "id", "TFNotaKorygujaca", "TFNotyKorygujaceB", 0, false},
    {97, "", "", "", "TFUrzad_SkarbowyKodB", 0, false},
    {98, "RV_Deklaracja p", "id", "", "TFEDeklaracjaB", 0, false},
    {99, "RV_deklaracja p", "id", "", "TFDeklaracjaB", 0, false},
    {102, "rv_zapis", "id", "TFZapisRejestr", "TFZapisRejestrB", ZbiorW, true},
    {103, "rv_zapis", "id", "TFZapisKPVat", "TFZapisKosztySamochodowB", ZbiorW, true},
    {104, "", "", "", "TFFirmaBAdmin", 0, false},
    {105, "rv_stawka_pd", "rok", "TFStawkiPD", "TFStawkaPDB", 0, false},
    {106, "rv_pozycja_listy_plac", "id", "TFRachunekUmowy", "", 0, false},
    {110, "", "", "", "TFPracownikZgloszenieB", 0, false},
    {111, "rv_zapis", "id", "", "TFZapisRozrachunekB", 0, false},
    {112, "RV_V_ROZRACHUNKI", "z.id", "", "TFZapisRozliczeniaB", 0, false},
    {113, "rv_rozrachunek r", "r.id", "", "TFZapisKasowyB", 0, false},
    {114, "RV_D_VATUE", "id", "TFSkladanieVATUE", "", 0, false},
    {115, "rv_UWAGI", "ID", "TFUwagi", "TFUwagiB", 0, false},
    {121, "RV_V_RACHUNKI_UMOWY_ZT", "id", "TFRachunekUmowy", "TFRachunekUZB", ZbiorL, false},
    {130, "rv_adres_typowy", "id", "TFAdresTypowy", "TFAdresTypowyB", 0, false},
    {131, "RV_HISTORIA_DZIALALNOSCI", "id", "TFParametryDzialalnosci", "", 0, false},
    {132, "RV_HISTORIA_UDZIALOWCA", "id", "TFParametryOpodatkowania", "", 0, false},
    {133, "RV_PRACOWNIK_NOTATKI", "ID", "TFNotatkiPracownika", "", 0, false},
    {134, "RV_zdarzenie_gospodarcze", "id", "", "TFZdarzenieToolsB", 0, false},
    {135, "RV_PKD", "id", "TFPKD", "", 0, false},
    {136, "RULEN_PELTO", "id", "TFImportZRulena", "TFImportZRulenaB", 0, false},
    {137, "RV_V_KONTRAHENCI", "ID_KONTRAHENTA", "", "", ZbiorS, false},
    {138, "RV_V_HISTORIA2", "id", "", "TFSzukanieZaginionychB", 0, false},
    {139, "RV_VAT_REJESTR_POZYCJE", "id", "", "", 0, false},
    {140, "RV_ZAPIS", "id", "TFRozliczenieZapisu", "", 0, false},
    {908, "rv_dane_firmy", "id", "TFRenumeracja", "", 0, false},
};

static_assert(std::is_sorted(std::begin(kTypy), std::end(kTypy),
                             [](const WierszTypuObiektu& a, const WierszTypuObiektu& b) {
                                 return a.Typ < b.Typ;
                             }),
              "the look-up relies on ascending type numbers");

} // namespace

std::span<const WierszTypuObiektu> TabelaTypowObiektow()
{
    return kTypy;
}

const WierszTypuObiektu* ZnajdzTypObiektu(int typ)
{
    const auto it = std::lower_bound(std::begin(kTypy), std::end(kTypy), typ,
                                     [](const WierszTypuObiektu& w, int t) { return w.Typ < t; });
    return it != std::end(kTypy) && it->Typ == typ ? &*it : nullptr;
}

bool TypWZbiorze(int typ, ZbiorTypow zbior)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w && (w->Zbiory & zbior) != 0;
}

QString KlasaFormatki(int typ)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w ? QString::fromLatin1(w->Formatka) : QString();
}

QString KlasaBrowsera(int typ)
{
    const WierszTypuObiektu* w = ZnajdzTypObiektu(typ);
    return w ? QString::fromLatin1(w->Browser) : QString();
}

} // namespace qx
