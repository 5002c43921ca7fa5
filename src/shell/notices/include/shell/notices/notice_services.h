// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QDate>
#include <QList>
#include <QString>

// What the notices need of the main window and its windows. The window
// library (ZainstalujOknaPowiadomien) and the main window's wiring fill the
// hooks, each once (core/messages/hooks.h); an unfilled hook shows nothing
// and is recorded, so services and tests run without a screen.
namespace qx {

// One notice of the ribbon's message bar (RibbonMenu::PokazPasekKomunikatu):
// its button runs the command of the id.
struct PasekKomunikatu {
    QString Tytul;
    int Obrazek = 0;
    int IdPolecenia = 0;
    QString TekstPrzycisku;
    QString PodpowiedzPrzycisku;
    QString Tekst;   // message-bar markup
};

// One line of the text results window (DodajLinieRichEdit): bold in the
// window-text colour unless said otherwise.
struct LiniaWynikow {
    QString Tekst;
    bool Czerwona = false;
    bool Pogrubiona = true;
    bool Podkreslona = false;
    bool operator==(const LiniaWynikow&) const = default;
};

// A rectangle of the popup by its edges, in pixels from the popup's corner.
struct ProstokatPopup {
    int Lewo = 0;
    int Gora = 0;
    int Prawo = 0;
    int Dol = 0;
    bool operator==(const ProstokatPopup&) const = default;
};

// The art. 24d reminder popup: a markup item and a clickable link item that
// reports its identifier.
struct Przypomnienie24d {
    int Szerokosc = 320;
    int Wysokosc = 130;
    QString Tekst;        // the message text before markup ("|" lines)
    QString Markup;       // caption of item 1
    ProstokatPopup Pozycja1;
    QString TekstLinku;   // caption of item 2
    ProstokatPopup Pozycja2;
    int IdLinku = 0;
};

struct TUslugiPowiadomien {
    // True in ribbon mode (the ribbon builder exists).
    THak<bool()> TrybWstazki{"UslugiPowiadomien.TrybWstazki", "shell/wiring"};
    // Shows a notice in the ribbon's message bar.
    THak<void(const PasekKomunikatu&)> PokazPasekKomunikatu{"UslugiPowiadomien.PokazPasekKomunikatu", "shell/wiring"};
    // Shows the what's-new window modally (TFCoNowego).
    THak<void()> PokazCoNowego{"UslugiPowiadomien.PokazCoNowego", "shell/wiring"};
    // Shows the shared results window modally and sizeable with that
    // caption and lines (TFWyniki::Pokaz).
    THak<void(const QString& tytul, const QList<LiniaWynikow>& linie)> PokazWyniki{
        "UslugiPowiadomien.PokazWyniki", "shell/notices/ui"};
    // Shows the art. 24d popup in the main window's corner.
    THak<void(const Przypomnienie24d&)> PokazPrzypomnienie{"UslugiPowiadomien.PokazPrzypomnienie", "shell/notices/ui"};
    // Advances the progress window by one step (TFProgress::Krok).
    THak<void()> KrokPostepu{"UslugiPowiadomien.KrokPostepu", "shell/wiring"};
    // The art. 24d run that finds an earlier month missing: the working
    // month goes to that month's and the book list runs its write-out.
    THak<void(const QDate& miesiac)> WykonajOperacje24dWMiesiacu{"UslugiPowiadomien.WykonajOperacje24dWMiesiacu", "shell/wiring"};
};

extern TUslugiPowiadomien UslugiPowiadomien;

// The hooks' answers, with their defaults when unfilled (classic menu).
bool TrybWstazki();
void PokazPasekKomunikatu(const PasekKomunikatu& pasek);

} // namespace qx
