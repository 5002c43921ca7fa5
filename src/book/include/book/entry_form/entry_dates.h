// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

// The dates of the book-entry form and how they follow one another while
// the user types: the issue, tax-point and receipt dates follow the booking
// date until the user changes them (their marks), the payment date follows
// the issue date by the term. Wpisz* are the user's edits; the window shows
// the members.
namespace qx::book {

class DatyZapisu {
public:
    int Kierunek = 1;   // 1 sale, 2 purchase

    QDate Ksiegowania;                 // EDataKsiegowania
    QDate UzyskaniaPrzychodu;          // EDataUzyskaniaPrzychodu
    QDate Wystawienia;                 // EDataWystawienia, also EDataWystawienia2
    QDate Otrzymania;                  // EDataOtrzymania
    QDate Naliczenia;                  // EDataNaliczeniaVAT
    QDate WystawieniaDoPodrzednych;    // the dates handed to the VAT positions
    QDate OtrzymaniaDoPodrzednych;
    QDate Platnosci;                   // EData_Platnosci
    int Termin = 0;                    // ETermin, days; negative when paid before issue

    // Set once the user changed the date (or the loader set them).
    bool ZnacznikWystawienia = false;
    bool ZnacznikOtrzymania = false;
    bool ZnacznikNaliczenia = false;
    bool UzyskaniaZmieniona = false;

    bool CheckNaliczeniaWidoczny = false;   // cbDataNaliczeniaVAT
    bool CheckNaliczeniaZaznaczony = false;

    void WpiszDateKsiegowania(const QDate& d);
    void WpiszDateUzyskania(const QDate& d);
    void WpiszDateWystawienia(const QDate& d);
    void WpiszDateOtrzymania(const QDate& d);
    // A receipt date typed for the positions stays as typed.
    void WpiszDateOtrzymaniaDoPodrzednych(const QDate& d) { OtrzymaniaDoPodrzednych = d; }
    void WpiszDateWystawieniaDoPodrzednych(const QDate& d) { WystawieniaDoPodrzednych = d; }
    void WpiszDateNaliczenia(const QDate& d);
    void WpiszTermin(int dni);
    void WpiszDatePlatnosci(const QDate& d);
    void Plus90Dni();   // "+ 90 dni"
    // A column chosen while the deduction month has no selection: a receipt
    // date more than 89 days after the booking date goes back to the
    // booking date; true when it did (the month then takes its first item).
    bool PoZmianieKolumny(bool miesiacOdliczeniaBezWyboru);
    // "Faktura MP" unticked by the user outside the cash method: the
    // receipt date goes back to the booking date.
    void PoOdznaczeniuFakturyMP(bool metodaKasowa);

private:
    void poTerminie();
    void poOtrzymaniu();
};

} // namespace qx::book
