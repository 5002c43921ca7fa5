// SPDX-License-Identifier: GPL-3.0-or-later
// The official rows a new database holds: the KŚT symbols of the yearly
// depreciation rates of annex 1 to the income-tax acts ("Wykaz rocznych
// stawek amortyzacyjnych"; the same list in the PIT and the CIT act), and the
// yearly values of the years whose NBP euro rate of the first working day
// of October before was at hand (art. 22k ust. 7 and 22g ust. 17 of the
// act: the 50 000 € limit at that rate, the 10 000 zł threshold of an
// improvement). A row the user already has stays as it is.
#include "asset_parts.h"
#include "assets/asset_dictionaries.h"
#include "platform/db/connection.h"
#include "schema/schema.h"

namespace qx::assets {

namespace {

struct SymbolKST {
    const char* kod;
    const char* nazwa;   // at most 60 characters, as the column holds
    const char* stawka;  // per cent
};

const SymbolKST SymboleKST[] = {
    // Position 01: buildings and premises.
    {"11", "Budynki mieszkalne", "1.5"},
    {"122", "Lokale mieszkalne", "1.5"},
    {"10", "Budynki niemieszkalne", "2.5"},
    {"110", "Placówki opiekuńczo-wychowawcze, domy opieki społecznej", "2.5"},
    {"121", "Lokale niemieszkalne", "2.5"},
    {"102", "Podziemne garaże, zadaszone parkingi, wieże kontroli ruchu", "4.5"},
    {"104", "Zbiorniki, silosy oraz magazyny podziemne", "4.5"},
    {"103", "Kioski towarowe o kubaturze poniżej 500 m3", "10"},
    {"109", "Domki kempingowe, budynki zastępcze", "10"},
    {"010", "Plantacje wikliny", "10"},
    // Position 02: civil and water engineering works.
    {"224", "Budowle wodne (bez melioracji, doków, wałów i grobli)", "2.5"},
    {"21", "Budowle do uzdatniania wód (bez studni wierconych)", "2.5"},
    {"290", "Budowle sportowe i rekreacyjne", "2.5"},
    {"291", "Wieże przeciwpożarowe", "2.5"},
    {"225", "Melioracje podstawowe", "2.5"},
    {"226", "Melioracje szczegółowe", "2.5"},
    {"2", "Obiekty inżynierii lądowej i wodnej", "4.5"},
    {"211", "Przewody sieci technologicznych wewnątrzzakładowych", "10"},
    {"221", "Urządzenia zabezpieczające ruch pociągów", "10"},
    {"202", "Wieże ekstrakcyjne", "14"},
    {"200", "Wieże wiertnicze, wieżomaszty", "20"},
    // Position 03: boilers and power machines.
    {"3", "Kotły i maszyny energetyczne", "7"},
    {"323", "Silniki spalinowe na paliwo lekkie", "14"},
    {"324", "Silniki spalinowe na paliwo ciężkie", "14"},
    {"325", "Silniki spalinowe na paliwo gazowe", "14"},
    {"326", "Silniki powietrzne", "14"},
    {"343", "Przenośne zespoły elektroenergetyczne na paliwo lekkie", "14"},
    {"344", "Zespoły elektroenergetyczne z silnikami na paliwo ciężkie", "14"},
    // Position 04: general-purpose machines.
    {"4", "Maszyny, urządzenia i aparaty ogólnego zastosowania", "10"},
};

// The rest of the annex, positions 03-08 as the consolidated CIT act gives
// them (Dz. U. z 2026 r. poz. 554), with the present classification's
// symbols. A symbol the annex gives
// two rates, each for some of its items (461, 506, 511, 581, 582, 641, 644,
// 662, 745), is left to the user: one row per symbol cannot hold both.
const SymbolKST SymboleKSTDalsze[] = {
    // Position 03: boilers and power machines.
    {"349", "Reaktory jądrowe", "14"},
    // Position 04: general-purpose machines.
    {"431", "Filtry (prasy) błotniarki, cedzidła mechaniczne", "7"},
    {"450", "Piece do przerobu surowców (bez pieców wielokomorowych)", "7"},
    {"451", "Piece do przetwarzania paliw (bez pieców koksowniczych)", "7"},
    {"454", "Piece do wypalania tunelowe", "7"},
    {"473", "Aparaty bębnowe", "7"},
    {"475", "Suszarki komorowe (bez suszarek z półkami i zgarniaczami)", "7"},
    {"41", "Obrabiarki do metali", "14"},
    {"44", "Maszyny do przetłaczania i sprężania cieczy i gazów", "14"},
    {"46", "Aparaty do wymiany ciepła (z wyjątkami)", "14"},
    {"47", "Maszyny do operacji i procesów materiałowych (z wyjątkami)", "14"},
    {"449", "Dystrybutory benzyny i olejów elektryczne, przepływomierze", "18"},
    {"469", "Chłodnice odmulin i prób kołowych rozkładni gazu", "18"},
    {"472", "Kolumny nitracyjne i denitracyjne", "18"},
    {"479", "Odbieralnice hydrauliczne rozkładni gazu", "18"},
    {"481", "Urządzenia do chemicznej i galwanicznej obróbki metali", "18"},
    {"482", "Urządzenia do powierzchniowej obróbki cieplnej metali", "18"},
    {"484", "Urządzenia do spawania łukowego w ochronie gazów, plazmowego", "18"},
    {"486", "Urządzenia do maszynowych nośników danych, maszyny analit.", "18"},
    {"488", "Samodzielne urządzenia automatycznej regulacji i sterowania", "18"},
    {"489", "Roboty przemysłowe", "18"},
    {"434", "Maszyny do zamykania słoi i puszek", "20"},
    {"487", "Zespoły komputerowe", "30"},
    // Position 05: specialised machines.
    {"507", "Krystalizatory, komory potne", "7"},
    {"548", "Maszyny i aparaty do produkcji materiału zecerskiego", "7"},
    {"583", "Koparki i zwałowarki w kopalniach odkrywkowych węgla", "7"},
    {"512", "Maszyny i urządzenia do eksploatacji otworów wiertniczych", "10"},
    {"513", "Maszyny do przeróbki mechanicznej rud i węgla", "10"},
    {"514", "Maszyny i urządzenia aglomerowni, wielkopiecowe i hutnicze", "10"},
    {"520", "Maszyny i urządzenia dla przemysłu kamieniarskiego", "10"},
    {"523", "Maszyny i urządzenia dla przemysłu cementowego", "10"},
    {"525", "Autoklawy", "10"},
    {"529", "Maszyny do elementów z lastriko i sztucznego kamienia", "10"},
    {"56", "Maszyny, urządzenia i aparaty dla przemysłu rolnego", "10"},
    {"50", "Maszyny, urządzenia i aparaty dla przemysłu chemicznego", "14"},
    {"517", "Maszyny i urządzenia torfiarskie", "14"},
    {"52", "Maszyny dla przemysłu surowców mineralnych", "14"},
    {"53", "Maszyny do produkcji wyrobów z metali i tworzyw sztucznych", "14"},
    {"54", "Maszyny do drewna, papiernicze i poligraficzne", "14"},
    {"55", "Maszyny włókiennicze, odzieżowe i do obróbki skóry", "14"},
    {"561", "Maszyny, urządzenia i aparaty do produkcji napojów", "14"},
    {"568", "Maszyny dla przemysłu piekarniczego (bez niektórych pieców)", "14"},
    {"57", "Maszyny, urządzenia i aparaty dla przemysłu spożywczego", "14"},
    {"59", "Maszyny, urządzenia i narzędzia rolnicze i gospodarki leśnej", "14"},
    {"505", "Piece prażalnicze fluidezyjne", "18"},
    {"51", "Maszyny wiertnicze, górnicze, gazownicze, odlewnicze i inne", "18"},
    {"58", "Maszyny do robót ziemnych, budowlanych i drogowych", "18"},
    {"510", "Maszyny i urządzenia wiertnicze", "20"},
    {"518", "Aparaty do pomiarów magnetycznych, geologicznych i sejsm.", "20"},
    {"535", "Aparaty do wytwarzania kwasu wolframowego i wytopów metali", "20"},
    {"579", "Dystrybutory, młynki młotkowe, maszyny do przerobu odpadów", "20"},
    {"580", "Maszyny do robót ziemnych i fundamentowych", "20"},
    {"501", "Aparaty szklane i porcelanowe do destylacji, młyny kulowe", "25"},
    {"524", "Piece do topienia żużla wielkopiecowego i bazaltu", "25"},
    {"571", "Autoklawy do hydrolizy, neutralizatory, hydrolizatory", "25"},
    // Position 06: technical equipment.
    {"600", "Zbiorniki naziemne ceglane", "4.5"},
    {"601", "Zbiorniki naziemne betonowe (z wyjątkami)", "4.5"},
    {"623", "Urządzenia telefoniczne systemów nośnych na liniach WN", "4.5"},
    {"648", "Towarowe kolejki linowe i dźwignice linowe", "4.5"},
    {"656", "Akumulatory hydrauliczne", "4.5"},
    {"660", "Wagi pojazdowe, wagonowe i inne wbudowane", "4.5"},
    {"6", "Urządzenia techniczne", "10"},
    {"61", "Przewoźne urządzenia rozdzielcze i aparatura energii elektr.", "18"},
    {"681", "Kontenery", "18"},
    {"629", "Telefony komórkowe", "20"},
    {"669", "Kasy fiskalne i rejestrujące (bez zespołów komputerowych)", "20"},
    {"633", "Baterie akumulatorów elektrycznych stacjonarnych, zasadowych", "20"},
    {"664", "Urządzenia do przeprowadzania badań technicznych", "20"},
    // Position 07: means of transport.
    {"70", "Tabor kolejowy naziemny", "7"},
    {"71", "Tabor kolejowy podziemny", "7"},
    {"72", "Tabor tramwajowy", "7"},
    {"73", "Pozostały tabor szynowy naziemny", "7"},
    {"77", "Tabor pływający", "7"},
    {"700", "Drezyny i przyczepy do drezyn", "14"},
    {"710", "Lokomotywy akumulatorowe i ognioszczelne, wozy kopalniane", "14"},
    {"770", "Kontenerowce", "14"},
    {"773", "Wodoloty", "14"},
    {"780", "Samoloty", "14"},
    {"781", "Śmigłowce", "14"},
    {"743", "Samochody specjalne", "14"},
    {"746", "Ciągniki", "14"},
    {"747", "Naczepy i przyczepy", "14"},
    {"76", "Pozostały tabor bezszynowy (wózki jezdniowe)", "14"},
    {"783", "Balony", "18"},
    {"789", "Pozostałe środki transportu lotniczego", "18"},
    {"79", "Pozostałe środki transportu", "18"},
    {"740", "Motocykle, przyczepy i wózki motocyklowe", "20"},
    {"741", "Samochody osobowe", "20"},
    {"742", "Samochody ciężarowe", "20"},
    {"744", "Autobusy i autokary", "20"},
    {"782", "Szybowce", "20"},
    // Position 08: tools, instruments, movables and equipment.
    {"805", "Wyposażenie kin, teatrów, placówek kultury, instrumenty muz.", "10"},
    {"806", "Kioski, budki, baraki, domki kempingowe niezw. z gruntem", "10"},
    {"803", "Maszyny biurowe piszące, liczące i licząco-piszące", "14"},
    {"8", "Narzędzia, przyrządy, ruchomości i wyposażenie", "20"},
    {"801", "Elektroniczna aparatura kontrolno-pomiarowa laboratoryjna", "25"},
    {"802", "Aparaty i sprzęt do hydro- i mechanoterapii", "25"},
    {"804", "Wyposażenie cyrkowe", "25"},
};

struct WartosciRoku {
    int rok;
    const char* kursEur;   // the NBP rate of the first working day of October before
};

const WartosciRoku LataWartosci[] = {
    {2023, "4.8272"},
    {2024, "4.6091"},
    {2025, "4.2846"},
    {2026, "4.2586"},
};

// The threshold of an improvement (and the lowest value of an asset) since
// 2018.
constexpr std::int64_t ProgUlepszenia = 10000;

Currency kwota(const char* tekst)
{
    return *Currency::parse(QString::fromLatin1(tekst));
}

template <std::size_t N>
void wstawSymbole(qx::db::Connection& c, const SymbolKST (&symbole)[N])
{
    for (const SymbolKST& s : symbole) {
        const QString kod = QString::fromLatin1(s.kod);
        if (!c.exec(QStringLiteral("SELECT ID FROM RV_KRST WHERE KOD = ?"), qx::db::Params(QVariantList{kod})).eof())
            continue;
        c.exec(QStringLiteral("INSERT INTO RV_KRST (KOD, NAZWA_KRST, STAWKA) VALUES (?, ?, ?)"),
               qx::db::Params(QVariantList{kod, QString::fromUtf8(s.nazwa), qlonglong(kwota(s.stawka).raw())}));
    }
}

void symboleKST(qx::db::Connection& c)
{
    wstawSymbole(c, SymboleKST);
}

void symboleKSTDalsze(qx::db::Connection& c)
{
    wstawSymbole(c, SymboleKSTDalsze);
}

void wartosciRoczne(qx::db::Connection& c)
{
    for (const WartosciRoku& w : LataWartosci) {
        if (!c.exec(QStringLiteral("SELECT ID FROM RV_ST_WARTOSC WHERE ROK = ?"), qx::db::Params(QVariantList{w.rok}))
                 .eof())
            continue;
        const Currency kurs = kwota(w.kursEur);
        c.exec(QStringLiteral("INSERT INTO RV_ST_WARTOSC (ROK, WARTOSC, KURS_EUR, AMORTYZACJA50KE) VALUES (?, ?, ?, ?)"),
               qx::db::Params(QVariantList{w.rok, qlonglong(Currency::fromWhole(ProgUlepszenia).raw()),
                                           qlonglong(kurs.raw()), qlonglong(LimitRocznyPLN(w.rok, kurs).raw())}));
    }
}

} // namespace

void registerOfficialTableSteps()
{
    auto& steps = qx::schema::StepRegistry::instance();
    steps.add({1120, QStringLiteral("Środki trwałe: symbole KŚT ze stawkami wykazu rocznych stawek amortyzacyjnych"), {},
               {}, {}, symboleKST});
    steps.add({1121, QStringLiteral("Środki trwałe: próg ulepszenia, kurs euro i limit amortyzacji jednorazowej lat"),
               {}, {}, {}, wartosciRoczne});
    steps.add({1122, QStringLiteral("Środki trwałe: pozostałe symbole KŚT wykazu rocznych stawek amortyzacyjnych"), {},
               {}, {}, symboleKSTDalsze});
}

} // namespace qx::assets
