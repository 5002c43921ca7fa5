// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The margin scheme ("VAT marża") and the services supplied outside the
// country on the book-entry form, as state without widgets. The window
// mirrors the members and forwards clicks and typing. Amounts are exact;
// the margin's VAT is rounded once to the grosz.
#include "core/common/currency.h"
#include "vat/entries/defaults.h"
#include <QString>

namespace qx::book {

// The margin's arithmetic of the VAT registers (qx::vat::ObliczMarze); on
// this form a negative margin becomes 0 only with both prices above 0.
using qx::vat::WynikMarzy;
inline WynikMarzy ObliczMarze(Currency sprzedazBrutto, Currency zakupBrutto, const QString& etykietaStawki)
{
    return qx::vat::ObliczMarze(sprzedazBrutto, zakupBrutto, etykietaStawki, qx::vat::UjemnaMarza::ZeroGdyObieCeny);
}

// The book amount of a margin entry: 1 the margin's net, 2 the gross sale
// minus the margin's VAT; another way keeps the amount as it was.
Currency KwotaKsiegiMarzy(int sposob, const WynikMarzy& m, Currency sprzedazBrutto, Currency dotychczas);

// stMarza: "# ### ##0.00".
using qx::vat::TekstMarzy;

// The group "VAT marża" with its prices and "Księguj :".
struct MarzaZapisu {
    bool Marza = false;                  // cbMarza
    Currency SprzedazBrutto;             // ESprzedazBrutto
    Currency ZakupBrutto;                // EZakupBrutto
    int Sposob = 0;                      // 0 none, 1 "Kwotę netto marży", 2 "Sprzedaż brutto minus VAT marża"
    bool CenyDostepne = false;
    bool NettoDostepne = false;          // cbMarzaNetto
    bool ZBruttoDostepne = false;        // cbMarzaZBrutto
    bool GrupaDostepna = false;          // gbMarza
    bool Pobieraj = true;                // CPobieraj follows the box
    bool ZaliczkaOdznaczona = false;     // "Zaliczka" cleared by the click
    int RodzajEwidencji = 1;

    // cbMarzaClick: domyslnySposob is the firm's default margin booking.
    void Kliknij(bool zaznaczona, int domyslnySposob);
    void UstawSposobKsiegowaniaMarzy(int sposob);
};

// "Usługi" with the name of the service supplied outside the country.
struct UslugiZapisu {
    bool Zaznaczone = false;
    bool Widoczne = true;
    bool OpisDostepny = false;           // EOpisUslugi, btPrzepiszOpis, lbNazwaUslugi
    QString Opis;

    void Kliknij(bool zaznaczone);
    // "Przepisz opis zdarzenia gosp.": the event's description, at most 100
    // characters.
    void PrzepiszOpis(const QString& opisZdarzenia);
    // What the save writes: the mark only while ticked and visible.
    bool DoZapisu() const { return Zaznaczone && Widoczne; }
};

} // namespace qx::book
