// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dispatch/help_topics.h"
#include "core/session/session_records.h"
#include <iterator>

namespace qx {

const QString NazwaPlikuPomocy = QStringLiteral("pelto.chm");

namespace {

const char* const kTematOgolny = "html/05.0%20kartoteki.htm";

struct TematTypu {
    int typ;
    const char* temat;
};

constexpr TematTypu kTematyBrowserow[] = {
    {1, "html/04.3%20procedura_startowa.htm"},
    {3, "html/04.3%20procedura_startowa.htm"},
    {2, "html/05.13%20Banki.htm"},
    {4, "html/05.2%20kontrahenci.htm"},
    {5, "html/05.12%20Urzędy%20Skarbowe.htm"},
    {6, "html/08.1%20tworzenie_i_konfiguracja.htm"},
    {10, "html/05.4%20klasyfikacje.htm"},
    {11, "html/05.4%20klasyfikacje.htm"},
    {12, "html/05.1%20zdarzenia_gospodarcze.htm"},
    {19, "html/05.5%20samochody.htm"},
    {20, "html/05.7%20stawki_za_kilometr.htm"},
    {22, "html/05.6%20typowe_przejazdy.htm"},
    {31, "html/10.1%20Srodki%20Trwale%20-%20Okno%20przegladania.htm"},
    {39, "html/05.14%20Kraje.htm"},
    {40, "html/05.15%20Waluty.htm"},
    {45, "html/05.3%20pracownicy.htm"},
    {47, "html/12.2%20przegladanie_list.htm"},
    {49, "html/12.3%20umowy_zlecenia.htm"},
    {53, "html/05.10%20stawki%20ZUS%20wspolne.htm"},
    {54, "html/05.9%20stawki%20podatku%20dochodowego.htm"},
    {105, "html/05.9%20stawki%20podatku%20dochodowego.htm"},
    {55, "html/05.8%20Zrodla%20Dowodow%20Wewnetrznych.htm"},
    {65, "html/05.11%20stawki%20ubezpieczenia%20wypadkowego%20dla%20aktualnej%20firmy.htm"},
    {70, "html/05.16%20Wartosc%20Minimalna%20ST.htm"},
    {79, "html/PeLtO.Harmonogramy.EwidencjaDniWolnych.htm"},
    {80, "html/PeLtO.Harmonogramy.Przeglądarka.htm"},
    {102, "html/08.4%20okno_przegladania.htm"},
};

struct TematOkna {
    const char* nazwa;
    const char* temat;
};

constexpr TematOkna kTematyFormatek[] = {
    {"FZDARZENIE", "html/05.1%20zdarzenia_gospodarcze.htm"},
    {"FKONTRAHENT", "html/05.2%20kontrahenci.htm"},
    {"FPRACOWNIK", "html/05.3%20pracownicy.htm"},
    {"FKLASYFIKACJA", "html/05.4%20klasyfikacje.htm"},
    {"FSAMOCHOD", "html/05.5%20samochody.htm"},
    {"FTRASA", "html/05.6%20typowe_przejazdy.htm"},
    {"FLISTAPLAC", "html/12.1%20edycja_listy.htm"},
    {"FUMOWA", "html/12.3%20umowy_zlecenia.htm"},
    {"FKONFIGURACJADEKLARACJI", "html/KonfiguracjaDeklaracji.htm"},
    {"FSRODEKTRWALY", "html/10.4%20Srodki%20Trwale%20-%20Okno%20przegladania%20i%20poprawek.htm"},
    {"FREJESTRVAT", "html/08.1%20tworzenie_i_konfiguracja.htm"},
    {"FZAPISREJESTR", "html/08.5%20okno_księgowania.htm"},
    {"FPRZEJAZD", "html/11.3%20ewidencja_przejazdow.htm"},
    {"FHARMONOGRAMUSTALANIE", "html/PeLtO.Harmonogramy.ParametryHarmonogramu.htm"},
    {"FAUTOMATHARMONOGRAMOW", "html/PeLtO.Harmonogramy.SzablonyHarmonogramow.htm"},
};

// The book's pages differ by the firm's kind of records; none for a firm
// that keeps no records this year.
QString wgRodzajuEwidencji(const char* ksiega, const char* najem, const char* ryczalt)
{
    switch (AktualnaFirma.IdRodzaju) {
    case 1:
        return QString::fromUtf8(ksiega);
    case 2:
        return QString::fromUtf8(najem);
    case 3:
        return QString::fromUtf8(ryczalt);
    default:
        return {};
    }
}

struct TematWgRodzaju {
    int typ;
    const char* ksiega;
    const char* najem;
    const char* ryczalt;
};

// The book list's pages by the firm's kind of records.
constexpr TematWgRodzaju kTematyBrowserowWgRodzaju[] = {
    {8, "html/06.2%20okno_przegladania.htm", "html/16.2%20okno_przegladania.htm",
     "html/15.2%20okno_przegladania.htm"},
};

} // namespace

QString TematPomocyBrowsera(int typ)
{
    for (const TematWgRodzaju& t : kTematyBrowserowWgRodzaju)
        if (t.typ == typ)
            return wgRodzajuEwidencji(t.ksiega, t.najem, t.ryczalt);
    for (const TematTypu& t : kTematyBrowserow)
        if (t.typ == typ)
            return QString::fromUtf8(t.temat);
    return QString::fromUtf8(kTematOgolny);
}

QString TematPomocyFormatki(const QString& nazwaOkna)
{
    if (nazwaOkna == QLatin1String("FZAPISKPVAT"))
        return wgRodzajuEwidencji("html/06.4%20okno_księgowania.htm", "html/16.4%20okno_ksiegowania.htm",
                                  "html/15.4%20okno_ksiegowania.htm");
    for (const TematOkna& t : kTematyFormatek)
        if (nazwaOkna == QLatin1String(t.nazwa))
            return QString::fromUtf8(t.temat);
    return QString::fromUtf8(kTematOgolny);
}

} // namespace qx
