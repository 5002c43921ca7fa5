// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "search_ui/properties_frame.h"

namespace qx {
class TFBrowserTree;
}

// The properties frame of a list window with a filter tree: made hidden
// beside the grid, shown by the window's "i" toggle with the current row's
// object, and its state (shown, expanded categories) kept in the window's
// section of the user's settings.
namespace qx::search_ui {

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
