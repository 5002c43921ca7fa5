// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/entry_dates.h"
#include "book/entry_form/register_fields.h"

namespace qx::book {

namespace {
// Keeps the dates of one entry in step while they are typed. A typed issue, receipt or tax-point
// date sets its marker, and a later booking date overwrites just the unmarked ones. Payment date
// and term are two views of one value, each recomputed from the other against the issue date.
const QDate kNaliczenieOd2014(2014, 1, 1);
}

void DatyZapisu::poTerminie()
{
    Platnosci = DataPlatnosci(Wystawienia, Termin);
}

void DatyZapisu::poOtrzymaniu()
{
    OtrzymaniaDoPodrzednych = Otrzymania;
}

void DatyZapisu::WpiszDateKsiegowania(const QDate& d)
{
    Ksiegowania = d;
    if (!ZnacznikWystawienia) {
        Wystawienia = d;
        WystawieniaDoPodrzednych = d;
        if (!ZnacznikNaliczenia)
            Naliczenia = d;
        poTerminie();
    }
    if (!ZnacznikOtrzymania) {
        Otrzymania = d;
        poOtrzymaniu();
    }
    // The dates handed to subordinate records take the booking date even when the issue or receipt
    // date was typed, so these lines stay outside the marker checks.
    WystawieniaDoPodrzednych = d;
    OtrzymaniaDoPodrzednych = d;
    // The income date follows the booking date until it is typed.
    if (!UzyskaniaZmieniona)
        UzyskaniaPrzychodu = d;
    CheckNaliczeniaWidoczny = d >= kNaliczenieOd2014;
}

void DatyZapisu::WpiszDateUzyskania(const QDate& d)
{
    UzyskaniaPrzychodu = d;
    UzyskaniaZmieniona = true;
}

void DatyZapisu::WpiszDateWystawienia(const QDate& d)
{
    Wystawienia = d;
    ZnacznikWystawienia = true;
    poTerminie();
    Naliczenia = d;
    if (d < kNaliczenieOd2014) {
        CheckNaliczeniaWidoczny = false;
        CheckNaliczeniaZaznaczony = true;
    } else {
        CheckNaliczeniaWidoczny = Kierunek == 1;
    }
}

void DatyZapisu::WpiszDateOtrzymania(const QDate& d)
{
    Otrzymania = d;
    ZnacznikOtrzymania = true;
    poOtrzymaniu();
}

void DatyZapisu::WpiszDateNaliczenia(const QDate& d)
{
    Naliczenia = d;
    ZnacznikNaliczenia = true;
}

void DatyZapisu::WpiszTermin(int dni)
{
    Termin = dni;
    poTerminie();
}

void DatyZapisu::WpiszDatePlatnosci(const QDate& d)
{
    Platnosci = d;
    Termin = TerminPlatnosci(Wystawienia, d);
}

void DatyZapisu::Plus90Dni()
{
    Otrzymania = DataOtrzymaniaPlus90(Ksiegowania);
    poOtrzymaniu();
}

bool DatyZapisu::PoZmianieKolumny(bool miesiacOdliczeniaBezWyboru)
{
    // A receipt date up to 89 days after booking is kept. Booked on 1 March, 29 May stays, while
    // 30 May falls back to 1 March and the method returns true.
    if (!miesiacOdliczeniaBezWyboru || Otrzymania <= Ksiegowania.addDays(89))
        return false;
    Otrzymania = Ksiegowania;
    poOtrzymaniu();
    return true;
}

void DatyZapisu::PoOdznaczeniuFakturyMP(bool metodaKasowa)
{
    if (metodaKasowa)
        return;
    Otrzymania = Ksiegowania;
    poOtrzymaniu();
}

} // namespace qx::book
