// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/task_kinds.h"

namespace qx::schedules {

namespace {

// Holds the fixed catalogues of task kinds, one for firms and one for owners, and finds a kind or
// its action name by id. The builders fill one positional structure, with 3 for monthly, 4 for
// quarterly and 5 for yearly kinds. An id has meaning only together with the firma flag: 1 is
// VAT-7 for a firm but the pdof form for an owner. The lists are built on first use and live until
// the program ends, so pointers into them stay valid.
TRodzajZadania miesieczny(int id, const char* opis, const char* nazwa, int dzien, bool odKonca, const char* akcja)
{
    return {id, QString::fromUtf8(opis), QString::fromUtf8(nazwa), 3, dzien, 0, odKonca ? 1 : 0, 5,
            QString::fromUtf8(akcja)};
}

// The day is always 25 and the lead 5; only the month and odKonca vary. The latter is an int here
// because VAT-UEK passes -1, which the bool used for monthly kinds could not carry.
TRodzajZadania kwartalny(int id, const char* opis, const char* nazwa, int miesiac, int odKonca, const char* akcja)
{
    return {id, QString::fromUtf8(opis), QString::fromUtf8(nazwa), 4, 25, miesiac, odKonca, 5,
            QString::fromUtf8(akcja)};
}

// Yearly kinds leave the month at 0, always set the odKonca position to 1 and choose their own
// lead, such as 5 for PIT11 and 10 for the inventory.
TRodzajZadania roczny(int id, const char* opis, const char* nazwa, int dzien, int wyprzedzenie, const char* akcja)
{
    return {id, QString::fromUtf8(opis), QString::fromUtf8(nazwa), 5, dzien, 0, 1, wyprzedzenie,
            QString::fromUtf8(akcja)};
}

// The catch-all entry has id 0, -1 in place of a period code and no action. It comes first in both
// lists.
TRodzajZadania inne()
{
    return {0, QStringLiteral("Inne zdarzenie"), QString(), -1, 0, 0, -1, 5, QString()};
}

} // namespace

const QList<TRodzajZadania>& RodzajeZadanFirmy()
{
    // Ids must be unique within this list, because the lookup stops at the first match; they do
    // not follow the order of entries.
    static const QList<TRodzajZadania> l{
        inne(),
        miesieczny(5, "Amortyzacja ST", "Amortyzacja środków trwałych", 1, true, "mSrodkiTrwale"),
        roczny(14, "Deklaracja PIT11", "Sporządzenie deklaracji PIT11", 31, 5, "mPracownicy"),
        miesieczny(11, "Formularz podatku od dokonanych wypłat",
                   "Sporządzenie formularza obliczeniowego podatku od dokonanych wypłat", 20, false,
                   "mZaliczkaNaPodatekOdDokonanychWyplat"),
        miesieczny(1, "Deklaracja VAT-7", "Sporządzenie deklaracji VAT-7", 25, false, "mVAT7"),
        kwartalny(2, "Deklaracja VAT-7K", "Sporządzenie deklaracji VAT-7K", 1, 0, "mVAT7"),
        kwartalny(3, "Deklaracja VAT-UE", "Sporządzenie deklaracji VAT-UE", 3, 0, "mVATUE"),
        kwartalny(4, "Deklaracja VAT-UEK", "Sporządzenie deklaracji VAT-UEK", 3, -1, "mVATUEK"),
        miesieczny(12, "Dowody wewnętrzne", "Wydruk dowodów wewnętrznych", 1, true, "mDowodyWewnetrzne"),
        miesieczny(17, "Import danych z QX-VERTA", "Import danych z QX-VERTA", 1, true, "mImport2"),
        roczny(13, "Karta środka trwałego", "Wydruk karty środka trwałego", 1, 10, "mSrodkiTrwale"),
        miesieczny(10, "Lista płac", "Lista płac", 1, true, "mListyPlac"),
        miesieczny(6, "Rozliczenie kosztów samochodu", "Rozliczenie kosztów samochodu", 1, true, "mRozliczenieJazd"),
        miesieczny(9, "Rozliczenie ZUS firmy", "Rozliczenie składek ZUS firmy", 1, true, "mRozliczenieZUSFirmy"),
        roczny(16, "Wprowadzenie remanentu", "Wprowadzenie remanentu", 1, 10, "mDaneFirmy"),
        miesieczny(7, "Wydruk księgi", "Wydruk wpisów do księgi", 20, false, "mZapisy"),
        miesieczny(8, "Wydruk rejestrów", "Wydruk wpisów do rejestrów", 20, false, "mKonfiguracjaRejestrowVAT"),
        roczny(15, "Wydruk umów-zleceń", "Wydruk umów-zleceń", 31, 5, "mUmowy"),
    };
    return l;
}

const QList<TRodzajZadania>& RodzajeZadanUdzialowca()
{
    static const QList<TRodzajZadania> l{
        inne(),
        miesieczny(1, "Formularz podatku pdof", "Sporządzenie formularza obliczeniowego zaliczki na pdof", 20, false,
                   "mZaliczkaNaPodatekDochodowy"),
        miesieczny(2, "Formularz podatku pdof wg stawki 19%",
                   "Sporządzenie formularza obliczeniowego zaliczki na pdof wg stawki 19%", 20, false,
                   "mZaliczkaNaPodatekDochodowy"),
        miesieczny(3, "Rozliczenie ZUS udziałowca", "Rozliczenie składek ZUS udziałowca", 25, false,
                   "mRozliczenieZUSUdzialowca"),
    };
    return l;
}

const TRodzajZadania* ZnajdzRodzajZadania(bool firma, int id)
{
    // Both functions return references, so the loop runs over the static list itself and &r
    // outlives the call. Returning a list by value would leave the pointer dangling.
    for (const TRodzajZadania& r : firma ? RodzajeZadanFirmy() : RodzajeZadanUdzialowca())
        if (r.Id == id)
            return &r;
    return nullptr;
}

QString AkcjaZadania(bool firma, int id)
{
    const TRodzajZadania* r = ZnajdzRodzajZadania(firma, id);
    // An unknown id gives an empty string, and so does the catch-all kind 0; a caller that must
    // tell them apart should use ZnajdzRodzajZadania and test for null.
    return r ? r->Akcja : QString();
}

} // namespace qx::schedules
