// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/ribbon/ribbon_tables.h"
#include <QString>
#include <vector>

// The main menu as data: every top menu, submenu, item and named separator
// in bar order, with its object name (the name the context switch, the
// ribbon and the command finder address it by), caption, parent, picture,
// shortcut and what its handler checks and opens. The window library builds
// the QMenuBar from it; the handlers (menu_commands.h) read it.
namespace qx {

struct TPozycjaMenu;
using ObslugaPozycji = void (*)(const TPozycjaMenu&);

// The context argument of "list N, context = current owner id".
inline constexpr int KontekstBiezacegoUdzialowca = -2;

struct TPozycjaMenu {
    enum Rodzaj { Menu, Pozycja, Separator };
    Rodzaj RodzajPozycji = Pozycja;
    const char* Nazwa = "";     // object name
    const char* Tytul = "";     // caption (UTF-8); "&" marks the accelerator
    const char* Rodzic = "";    // object name of the menu holding it; "" = the menu bar
    int Obrazek = -1;           // image index; passed to the list window
    const char* Skrot = "";     // portable key text ("Shift+F8")
    const char* Prawo = "";     // right checked before anything else
    int Lista = 0;              // "list N": the list type opened
    int Kontekst = 0;           // its context
    int Argument = 0;           // declaration kind, edit-form type, button...
    const char* Parametr = "";  // a list parameter set first (with Argument),
                                // or the outside program's file name
    ObslugaPozycji Obsluga = nullptr;   // nullptr: the right, then the list
    const char* NazwaObslugi = "";      // the published handler, when shared
    int IdPolecenia = -1;       // its id in menuItems (first of two)

    QString NazwaQ() const { return QString::fromUtf8(Nazwa); }
    QString TytulQ() const { return QString::fromUtf8(Tytul); }
    QString RodzicQ() const { return QString::fromUtf8(Rodzic); }
    // The published handler's name: NazwaObslugi or the item's name + "Click".
    QString Handler() const;
    bool MaObsluge() const { return RodzajPozycji == Pozycja; }
};

// Every entry in bar order: a menu comes before its entries.
const std::vector<TPozycjaMenu>& PozycjeMenu();
// The entry of that object name, or nullptr.
const TPozycjaMenu* ZnajdzPozycjeMenu(const QString& nazwa);

// The command table menuItems is the ribbon's (shell::NazwaPozycjiMenu);
// the ids run 0..146 here too.
using shell::LiczbaPolecen;

} // namespace qx
