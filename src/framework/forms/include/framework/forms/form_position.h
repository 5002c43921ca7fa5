// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QString>

namespace qx {

class IniFile;

// Where a resizable window was: its normal bounds and its state
// (0 normal, 1 minimized, 2 maximized), kept in the user's settings file
// under "FORM_POS " + the window's name.
struct TPozycjaOkna {
    QRect Granice;
    int Stan = 0;
};

QString SekcjaPozycji(const QString& nazwaOkna);

// Reads "Width", "Height", "Top", "Left" (the current values as defaults)
// and "State" (default 0). A value that is not a whole number reads as its
// default.
TPozycjaOkna CzytajPozycje(const IniFile& ini, const QString& nazwaOkna,
                           const TPozycjaOkna& biezaca);

// Writes the bounds only for a normal window, and always the state.
void ZapiszPozycje(IniFile& ini, const QString& nazwaOkna, const TPozycjaOkna& pozycja);

} // namespace qx
