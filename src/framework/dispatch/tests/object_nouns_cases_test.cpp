// SPDX-License-Identifier: GPL-3.0-or-later
// Every object type's nouns, row by row and case by case.
#include "core/session/session_records.h"
#include "framework/browser/object_nouns.h"
#include "framework/dispatch/object_types.h"
#include <gtest/gtest.h>
#include <initializer_list>

namespace qx {
namespace {

// Compares NazwaObiektu with a written-out table of Polish nouns, in three cases, singular and
// plural. A row gives the types that share a noun, the KontekstOkna they are asked under, the
// expected gender letter and six forms; kKolumny turns a form's position into the case letter and
// plural flag passed to the call. The types listed also decide which numbers the second test
// expects to answer with the general noun. The noun of type 1 depends on the global KontekstOkna,
// so tests that ask for it set the context first and the fixture puts it back to 0.
struct Wiersz {
    // A list only points at its numbers. Their storage lives as long as the table because the rows
    // are initialized in place; copying a row elsewhere would not extend it.
    std::initializer_list<int> typy;
    int kontekst;        // KontekstOkna at the call
    char16_t rodzaj;
    const char* formy[6];   // M sing, M pl, D sing, D pl, B sing, B pl
};

// Type 1 has two rows, told apart by the context alone. The singular of case B follows no single
// column: for type 1 it repeats D, "udziałowca", for type 2 it repeats M, "bank", and for type 3
// it is a form of its own, "firmę". A type added here drops out of the "rekord" check below by
// itself.
const Wiersz kWiersze[] = {
    {{1}, 0, u'M', {"udziałowiec", "udziałowcy", "udziałowca", "udziałowców", "udziałowca", "udziałowców"}},
    {{1}, -10, u'M', {"współpracownik", "współpracownicy", "współpracownika", "współpracowników", "współpracownika", "współpracowników"}},
    {{2}, 0, u'M', {"bank", "banki", "banku", "banków", "bank", "banki"}},
    {{3}, 0, u'Ż', {"firma", "firmy", "firmy", "firm", "firmę", "firmy"}},
    {{4, 137}, 0, u'M', {"kontrahent", "kontrahenci", "kontrahenta", "kontrahentów", "kontrahenta", "kontrahentów"}},
    {{5}, 0, u'M', {"urząd skarbowy", "urzędy skarbowe", "urzędu skarbowego", "urzędów skarbowych", "urząd skarbowy", "urzędy skarbowe"}},
    {{6}, 0, u'M', {"rejestr VAT", "rejestry VAT", "rejestru VAT", "rejestrów VAT", "rejestr VAT", "rejestry VAT"}},
    {{7}, 0, u'M', {"udział", "udziały", "udziału", "udziałów", "udział", "udziały"}},
    {{8, 102, 103, 112}, 0, u'M', {"zapis", "zapisy", "zapisu", "zapisów", "zapis", "zapisy"}},
    {{9}, 0, u'M', {"remanent", "remanenty", "remanentu", "remanentów", "remanent", "remanenty"}},
    {{10}, 0, u'Ż', {"klasyfikacja", "klasyfikacje", "klasyfikacji", "klasyfikacji", "klasyfikację", "klasyfikacje"}},
    {{11}, 0, u'Ż', {"grupa klasyfikacji", "grupy klasyfikacji", "grupy klasyfikacji", "grup klasyfikacji", "grupę klasyfikacji", "grupy klasyfikacji"}},
    {{12}, 0, u'N', {"zdarzenie gospodarcze", "zdarzenia gospodarcze", "zdarzenia gospodarczego", "zdarzeń gospodarczych", "zdarzenie gospodarcze", "zdarzenia gospodarcze"}},
    {{14, 15, 50}, 0, u'M', {"adres", "adresy", "adresu", "adresów", "adres", "adresy"}},
    {{16}, 0, u'Ż', {"pozycja remanentu", "pozycje remanentu", "pozycji remanentu", "pozycji remanentu", "pozycję remanentu", "pozycje remanentu"}},
    {{17}, 0, u'Ż', {"jednostka miar", "jednostki miar", "jednostki miar", "jednostek miar", "jednostkę miar", "jednostki miar"}},
    {{18}, 0, u'M', {"użytkownik", "użytkownicy", "użytkownika", "użytkowników", "użytkownika", "użytkowników"}},
    {{19}, 0, u'M', {"samochód", "samochody", "samochodu", "samochodów", "samochód", "samochody"}},
    {{20}, 0, u'Ż', {"stawka za kilometr", "stawki za kilometr", "stawki za kilometr", "stawek za kilometr", "stawkę za kilometr", "stawki za kilometr"}},
    {{21}, 0, u'M', {"przejazd", "przejazdy", "przejazdu", "przejazdów", "przejazd", "przejazdy"}},
    {{22}, 0, u'Ż', {"trasa", "trasy", "trasy", "tras", "trasę", "trasy"}},
    {{23}, 0, u'M', {"dowód wewnętrzny", "dowody wewnętrzne", "dowodu wewnętrznego", "dowodów wewnętrznych", "dowód wewnętrzny", "dowody wewnętrzne"}},
    {{24}, 0, u'Ż', {"pozycja dowodu wewnętrznego", "pozycje dowodu wewnętrznego", "pozycji dowodu wewnętrznego", "pozycji dowodu wewnętrznego", "pozycję dowodu wewnętrznego", "pozycje dowodu wewnętrznego"}},
    {{25}, 0, u'N', {"drzewo filtrów", "drzewa filtrów", "drzewa filtrów", "drzew filtrów", "drzewo filtrów", "drzewa filtrów"}},
    {{26}, 0, u'M', {"filtr", "filtry", "filtra", "filtrów", "filtr", "filtry"}},
    {{27}, 0, u'Ż', {"pozycja filtra", "pozycje filtra", "pozycji filtra", "pozycji filtra", "pozycję filtra", "pozycje filtra"}},
    {{28}, 0, u'Ż', {"pozycja ewidencji", "pozycje ewidencji", "pozycji ewidencji", "pozycji ewidencji", "pozycję ewidencji", "pozycje ewidencji"}},
    {{29}, 0, u'Ż', {"ewidencja", "ewidencje", "ewidencji", "ewidencji", "ewidencję", "ewidencje"}},
    {{30}, 0, u'Ż', {"deklaracja", "deklaracje", "deklaracji", "deklaracji", "deklarację", "deklaracje"}},
    {{31}, 0, u'M', {"środek trwały", "środki trwałe", "środka trwałego", "środków trwałych", "środek trwały", "środki trwałe"}},
    {{32}, 0, u'Ż', {"operacja", "operacje", "operacji", "operacji", "operację", "operacje"}},
    {{33}, 0, u'Ż', {"kategoria", "kategorie", "kategorii", "kategorii", "kategorię", "kategorie"}},
    {{34}, 0, u'Ż', {"stawka amortyzacyjna", "stawki amortyzacyjne", "stawki amortyzacyjnej", "stawek amortyzacyjnych", "stawkę amortyzacyjną", "stawki amortyzacyjne"}},
    {{35}, 0, u'N', {"miejsce", "miejsca", "miejsca", "miejsc", "miejsce", "miejsca"}},
    {{36}, 0, u'M', {"dokument finansowy", "dokumenty finansowe", "dokumentu finansowego", "dokumentów finansowych", "dokument finansowy", "dokumenty finansowe"}},
    {{38}, 0, u'Ż', {"grupa", "grupy", "grupy", "grup", "grupę", "grupy"}},
    {{39}, 0, u'M', {"kraj", "kraje", "kraju", "krajów", "kraj", "kraje"}},
    {{40}, 0, u'Ż', {"waluta", "waluty", "waluty", "walut", "walutę", "waluty"}},
    {{41, 42, 43, 44, 46}, 0, u'M', {"konto bankowe", "konta bankowe", "konta bankowego", "kont bankowych", "konto bankowe", "konta bankowe"}},
    {{45}, 0, u'M', {"pracownik", "pracownicy", "pracownika", "pracowników", "pracownika", "pracowników"}},
    {{47}, 0, u'Ż', {"lista płac", "listy płac", "listy płac", "list płac", "listę płac", "listy płac"}},
    {{48}, 0, u'Ż', {"pozycja listy", "pozycje listy", "pozycji listy", "pozycji listy", "pozycję listy", "pozycje listy"}},
    {{49}, 0, u'Ż', {"umowa", "umowy", "umowy", "umów", "umowę", "umowy"}},
    {{52}, 0, u'N', {"świadczenie", "świadczenia", "świadczenia", "świadczeń", "świadczenie", "świadczenia"}},
    {{53, 54}, 0, u'Ż', {"stawka", "stawki", "stawki", "stawek", "stawkę", "stawki"}},
    {{55}, 0, u'N', {"źródło", "źródła", "źródła", "źródeł", "źródło", "źródła"}},
    {{98}, 0, u'Ż', {"e-deklaracja", "e-deklaracje", "e-deklaracji", "e-deklaracji", "e-deklarację", "e-deklaracje"}},
    {{105}, 0, u'Ż', {"stawka z zaznaczonego roku", "stawki z zaznaczonego roku", "stawki z zaznaczonego roku", "stawek z zaznaczonego roku", "stawkę z zaznaczonego roku", "stawki z zaznaczonego roku"}},
};

const char* const kRekord[6] = {"rekord", "rekordy", "rekordu", "rekordów", "rekord", "rekordy"};

struct Kolumna {
    char16_t przypadek;
    bool mnoga;
};
// Must stay in the order of formy and kRekord. Position 3, for example, asks for case D in the
// plural, which for type 2 is "banków" and for type 45 "pracowników".
constexpr Kolumna kKolumny[6] = {{u'M', false}, {u'M', true}, {u'D', false}, {u'D', true}, {u'B', false}, {u'B', true}};

class ObjectNounCases : public ::testing::Test {
protected:
    // The context is global; left at -10 it would change the nouns of type 1 for whatever runs
    // next in this program.
    void TearDown() override { KontekstOkna = 0; }
};

TEST_F(ObjectNounCases, EveryRowInEveryCase)
{
    for (const Wiersz& w : kWiersze)
        for (int typ : w.typy)
            for (int k = 0; k < 6; ++k) {
                // Set on every call because the second row of type 1 needs -10 and the other rows
                // are written for 0.
                KontekstOkna = w.kontekst;
                // Starts as a blank, which is no row's gender, so a call that does not write the
                // letter fails the comparison.
                QChar rodzaj = u' ';
                SCOPED_TRACE(testing::Message() << "type " << typ << " column " << k);
                EXPECT_EQ(NazwaObiektu(typ, QChar(kKolumny[k].przypadek), kKolumny[k].mnoga, rodzaj),
                          QString::fromUtf8(w.formy[k]));
                EXPECT_EQ(rodzaj, QChar(w.rodzaj));
            }
}

// Every other number, of the type table or not, says "rekord" and leaves
// the caller's gender as it was.
TEST_F(ObjectNounCases, TypesWithoutNounsOfTheirOwn)
{
    QList<int> wlasne;
    for (const Wiersz& w : kWiersze)
        for (int typ : w.typy)
            wlasne << typ;
    // Both ends are included, so -1 and 1000 are asked too. Types that are in the object-type
    // table but have no noun here, such as 59 and 908, are held to the same answer as unused
    // numbers.
    for (int typ = -1; typ <= 1000; ++typ) {
        if (wlasne.contains(typ))
            continue;
        for (int k = 0; k < 6; ++k) {
            // A mark that is no gender letter: finding it unchanged afterwards shows that the call
            // did not write to it.
            QChar rodzaj = u'?';
            SCOPED_TRACE(testing::Message() << "type " << typ << " column " << k);
            EXPECT_EQ(NazwaObiektu(typ, QChar(kKolumny[k].przypadek), kKolumny[k].mnoga, rodzaj),
                      QString::fromUtf8(kRekord[k]));
            EXPECT_EQ(rodzaj, QChar(u'?'));
        }
    }
}

TEST_F(ObjectNounCases, CoWorkerOnlyWhileTheListContextIsMinusTen)
{
    QChar rodzaj = u' ';
    // The neighbours -9 and -11 rule out a comparison by range, and 10 rules out one that ignores
    // the sign.
    for (int kontekst : {0, 10, -1, -9, -11}) {
        KontekstOkna = kontekst;
        EXPECT_EQ(NazwaObiektu(1, u'D', false, rodzaj), QStringLiteral("udziałowca")) << kontekst;
    }
    KontekstOkna = -10;
    EXPECT_EQ(NazwaObiektu(1, u'D', false, rodzaj), QStringLiteral("współpracownika"));
    // The context belongs to type 1 alone.
    EXPECT_EQ(NazwaObiektu(4, u'D', false, rodzaj), QStringLiteral("kontrahenta"));
}

TEST_F(ObjectNounCases, AnotherCaseLetterGivesNothing)
{
    // The lower-case letters of the three accepted cases are refused as well, so callers must pass
    // M, D or B exactly.
    for (char16_t litera : {u'm', u'd', u'b', u'C', u'N', u' '}) {
        QChar rodzaj = u'?';
        // Type 3 has nouns of its own, so the empty result comes from the letter; it is an empty
        // string and not the general "rekord".
        EXPECT_TRUE(NazwaObiektu(3, QChar(litera), false, rodzaj).isEmpty());
        // The gender stays unwritten even though type 3 has one, so a caller finds its own earlier
        // value there after an empty answer.
        EXPECT_EQ(rodzaj, QChar(u'?'));
    }
}

} // namespace
} // namespace qx
