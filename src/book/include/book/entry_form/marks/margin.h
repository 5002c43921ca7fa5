// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The margin scheme ("VAT marża") and the services supplied outside the
// country on the book-entry form, as state without widgets. The window
// mirrors the members and forwards clicks and typing. Amounts are exact;
// the margin's net is rounded once to the grosz.
#include "core/common/currency.h"
#include <QString>

namespace qx::book {

// The margin's arithmetic: margin = gross sale - gross purchase (0 when
// negative with both prices above 0); the main line takes gross = margin,
// net = gross / (1 + r / 100) rounded to 0.01, VAT = gross - net, r the
// number in the first two characters of the rate label; a label that is
// no number ("ZW", "NP") takes VAT 0.
struct WynikMarzy {
    Currency KwotaMarzy;
    Currency Brutto;
    Currency Netto;
    Currency Vat;
};
WynikMarzy ObliczMarze(Currency sprzedazBrutto, Currency zakupBrutto, const QString& etykietaStawki);

// The book amount of a margin entry: 1 the margin's net, 2 the gross sale
// minus the margin's VAT; another way keeps the amount as it was.
Currency KwotaKsiegiMarzy(int sposob, const WynikMarzy& m, Currency sprzedazBrutto, Currency dotychczas);

// stMarza: "# ### ##0.00".
QString TekstMarzy(Currency kwotaMarzy);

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
