// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/object_registry.h"
#include "core/messages/messages.h"
#include <QMutex>
#include <list>
#include <stdexcept>
#include <string>

namespace qx {

namespace {

struct Row {
    int typ;
    const char* tabela;
    const char* kolumna;
    int edok;
};

constexpr int kBrak = -1;

// Two types occur twice (46 and 59); their second rows are never found.
constexpr Row kRows[] = {
    {1, "RV_udzialowiec", "id", kBrak},
    {3, "firma", "id_firmy", 13},
    {4, "RV_V_kontrahent", "id_kontrahenta", 8},
    {137, "RV_V_KONTRAHENCI", "ID_KONTRAHENTA", kBrak},
    {5, "urzedy", "id_urzedu", kBrak},
    {6, "RV_rejestr_vat", "id", kBrak},
    {7, "RV_udzialy", "id", kBrak},
    {9, "RV_remanent", "id", kBrak},
    {16, "RV_pozycja_remanentu", "id", kBrak},
    {10, "RV_klasyfikacja", "id", kBrak},
    {8, "rv_zapis", "id", 0},
    {11, "RV_grupa_klasyfikacji", "id", kBrak},
    {12, "RV_zdarzenie_gospodarcze", "id", kBrak},
    {134, "RV_zdarzenie_gospodarcze", "id", kBrak},
    {102, "rv_zapis", "id", 0},
    {14, "RV_Adres_Udzialowca", "id", kBrak},
    {15, "Adresy_Firmy", "id_adresy_firmy", kBrak},
    {17, "RV_Jednostka_miary", "id", kBrak},
    {19, "RV_Samochod", "id", 16},
    {20, "RV_Stawka_za_kilometr", "id", kBrak},
    {21, "RV_Przejazd", "id", kBrak},
    {22, "RV_Trasa", "id", kBrak},
    {23, "RV_Dowod_Wewnetrzny", "id", kBrak},
    {24, "RV_Pozycja_Dowodu_Wewnetrznego", "id", kBrak},
    {25, "RV_drzewo_filtrow", "id", kBrak},
    {26, "RV_filtr", "id", kBrak},
    {27, "RV_pozycja_filtra", "id", kBrak},
    {28, "RV_pozycja_ewidencji", "id", kBrak},
    {29, "RV_ewidencja", "id", kBrak},
    {30, "RV_deklaracja p", "id", kBrak},
    {99, "RV_deklaracja p", "id", kBrak},
    {98, "RV_Deklaracja p", "id", 1},
    {31, "RV_srodek_trwaly s", "id", 17},
    {32, "RV_st_operacja", "id", kBrak},
    {33, "RV_krst", "id", kBrak},
    {34, "RV_stawka_amortyzacyjna", "id", kBrak},
    {35, "RV_st_miejsce", "id", kBrak},
    {36, "RV_dokument_finansowy df", "ID_Dokumentu_finansowego", 6},
    {18, "RV_uzytkownik", "id", kBrak},
    {38, "RV_grupa", "id", kBrak},
    {2, "Banki", "id_banku", kBrak},
    {39, "Kraje", "sym_kraju", kBrak},
    {40, "Waluty", "sym_waluty", kBrak},
    {41, "rachunek_firmy", "id_rachunku", kBrak},
    {42, "rachunek_kontrahenta", "id_rachunku", kBrak},
    {43, "rv_rachunek_udzialowca", "id_rachunku", kBrak},
    {44, "rachunek_urzedu", "id_rachunku", kBrak},
    {46, "rachunek_pracownika", "id_rachunku", kBrak},
    {103, "rv_zapis", "id", kBrak},
    {45, "pracownik", "id_pracownika", 12},
    {130, "rv_adres_typowy", "id", kBrak},
    {131, "RV_HISTORIA_DZIALALNOSCI", "id", kBrak},
    {132, "RV_HISTORIA_UDZIALOWCA", "id", kBrak},
    {46, "rachunek_pracownika", "id_rachunku", kBrak},
    {47, "rv_lista_plac", "id", kBrak},
    {48, "rv_pozycja_listy_plac", "id", kBrak},
    {49, "rv_umowa", "id", 18},
    {82, "rv_deklaracja", "id", kBrak},
    {50, "adresy_pracownika", "ID_ADRESY_PRAC", kBrak},
    {133, "RV_PRACOWNIK_NOTATKI", "ID", kBrak},
    {51, "rv_dane_pracownika", "id_pracownika", kBrak},
    {52, "rv_swiadczenie", "id", kBrak},
    {53, "rv_stawka_zus", "id", kBrak},
    {54, "rv_stawka_pd", "ID", kBrak},
    {105, "rv_stawka_pd", "rok", kBrak},
    {115, "rv_UWAGI", "ID", kBrak},
    {106, "rv_pozycja_listy_plac", "id", kBrak},
    {121, "RV_V_RACHUNKI_UMOWY_ZT", "id", kBrak},
    {55, "rv_zrodlo_dw", "id", kBrak},
    {56, "rv_zasilek_chorobowy", "id", kBrak},
    {57, "rv_inny_dochod", "id", kBrak},
    {58, "rv_dane_firmy", "id", kBrak},
    {59, "rv_wyposazenie", "id", 19},
    {908, "rv_dane_firmy", "id", kBrak},
    {61, "rv_dane_firmy", "id", kBrak},
    {62, "rv_dane_firmy", "id", kBrak},
    {63, "rv_v_dokumenty_handlowe", "id", kBrak},
    {111, "rv_zapis", "id", kBrak},
    {112, "RV_V_ROZRACHUNKI", "z.id", kBrak},
    {140, "RV_ZAPIS", "id", kBrak},
    {64, "HistoriaMP", "id_historiamp", kBrak},
    {114, "RV_D_VATUE", "id", kBrak},
    {65, "RV_STAWKA_WYPADKOWA", "id", kBrak},
    {66, "RV_PODSTAWA_ZUS_UDZIALOWCA", "id", kBrak},
    {67, "RV_SWIADCZENIE_UDZIALOWCA", "id", kBrak},
    {113, "rv_rozrachunek r", "r.id", kBrak},
    {68, "rv_platnik_zdrowotnego", "id", kBrak},
    {69, "rv_st_wydatek", "id", kBrak},
    {94, "rv_st_dotacje", "id", kBrak},
    {70, "rv_st_wartosc", "id", kBrak},
    {71, "RV_ST_PARAMETRY_AMORTYZACJI", "id", kBrak},
    {72, "RV_SRODEK_TRWALY", "id", kBrak},
    {73, "rv_dane_firmy", "id", kBrak},
    {74, "RV_ZALICZKA_RYCZALT", "id", kBrak},
    {75, "rv_wspolczynnik_odliczenia_vat", "id", kBrak},
    {76, "RV_ZESTAWIENIE_SPRZEDAZY", "id", kBrak},
    {77, "RV_FAKTURY", "id", 3},
    {78, "Kontakt", "id_kontaktu", kBrak},
    {79, "RV_DNI_WOLNE", "id", kBrak},
    {80, "RV_ZDARZENIE_ZAPLANOWANE", "id", kBrak},
    {81, "rv_harmonogram", "id", kBrak},
    {59, "RV_WYPOSAZENIE", "id", kBrak},
    {83, "rv_dokument_powiazany", "id", kBrak},
    {85, "RV_BIURO", "id", kBrak},
    {84, "rv_dokument_powiazany", "id", kBrak},
    {86, "RV_ADRES_BIURA", "id", kBrak},
    {88, "RV_NOTY_KORYGUJACE", "id", kBrak},
    {96, "RV_V_NOTYKORYGUJACE", "id", kBrak},
    {90, "RV_D_PRZEGLADARKA", "id", kBrak},
    {89, "RV_D_PRZEGLADARKA", "id", kBrak},
    {91, "RV_D_PRZEGLADARKA", "id", kBrak},
    {92, "RV_D_PRZEGLADARKA", "id", kBrak},
    {93, "RV_HISTORIA", "id", kBrak},
    {95, "RV_V_POZYCJE_ZESTAWIENIA", "id", kBrak},
    {135, "RV_PKD", "id", kBrak},
    {138, "RV_V_HISTORIA2 ", "id", kBrak},
    {139, "RV_VAT_REJESTR_POZYCJE", "id", kBrak},
    {136, "RULEN_PELTO", "id", kBrak},
};

std::vector<bInfo> zbudujRejestr()
{
    std::vector<bInfo> rows;
    rows.reserve(std::size(kRows));
    for (const Row& r : kRows)
        rows.push_back({r.typ, QString::fromLatin1(r.tabela), QString::fromLatin1(r.kolumna),
                        static_cast<std::int8_t>(r.edok)});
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
    for (const bInfo& row : RejestrTypowObiektow())
        if (row.Typ == typ)
            return &row;
    return nullptr;
}

} // namespace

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
