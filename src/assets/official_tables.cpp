// SPDX-License-Identifier: GPL-3.0-or-later
// The official rows a new database holds: the KŚT symbols of the yearly
// depreciation rates of annex 1 to the PIT act ("Wykaz rocznych stawek
// amortyzacyjnych") as far as its positions 01-04 were at hand, and the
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

void symboleKST(qx::db::Connection& c)
{
    for (const SymbolKST& s : SymboleKST) {
        const QString kod = QString::fromLatin1(s.kod);
        if (!c.exec(QStringLiteral("SELECT ID FROM RV_KRST WHERE KOD = ?"), qx::db::Params(QVariantList{kod})).eof())
            continue;
        c.exec(QStringLiteral("INSERT INTO RV_KRST (KOD, NAZWA_KRST, STAWKA) VALUES (?, ?, ?)"),
               qx::db::Params(QVariantList{kod, QString::fromUtf8(s.nazwa), qlonglong(kwota(s.stawka).raw())}));
    }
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
}

} // namespace qx::assets
