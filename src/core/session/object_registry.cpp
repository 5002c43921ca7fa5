// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/object_registry.h"
#include "core/messages/messages.h"
#include <QMutex>
#include <algorithm>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>

namespace qx {

namespace {

// Type, table (alias), key, e-documents kind, edit form, list window, sets,
// own path.
constexpr WierszTypuObiektu kTypy[] = {
    {1, "RV_udzialowiec", "id", -1, "TFUdzialowiec", "TFUdzialowiecB", 0, false},
    {2, "Banki", "id_banku", -1, "TFBank", "TFBankB", ZbiorS, false},
    {3, "firma", "id_firmy", 13, "TFFirma", "TFFirmaB", ZbiorS, false},
    {4, "RV_V_kontrahent", "id_kontrahenta", 8, "TFKontrahent", "TFKontrahentB", ZbiorS, false},
    {5, "urzedy", "id_urzedu", -1, "TFUrzad_Skarbowy", "TFUrzad_SkarbowyB", ZbiorS, false},
    {6, "RV_rejestr_vat", "id", -1, "TFRejestrVAT", "TFRejestrVATB", 0, false},
    {7, "RV_udzialy", "id", -1, "TFUdzial", "", 0, false},
    {8, "rv_zapis", "id", 0, "TFZapisKPVat", "TFZapisKPVatB", ZbiorW, true},
    {9, "RV_remanent", "id", -1, "TFRemanent", "TFRemanentB", 0, false},
    {10, "RV_klasyfikacja", "id", -1, "", "", 0, false},
    {11, "RV_grupa_klasyfikacji", "id", -1, "TFGrupaKlasyfikacji", "TFGrupaKlasyfikacjiB", 0, false},
    {12, "RV_zdarzenie_gospodarcze", "id", -1, "TFZdarzenie", "TFZdarzenieB", ZbiorW, false},
    {14, "RV_Adres_Udzialowca", "id", -1, "TFAdres", "", 0, false},
    {15, "Adresy_Firmy", "id_adresy_firmy", -1, "TFAdres", "", 0, false},
    {16, "RV_pozycja_remanentu", "id", -1, "TFPozycjaRemanentu", "", 0, false},
    {17, "RV_Jednostka_miary", "id", -1, "TFJednostkaMiary", "TFJednostkaMiaryB", 0, false},
    {18, "RV_uzytkownik", "id", -1, "TFUzytkownik", "TFUzytkownikB", 0, false},
    {19, "RV_Samochod", "id", 16, "TFSamochod", "TFSamochodB", 0, false},
    {20, "RV_Stawka_za_kilometr", "id", -1, "TFStawkaZaKilometr", "TFStawkaZaKilometrB", 0, false},
    {21, "RV_Przejazd", "id", -1, "TFPrzejazd", "TFPrzejazdB", ZbiorW, false},
    {22, "RV_Trasa", "id", -1, "TFTrasa", "TFTrasaB", 0, false},
    {23, "RV_Dowod_Wewnetrzny", "id", -1, "TFDowodWewnetrzny", "TFDowodWewnetrznyB", 0, true},
    {24, "RV_Pozycja_Dowodu_Wewnetrznego", "id", -1, "TFPozycjaDowoduWewnetrznego", "", ZbiorW, false},
    {25, "RV_drzewo_filtrow", "id", -1, "TFFilterTreeUpdate", "", 0, false},
    {26, "RV_filtr", "id", -1, "", "", 0, false},
    {27, "RV_pozycja_filtra", "id", -1, "", "", 0, false},
    {28, "RV_pozycja_ewidencji", "id", -1, "TFEwidencja", "", ZbiorW, false},
    {29, "RV_ewidencja", "id", -1, "", "", 0, false},
    {30, "RV_deklaracja p", "id", -1, "", "TFDeklaracjaB", 0, false},
    {31, "RV_srodek_trwaly s", "id", 17, "TFSrodekTrwaly", "TFSrodekTrwalyB", 0, false},
    {32, "RV_st_operacja", "id", -1, "TFSTOperacja", "", 0, false},
    {33, "RV_krst", "id", -1, "TFKRST", "TFKRSTB", 0, false},
    {34, "RV_stawka_amortyzacyjna", "id", -1, "TFStawkaAmortyzacyjna", "TFStawkaAmortyzacyjnaB", 0, false},
    {35, "RV_st_miejsce", "id", -1, "TFSTMiejsce", "TFSTMiejsceB", 0, false},
    {36, "RV_dokument_finansowy df", "ID_Dokumentu_finansowego", 6, "TFDokumentFinansowy", "TFDokumentFinansowyB", ZbiorW, false},
    {38, "RV_grupa", "id", -1, "TFGrupa", "", 0, false},
    {39, "Kraje", "sym_kraju", -1, "TFKraj", "TFKrajB", ZbiorL, false},
    {40, "Waluty", "sym_waluty", -1, "TFWaluta", "TFWalutaB", ZbiorL, false},
    {41, "rachunek_firmy", "id_rachunku", -1, "TFRachunek", "TFRachunekB", ZbiorL, false},
    {42, "rachunek_kontrahenta", "id_rachunku", -1, "TFRachunek", "TFRachunekB", ZbiorL, false},
    {43, "rv_rachunek_udzialowca", "id_rachunku", -1, "TFRachunek", "TFRachunekB", ZbiorL, false},
    {44, "rachunek_urzedu", "id_rachunku", -1, "TFRachunek", "TFRachunekB", ZbiorL, false},
    {45, "pracownik", "id_pracownika", 12, "TFPracownik", "TFPracownikB", ZbiorS, false},
    {46, "rachunek_pracownika", "id_rachunku", -1, "TFRachunek", "TFRachunekB", ZbiorL, false},
    {47, "rv_lista_plac", "id", -1, "TFListaPlac", "TFListaPlacB", ZbiorW, false},
    {48, "rv_pozycja_listy_plac", "id", -1, "TFPozycjaListy", "", 0, false},
    {49, "rv_umowa", "id", 18, "TFUmowa", "TFUmowaB", ZbiorW, false},
    {50, "adresy_pracownika", "ID_ADRESY_PRAC", -1, "TFAdres", "", 0, false},
    {51, "rv_dane_pracownika", "id_pracownika", -1, "TFDanePracownika", "", 0, false},
    {52, "rv_swiadczenie", "id", -1, "TFSwiadczenie", "", 0, false},
    {53, "rv_stawka_zus", "id", -1, "TFStawkaZUS", "TFStawkaZUSB", ZbiorW, false},
    {54, "rv_stawka_pd", "ID", -1, "TFStawkaPD", "", 0, false},
    {55, "rv_zrodlo_dw", "id", -1, "TFZrodloDW", "TFZrodloDWB", 0, false},
    {56, "rv_zasilek_chorobowy", "id", -1, "TFZasilekChorobowy", "", 0, false},
    {57, "rv_inny_dochod", "id", -1, "TFInnyDochod", "", 0, false},
    {58, "rv_dane_firmy", "id", -1, "TFDaneFirmy", "", 0, false},
    {59, "rv_wyposazenie", "id", 19, "TFWyposazenie", "TFWyposazenieNB", 0, false},
    {61, "rv_dane_firmy", "id", -1, "TFSzablony", "", 0, false},
    {62, "rv_dane_firmy", "id", -1, "TFVertaPolaczenie", "", 0, false},
    {63, "rv_v_dokumenty_handlowe", "id", -1, "", "TFVertaDokumentyB", 0, false},
    {64, "HistoriaMP", "id_historiamp", -1, "TFHistoriaMP", "", 0, false},
    {65, "RV_STAWKA_WYPADKOWA", "id", -1, "TFStawkaWypadkowego", "TFStawkaWypadkowegoB", 0, false},
    {66, "RV_PODSTAWA_ZUS_UDZIALOWCA", "id", -1, "TFPodstawaZUSUdzialowca", "TFPodstawaZUSUdzialowcaB", 0, false},
    {67, "RV_SWIADCZENIE_UDZIALOWCA", "id", -1, "TFSwiadczenieUdzialowca", "TFSwiadczenieUdzialowcaB", 0, false},
    {68, "rv_platnik_zdrowotnego", "id", -1, "TFPlatnikZdrowotnego", "", 0, false},
    {69, "rv_st_wydatek", "id", -1, "TFWydatkiST", "", 0, false},
    {70, "rv_st_wartosc", "id", -1, "TFWartoscMinST", "TFWartoscMinSTB", 0, false},
    {71, "RV_ST_PARAMETRY_AMORTYZACJI", "id", -1, "TFParametryAmortyzacji", "", 0, false},
    {72, "RV_SRODEK_TRWALY", "id", -1, "TFWykreslenieST", "", 0, false},
    {73, "rv_dane_firmy", "id", -1, "TFVertaDokumentyKonfiguracja", "", 0, false},
    {74, "RV_ZALICZKA_RYCZALT", "id", -1, "TFZaliczkaRyczalt", "TFZaliczkaRyczaltB", 0, false},
    {75, "rv_wspolczynnik_odliczenia_vat", "id", -1, "TFWspolczynnikOdliczeniaVAT", "TFWspolczynnikOdliczeniaVATB", 0, false},
    {76, "RV_ZESTAWIENIE_SPRZEDAZY", "id", -1, "TFZestawienieSprzedazy", "", 0, false},
    {77, "RV_FAKTURY", "id", 3, "TFFakturaSprzedazy", "", 0, false},
    {78, "Kontakt", "id_kontaktu", -1, "TFKontakt", "", 0, false},
    {79, "RV_DNI_WOLNE", "id", -1, "TFDniWolne", "TFDniWolneB", 0, false},
    {80, "RV_ZDARZENIE_ZAPLANOWANE", "id", -1, "TFHarmonogramUstalanie", "TFHarmonogramB", 0, false},
    {81, "rv_harmonogram", "id", -1, "TFPozycjaHarmonogramu", "", 0, false},
    {82, "rv_deklaracja", "id", -1, "", "", 0, false},
    {83, "rv_dokument_powiazany", "id", -1, "TFDokumentPowiazany", "TFDokumentyPowiazaneB", 0, false},
    {84, "rv_dokument_powiazany", "id", -1, "TFDokumentPowiazany", "", 0, false},
    {85, "RV_BIURO", "id", -1, "TFDaneBiura", "", 0, false},
    {86, "RV_ADRES_BIURA", "id", -1, "TFAdres", "TFAdresyBiuraB", 0, false},
    {88, "RV_NOTY_KORYGUJACE", "id", -1, "TFNotaKorygujaca", "", 0, false},
    {89, "RV_D_PRZEGLADARKA", "id", -1, "", "TFDetaleDeklaracjiB", 0, false},
    {90, "RV_D_PRZEGLADARKA", "id", -1, "", "TFDetaleDeklaracjiB", 0, false},
    {91, "RV_D_PRZEGLADARKA", "id", -1, "", "TFDetaleDeklaracjiB", 0, false},
    {92, "RV_D_PRZEGLADARKA", "id", -1, "", "TFDetaleDeklaracjiB", 0, false},
    {93, "RV_HISTORIA", "id", -1, "", "TFHistoriaZapisowB", 0, false},
    {94, "rv_st_dotacje", "id", -1, "TFDotacjeST", "", 0, false},
    {95, "RV_V_POZYCJE_ZESTAWIENIA", "id", -1, "", "TFPozycjeZestawieniaB", 0, false},
    {96, "RV_V_NOTYKORYGUJACE", "id", -1, "TFNotaKorygujaca", "TFNotyKorygujaceB", 0, false},
    {97, "", "", -1, "", "TFUrzad_SkarbowyKodB", 0, false},
    {98, "RV_Deklaracja p", "id", 1, "", "TFEDeklaracjaB", 0, false},
    {99, "RV_deklaracja p", "id", -1, "", "TFDeklaracjaB", 0, false},
    {102, "rv_zapis", "id", 0, "TFZapisRejestr", "TFZapisRejestrB", ZbiorW, true},
    {103, "rv_zapis", "id", -1, "TFZapisKPVat", "TFZapisKosztySamochodowB", ZbiorW, true},
    {104, "", "", -1, "", "TFFirmaBAdmin", 0, false},
    {105, "rv_stawka_pd", "rok", -1, "TFStawkiPD", "TFStawkaPDB", 0, false},
    {106, "rv_pozycja_listy_plac", "id", -1, "TFRachunekUmowy", "", 0, false},
    {110, "", "", -1, "", "TFPracownikZgloszenieB", 0, false},
    {111, "rv_zapis", "id", -1, "", "TFZapisRozrachunekB", 0, false},
    {112, "RV_V_ROZRACHUNKI", "z.id", -1, "", "TFZapisRozliczeniaB", 0, false},
    {113, "rv_rozrachunek r", "r.id", -1, "", "TFZapisKasowyB", 0, false},
    {114, "RV_D_VATUE", "id", -1, "TFSkladanieVATUE", "", 0, false},
    {115, "rv_UWAGI", "ID", -1, "TFUwagi", "TFUwagiB", 0, false},
    {121, "RV_V_RACHUNKI_UMOWY_ZT", "id", -1, "TFRachunekUmowy", "TFRachunekUZB", ZbiorL, false},
    {130, "rv_adres_typowy", "id", -1, "TFAdresTypowy", "TFAdresTypowyB", 0, false},
    {131, "RV_HISTORIA_DZIALALNOSCI", "id", -1, "TFParametryDzialalnosci", "", 0, false},
    {132, "RV_HISTORIA_UDZIALOWCA", "id", -1, "TFParametryOpodatkowania", "", 0, false},
    {133, "RV_PRACOWNIK_NOTATKI", "ID", -1, "TFNotatkiPracownika", "", 0, false},
    {134, "RV_zdarzenie_gospodarcze", "id", -1, "", "TFZdarzenieToolsB", 0, false},
    {135, "RV_PKD", "id", -1, "TFPKD", "", 0, false},
    {136, "RULEN_PELTO", "id", -1, "TFImportZRulena", "TFImportZRulenaB", 0, false},
    {137, "RV_V_KONTRAHENCI", "ID_KONTRAHENTA", -1, "", "", ZbiorS, false},
    {138, "RV_V_HISTORIA2", "id", -1, "", "TFSzukanieZaginionychB", 0, false},
    {139, "RV_VAT_REJESTR_POZYCJE", "id", -1, "", "", 0, false},
    {140, "RV_ZAPIS", "id", -1, "TFRozliczenieZapisu", "", 0, false},
    {908, "rv_dane_firmy", "id", -1, "TFRenumeracja", "", 0, false},
};

constexpr bool bezBrzegowychSpacji(const char* s)
{
    if (*s == '\0')
        return true;
    const char* k = s;
    while (k[1] != '\0')
        ++k;
    return *s != ' ' && *k != ' ';
}

// Ascending numbers keep one row per type; blanks at an end of a name would
// be read as an empty alias.
constexpr bool wierszePoprawne()
{
    for (std::size_t i = 0; i < std::size(kTypy); ++i) {
        const WierszTypuObiektu& w = kTypy[i];
        if (i > 0 && kTypy[i - 1].Typ >= w.Typ)
            return false;
        if ((*w.Tabela == '\0') != (*w.Klucz == '\0'))
            return false;
        for (const char* s : {w.Tabela, w.Klucz, w.Formatka, w.Browser})
            if (!bezBrzegowychSpacji(s))
                return false;
    }
    return true;
}

static_assert(wierszePoprawne(), "one row per type in ascending order, a key with every table, no edge blanks");

std::vector<bInfo> zbudujRejestr()
{
    std::vector<bInfo> rows;
    for (const WierszTypuObiektu& w : kTypy)
        if (*w.Tabela != '\0')
            rows.push_back({w.Typ, QString::fromLatin1(w.Tabela), QString::fromLatin1(w.Klucz),
                            static_cast<std::int8_t>(w.RodzajEDokumentu)});
    return rows;
}

// A list: the rows keep their addresses while others come and go.
struct Dodatkowe {
    QMutex mutex;
    std::list<bInfo> wiersze;
};

Dodatkowe& dodatkowe()
{
    static Dodatkowe d;
    return d;
}

const bInfo* wRejestrze(int typ)
{
    const std::vector<bInfo>& rejestr = RejestrTypowObiektow();
    const auto it = std::lower_bound(rejestr.begin(), rejestr.end(), typ,
                                     [](const bInfo& row, int t) { return row.Typ < t; });
    return it != rejestr.end() && it->Typ == typ ? &*it : nullptr;
}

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

const std::vector<bInfo>& RejestrTypowObiektow()
{
    static const std::vector<bInfo> rejestr = zbudujRejestr();
    return rejestr;
}

const bInfo* ZnajdzBInfo(int typ, bool ask)
{
    if (const bInfo* row = wRejestrze(typ))
        return row;
    {
        Dodatkowe& d = dodatkowe();
        QMutexLocker lock(&d.mutex);
        for (const bInfo& row : d.wiersze)
            if (row.Typ == typ)
                return &row;
    }
    if (ask)
        PokazKomunikat(QStringLiteral("Brak browsera ID = ") + QString::number(typ),
                       QStringLiteral("Błąd"), MB_ICONERROR | MB_OKCANCEL);
    return nullptr;
}

DodatkowyTypObiektu::DodatkowyTypObiektu(bInfo wiersz) : typ_(wiersz.Typ)
{
    if (wRejestrze(typ_))
        throw std::invalid_argument("DodatkowyTypObiektu: the registry already holds type "
                                    + std::to_string(typ_));
    Dodatkowe& d = dodatkowe();
    QMutexLocker lock(&d.mutex);
    for (const bInfo& row : d.wiersze)
        if (row.Typ == typ_)
            throw std::invalid_argument("DodatkowyTypObiektu: type " + std::to_string(typ_)
                                        + " is added already");
    d.wiersze.push_back(std::move(wiersz));
}

DodatkowyTypObiektu::~DodatkowyTypObiektu()
{
    Dodatkowe& d = dodatkowe();
    QMutexLocker lock(&d.mutex);
    d.wiersze.remove_if([this](const bInfo& row) { return row.Typ == typ_; });
}

QString NazwaTabeli(const bInfo& info)
{
    const qsizetype blank = info.Tabela.indexOf(u' ');
    return blank < 0 ? info.Tabela : info.Tabela.left(blank);
}

QString AliasTabeli(const bInfo& info)
{
    const qsizetype blank = info.Tabela.indexOf(u' ');
    return blank < 0 ? QString() : info.Tabela.mid(blank + 1).trimmed();
}

} // namespace qx
