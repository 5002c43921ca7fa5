// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>
// The ribbon's fixed tables: its layout, the system menu, the search words,
// the default key bindings, the menu item behind every command id
// (menuItems), the top-level menu behind every tab (menuTabs) and the
// working context each command needs. Pure data; no widgets.
namespace qx::shell {

inline constexpr int LiczbaPolecen = 147;   // command ids 0..146
inline constexpr int LiczbaZakladek = 12;   // tabs 0..11 (__RibbonTabs)
inline constexpr int LiczbaGrup = 36;       // group numbers 0..35

// Control types of the ribbon.
inline constexpr int PrzyciskZwykly = 1;
inline constexpr int PrzyciskZLista = 3;
inline constexpr int PrzyciskDzielony = 4;

// Windows accelerator flags of the key bindings.
inline constexpr int ModShift = 4;
inline constexpr int ModCtrl = 8;
inline constexpr int ModAlt = 16;

struct OpisGrupy {
    int zakladka;
    int numer;
    const char* podpis;   // UTF-8
};

struct OpisKontrolki {
    int grupa;
    int id;
    const char* podpis;   // UTF-8, may hold no-break spaces
    int ikona;
    int typ;
    bool poczatekBloku;
    int lista;            // -1: a control of the group; else the id of the popup it drops from
};

struct OpisPozycjiSystemowej {
    int id;
    const char* podpis;
    int ikona;
    bool poczatekBloku;
};

struct OpisSkrotu {
    int id;
    QString podpis;
    int klawisz;          // Windows virtual-key code; 0 for an action without a key
    int modyfikatory;
};

// The groups in build order (tabs 0..7, 9, 8, 10, 11).
const std::vector<OpisGrupy>& GrupyWstazki();
// The controls in build order; drop-down items right after their popup.
const std::vector<OpisKontrolki>& KontrolkiWstazki();
// The seven buttons of the system menu, in order; not in rbControls.
const std::vector<OpisPozycjiSystemowej>& MenuSystemowe();
// The captions of tabs 0..11 as added.
QString PodpisZakladki(int zakladka);
// rbKeywords: the extra search words of a command; empty by default.
QString SlowaKluczowe(int id);
// The calls of RibbonMenu::UstawSkrotyDomyslne, in order.
const std::vector<OpisSkrotu>& SkrotyDomyslne();

// menuItems: the object name of the menu item behind a command id; empty
// for an id without one and for the ids set later (23, 87, 113, 44..64).
QString NazwaPozycjiMenu(int id);
// menuTabs: the object name of the top-level menu of a tab; empty for
// tabs 0, 10 and 11.
QString NazwaMenuZakladki(int zakladka);
// The context kind a command needs: 2 program level, 4 owner, 8 firm, 0 none.
int KontekstPolecenia(int id);

// The parameter text of a mirrored control: "V"/"H" then "E"/"D".
QString ParametrStanu(bool widoczna, bool dostepna);
// The message bar's markup for the title, the text and the image number.
QString ZnacznikPaskaKomunikatu(const QString& tytul, const QString& tekst, int obraz);

} // namespace qx::shell
