// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/object_nouns.h"
#include "core/session/session_records.h"
#include <initializer_list>

namespace qx {

namespace {

// Picks the Polish noun of an object type out of static tables, by case, number and window
// context. NazwaObiektu turns the case letter and the plural flag into a column number, and znajdz
// looks for the type's row, first among the nouns tied to the current KontekstOkna and then among
// the general ones. When neither table lists the type, kRekord supplies the words. The column
// order of formy is shared by the three tables and the column arithmetic, so a change to one has
// to be made in the others. KontekstOkna is read at each call, so the answer for a type can change
// between windows.
struct Rzeczownik {
    // The list does not own its numbers: their array lives as long as the object initialised with
    // it, here a table at namespace scope. A row copied out of a temporary would be left pointing
    // at a dead array.
    std::initializer_list<int> typy;
    // A char16_t because u'Ż' does not fit a plain char. PytanieOUsuniecie compares this letter to
    // choose its adjective.
    char16_t rodzaj;
    // M sing, M pl, D sing, D pl, B sing, B pl
    const char* formy[6];
};

// Nouns a type takes in one window context instead of its own.
struct RzeczownikWKontekscie {
    // Compared with the global KontekstOkna for equality, so a row applies in exactly one context.
    int kontekst;
    Rzeczownik rzeczownik;
};

// A row replaces the noun only for the types it lists. With KontekstOkna at -10, type 1 reads
// "współpracownik", while type 2 finds nothing here and still reads "bank" from the general table.
const RzeczownikWKontekscie kRzeczownikiWKontekscie[] = {
    // Owners listed as a firm's co-workers.
    {-10, {{1}, u'M', {"współpracownik", "współpracownicy", "współpracownika", "współpracowników",
                       "współpracownika", "współpracowników"}}},
};

// The first row listing a type wins, so a type repeated further down would not be reached. The
// accusative is written out because it cannot be derived: it equals the genitive for "kontrahenta"
// but the nominative for "bank". Types in no row, such as 13, fall back to "rekord".
const Rzeczownik kRzeczowniki[] = {
    {{1}, u'M', {"udziałowiec", "udziałowcy", "udziałowca", "udziałowców", "udziałowca", "udziałowców"}},
    {{2}, u'M', {"bank", "banki", "banku", "banków", "bank", "banki"}},
    {{3}, u'Ż', {"firma", "firmy", "firmy", "firm", "firmę", "firmy"}},
    {{4, 137}, u'M', {"kontrahent", "kontrahenci", "kontrahenta", "kontrahentów", "kontrahenta", "kontrahentów"}},
    {{5}, u'M', {"urząd skarbowy", "urzędy skarbowe", "urzędu skarbowego", "urzędów skarbowych", "urząd skarbowy", "urzędy skarbowe"}},
    {{6}, u'M', {"rejestr VAT", "rejestry VAT", "rejestru VAT", "rejestrów VAT", "rejestr VAT", "rejestry VAT"}},
    {{7}, u'M', {"udział", "udziały", "udziału", "udziałów", "udział", "udziały"}},
    {{8, 102, 103, 112}, u'M', {"zapis", "zapisy", "zapisu", "zapisów", "zapis", "zapisy"}},
    {{9}, u'M', {"remanent", "remanenty", "remanentu", "remanentów", "remanent", "remanenty"}},
    {{10}, u'Ż', {"klasyfikacja", "klasyfikacje", "klasyfikacji", "klasyfikacji", "klasyfikację", "klasyfikacje"}},
    {{11}, u'Ż', {"grupa klasyfikacji", "grupy klasyfikacji", "grupy klasyfikacji", "grup klasyfikacji", "grupę klasyfikacji", "grupy klasyfikacji"}},
    {{12}, u'N', {"zdarzenie gospodarcze", "zdarzenia gospodarcze", "zdarzenia gospodarczego", "zdarzeń gospodarczych", "zdarzenie gospodarcze", "zdarzenia gospodarcze"}},
    {{14, 15, 50}, u'M', {"adres", "adresy", "adresu", "adresów", "adres", "adresy"}},
    {{16}, u'Ż', {"pozycja remanentu", "pozycje remanentu", "pozycji remanentu", "pozycji remanentu", "pozycję remanentu", "pozycje remanentu"}},
    {{17}, u'Ż', {"jednostka miar", "jednostki miar", "jednostki miar", "jednostek miar", "jednostkę miar", "jednostki miar"}},
    {{18}, u'M', {"użytkownik", "użytkownicy", "użytkownika", "użytkowników", "użytkownika", "użytkowników"}},
    {{19}, u'M', {"samochód", "samochody", "samochodu", "samochodów", "samochód", "samochody"}},
    {{20}, u'Ż', {"stawka za kilometr", "stawki za kilometr", "stawki za kilometr", "stawek za kilometr", "stawkę za kilometr", "stawki za kilometr"}},
    {{21}, u'M', {"przejazd", "przejazdy", "przejazdu", "przejazdów", "przejazd", "przejazdy"}},
    {{22}, u'Ż', {"trasa", "trasy", "trasy", "tras", "trasę", "trasy"}},
    {{23}, u'M', {"dowód wewnętrzny", "dowody wewnętrzne", "dowodu wewnętrznego", "dowodów wewnętrznych", "dowód wewnętrzny", "dowody wewnętrzne"}},
    {{24}, u'Ż', {"pozycja dowodu wewnętrznego", "pozycje dowodu wewnętrznego", "pozycji dowodu wewnętrznego", "pozycji dowodu wewnętrznego", "pozycję dowodu wewnętrznego", "pozycje dowodu wewnętrznego"}},
    {{25}, u'N', {"drzewo filtrów", "drzewa filtrów", "drzewa filtrów", "drzew filtrów", "drzewo filtrów", "drzewa filtrów"}},
    {{26}, u'M', {"filtr", "filtry", "filtra", "filtrów", "filtr", "filtry"}},
    {{27}, u'Ż', {"pozycja filtra", "pozycje filtra", "pozycji filtra", "pozycji filtra", "pozycję filtra", "pozycje filtra"}},
    {{28}, u'Ż', {"pozycja ewidencji", "pozycje ewidencji", "pozycji ewidencji", "pozycji ewidencji", "pozycję ewidencji", "pozycje ewidencji"}},
    {{29}, u'Ż', {"ewidencja", "ewidencje", "ewidencji", "ewidencji", "ewidencję", "ewidencje"}},
    {{30}, u'Ż', {"deklaracja", "deklaracje", "deklaracji", "deklaracji", "deklarację", "deklaracje"}},
    {{31}, u'M', {"środek trwały", "środki trwałe", "środka trwałego", "środków trwałych", "środek trwały", "środki trwałe"}},
    {{32}, u'Ż', {"operacja", "operacje", "operacji", "operacji", "operację", "operacje"}},
    {{33}, u'Ż', {"kategoria", "kategorie", "kategorii", "kategorii", "kategorię", "kategorie"}},
    {{34}, u'Ż', {"stawka amortyzacyjna", "stawki amortyzacyjne", "stawki amortyzacyjnej", "stawek amortyzacyjnych", "stawkę amortyzacyjną", "stawki amortyzacyjne"}},
    {{35}, u'N', {"miejsce", "miejsca", "miejsca", "miejsc", "miejsce", "miejsca"}},
    {{36}, u'M', {"dokument finansowy", "dokumenty finansowe", "dokumentu finansowego", "dokumentów finansowych", "dokument finansowy", "dokumenty finansowe"}},
    {{38}, u'Ż', {"grupa", "grupy", "grupy", "grup", "grupę", "grupy"}},
    {{39}, u'M', {"kraj", "kraje", "kraju", "krajów", "kraj", "kraje"}},
    {{40}, u'Ż', {"waluta", "waluty", "waluty", "walut", "walutę", "waluty"}},
    {{41, 42, 43, 44, 46}, u'M', {"konto bankowe", "konta bankowe", "konta bankowego", "kont bankowych", "konto bankowe", "konta bankowe"}},
    {{45}, u'M', {"pracownik", "pracownicy", "pracownika", "pracowników", "pracownika", "pracowników"}},
    {{47}, u'Ż', {"lista płac", "listy płac", "listy płac", "list płac", "listę płac", "listy płac"}},
    {{48}, u'Ż', {"pozycja listy", "pozycje listy", "pozycji listy", "pozycji listy", "pozycję listy", "pozycje listy"}},
    {{49}, u'Ż', {"umowa", "umowy", "umowy", "umów", "umowę", "umowy"}},
    {{52}, u'N', {"świadczenie", "świadczenia", "świadczenia", "świadczeń", "świadczenie", "świadczenia"}},
    {{53, 54}, u'Ż', {"stawka", "stawki", "stawki", "stawek", "stawkę", "stawki"}},
    {{55}, u'N', {"źródło", "źródła", "źródła", "źródeł", "źródło", "źródła"}},
    {{98}, u'Ż', {"e-deklaracja", "e-deklaracje", "e-deklaracji", "e-deklaracji", "e-deklarację", "e-deklaracje"}},
    {{105}, u'Ż', {"stawka z zaznaczonego roku", "stawki z zaznaczonego roku", "stawki z zaznaczonego roku", "stawek z zaznaczonego roku", "stawkę z zaznaczonego roku", "stawki z zaznaczonego roku"}},
};

// Same column order as formy, but without a gender, which is why the caller's letter stays as it
// was.
const char* const kRekord[6] = {"rekord", "rekordy", "rekordu", "rekordów", "rekord", "rekordy"};

// The pointer leads into the static tables, so it stays valid and the caller frees nothing; null
// means the type has no noun of its own.
const Rzeczownik* znajdz(int typ)
{
    // The context rows go first because type 1 stands in both tables; searched the other way
    // round, "udziałowiec" would hide "współpracownik".
    for (const RzeczownikWKontekscie& w : kRzeczownikiWKontekscie)
        if (w.kontekst == KontekstOkna)
            for (int t : w.rzeczownik.typy)
                if (t == typ)
                    return &w.rzeczownik;
    for (const Rzeczownik& r : kRzeczowniki)
        for (int t : r.typy)
            if (t == typ)
                return &r;
    return nullptr;
}

} // namespace

// The gender letter is written only when a row is found, so a caller should give it a starting
// value that suits "rekord".
QString NazwaObiektu(int typ, QChar przypadek, bool mnoga, QChar& rodzaj)
{
    int kolumna;
    // Each case owns two neighbouring columns, singular first, so the base is even and the plural
    // adds one. Type 3 in 'D' plural gives 2 + 1 = 3, "firm". An unknown letter leaves before the
    // gender is touched.
    if (przypadek == u'M')
        kolumna = 0;
    else if (przypadek == u'D')
        kolumna = 2;
    else if (przypadek == u'B')
        kolumna = 4;
    else
        return {};
    if (mnoga)
        ++kolumna;
    const Rzeczownik* r = znajdz(typ);
    if (!r)
        return QString::fromUtf8(kRekord[kolumna]);
    rodzaj = QChar(r->rodzaj);
    // The tables hold narrow literals with Polish letters, so they have to be decoded as UTF-8; a
    // Latin-1 conversion would garble them.
    return QString::fromUtf8(r->formy[kolumna]);
}

} // namespace qx
