// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/form_position.h"

#include "core/settings/ini_file.h"

namespace qx {

QString SekcjaPozycji(const QString& nazwaOkna)
{
    return QStringLiteral("FORM_POS ") + nazwaOkna;
}

TPozycjaOkna CzytajPozycje(const IniFile& ini, const QString& nazwaOkna,
                           const TPozycjaOkna& biezaca)
{
    const QString s = SekcjaPozycji(nazwaOkna);
    const QRect& r = biezaca.Granice;
    const int w = ini.ReadInteger(s, QStringLiteral("Width"), r.width());
    const int h = ini.ReadInteger(s, QStringLiteral("Height"), r.height());
    const int t = ini.ReadInteger(s, QStringLiteral("Top"), r.top());
    const int l = ini.ReadInteger(s, QStringLiteral("Left"), r.left());
    TPozycjaOkna wynik;
    wynik.Granice = QRect(l, t, w, h);
    wynik.Stan = ini.ReadInteger(s, QStringLiteral("State"), 0);
    return wynik;
}

void ZapiszPozycje(IniFile& ini, const QString& nazwaOkna, const TPozycjaOkna& pozycja)
{
    const QString s = SekcjaPozycji(nazwaOkna);
    if (pozycja.Stan == 0) {
        ini.WriteInteger(s, QStringLiteral("Left"), pozycja.Granice.left());
        ini.WriteInteger(s, QStringLiteral("Top"), pozycja.Granice.top());
        ini.WriteInteger(s, QStringLiteral("Width"), pozycja.Granice.width());
        ini.WriteInteger(s, QStringLiteral("Height"), pozycja.Granice.height());
    }
    ini.WriteInteger(s, QStringLiteral("State"), pozycja.Stan);
}

} // namespace qx
