// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>

namespace qx::db { class Connection; }

// Currencies (waluty, type 40) and countries (kraje, type 39): keyed by a
// symbol of up to three characters that the user types and may change. The
// cards hold no row lock; their save reads the stored row first.
namespace qx::dictionaries {

inline constexpr int TypKraju = 39;
inline constexpr int TypWaluty = 40;

// The lists' whole-number key of a symbol (RV_V_WALUTY, RV_V_KRAJE): its
// first three code points, 21 bits each; and back. Trailing spaces count.
qint64 KluczSymbolu(const QString& symbol);
QString SymbolKlucza(qint64 klucz);

// What a card holds when "Zapisz" is pressed, and what it loaded.
struct KartaSymbolu {
    bool edycja = false;
    QString symbol;
    QString nazwa;
    QString kraj;               // currencies only
    QString wczytanySymbol;     // empty when adding
    QString wczytanaNazwa;
    QString wczytanyKraj;
};

// The verdict of the save checks.
struct SprawdzenieKarty {
    enum Rodzaj { Zapisz, Blad, Zmienione };
    Rodzaj rodzaj = Zapisz;
    QString komunikat;          // Blad: the message; Zmienione: the question
    int pole = 0;               // Blad: 0 the symbol, 1 the country
    QString nazwa;              // Zmienione: the stored values
    QString kraj;
};

// The checks in their order on the card's connection.
SprawdzenieKarty SprawdzWalute(qx::db::Connection& c, const KartaSymbolu& karta);
SprawdzenieKarty SprawdzKraj(qx::db::Connection& c, const KartaSymbolu& karta);

// "PL" when that country exists, else empty: a new currency's country.
QString DomyslnyKrajWaluty(qx::db::Connection& c);

} // namespace qx::dictionaries
