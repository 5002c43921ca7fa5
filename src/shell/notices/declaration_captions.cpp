// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/declaration_captions.h"

namespace qx {

OpisyDeklaracji UstawOpisyDeklaracji(int rokRoboczy)
{
    if (rokRoboczy < 2007)
        return {QStringLiteral("Składniki deklaracji PIT-5/5L"),
                QStringLiteral("PIT-5/5L za aktualny miesiąc"),
                QStringLiteral("PIT-5/5L za aktualny miesiąc"),
                QStringLiteral("Pit-4 za aktualny miesiąc"),
                QStringLiteral("Przegląd deklaracji"),
                QStringLiteral("Przegląd deklaracji")};
    return {QStringLiteral("Składniki formularza zaliczki na podatek dochodowy"),
            QStringLiteral("Formularz zaliczki na podatek dochodowy"),
            QStringLiteral("Formularz zaliczki na podatek dochodowy"),
            QStringLiteral("Formularz podatku od dokonanych wypłat"),
            QStringLiteral("Deklaracje, formularze, zgłoszenia NIP"),
            QStringLiteral("Deklaracje, formularze, zgłoszenia NIP")};
}

} // namespace qx
