// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>

// What other subsystems hand to the financial-document form: the tax
// string of a transfer to the tax office and the presets of the next new
// or edited financial document (type 36).
namespace qx::finance {

struct TCiagPodatkowy {
    QString Identyfikator;          // a NIP: its digits are kept
    QString RodzajIdentyfikatora = QStringLiteral("N");
    QString Rok;                    // "yy"
    QString RodzajOkresu;           // "M", "K", "P", "R"
    QString NumerOkresu;            // "01"..; empty for a year
    QString DrugiNumer;
    QString SymbolFormularza;       // "PPE", "PIT5", ...
    QString IdentyfikacjaZobowiazania;
};

// The fields left-aligned in 14, 1, 2, 1, 2, 2, 6 and 21 characters (49);
// a longer field is kept whole.
QString ZbudujCiagPodatkowy(const TCiagPodatkowy& c);

struct TUstawieniaNowegoDokumentuFinansowego {
    Currency Kwota;
    QString RodzajOdbiorcy;         // "U" tax office; empty: no payee choice
    QString RodzajKontaUrzedu;      // "-3", "-2"
    QString Opis;
    QString Tytul;
    QString CiagPodatkowy;          // 49 characters; cleared after use
    int RodzajDokumentu = 0;        // 1 outgoing transfer; cleared after use
    QString ZnacznikPodatku;        // "PIT": the firm from the owner's PIT account
    int IdKontaPrzelewuPIT = 0;
};

// The presets the next financial-document form takes with the presets flag.
extern TUstawieniaNowegoDokumentuFinansowego UstawieniaNowegoDokumentuFinansowego;

} // namespace qx::finance
