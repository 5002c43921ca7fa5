// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "search_ui/properties_frame.h"

class QToolButton;

namespace qx {
class TFBrowserTree;
}

// The properties frame of a list window with a filter tree: made hidden
// beside the grid, shown by the window's "i" toggle with the current row's
// object, and its state (shown, expanded categories) kept in the window's
// section of the user's settings.
namespace qx::search_ui {

// The frame made hidden in the splitter of the window's grid, reading
// through the list's connection; the window's "i" toggle shown, checkable.
TFrWlasciwosciObiektu* UtworzRamkeWlasciwosci(TFBrowserTree& okno);

// The frame's state in a section of the user's settings: the toggle under
// "BWlasciwosciObiektu" (only put down on reading), the categories under
// "ExpandedState".
void WczytajStanRamki(const QString& sekcja, TFrWlasciwosciObiektu* ramka, QToolButton* przelacznik);
void ZapiszStanRamki(const QString& sekcja, const TFrWlasciwosciObiektu* ramka, const QToolButton* przelacznik);

class TRamkaWlasciwosciListy {
public:
    // The id shown is the grid's current one, made positive.
    TRamkaWlasciwosciListy(TFBrowserTree& okno, int typObiektu);

    // The current row's object, while the toggle is down.
    void PokazBiezacy();
    // FormShow and FormClose.
    void Wczytaj();
    void Zapisz();

    TFrWlasciwosciObiektu* Ramka;

private:
    TFBrowserTree& okno_;
    int typ_;
};

} // namespace qx::search_ui
