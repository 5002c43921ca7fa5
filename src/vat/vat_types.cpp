// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_types.h"

namespace qx::vat {

const std::array<const char*, 11> NazwyTypowVAT = {
    "Brak",
    "Sprzedaż krajowa",
    "Sprzedaż WDT",
    "Eksport poza UE",
    "Zakup krajowy",
    "Zakup WNT",
    "Import Usług",
    "Dostawa towarów (C2.12)",
    "Sprzedaż Poza Terytorium Kraju",
    "Import towarów (art.33a)",
    "Wiele pozycji VAT",
};

QString NazwaTypuVAT(int kod)
{
    return kod >= 0 && kod < int(NazwyTypowVAT.size()) ? QString::fromUtf8(NazwyTypowVAT[std::size_t(kod)]) : QString();
}

int KodTypuVAT(const QString& tekst)
{
    for (std::size_t i = 0; i < NazwyTypowVAT.size(); ++i)
        if (tekst == QString::fromUtf8(NazwyTypowVAT[i]))
            return int(i);
    return 0;
}

int UstawOdliczenieVAT(int kod, bool indeks)
{
    if (indeks)
        return kod;
    switch (kod) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return 0;
    }
}

int KodOdliczeniaVAT(int kierunek, int indeks)
{
    if (kierunek == 1)
        return 0;
    if (indeks == 1)
        return 2;
    if (indeks >= 2 && indeks <= 4)
        return 4;
    return 1;
}

int BezOdliczeniaTyp(int indeks)
{
    return indeks >= 2 && indeks <= 4 ? indeks - 2 : 0;
}

} // namespace qx::vat
