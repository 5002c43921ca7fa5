// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// Who signs new declarations of a type and which tax office they go to, per
// firm or owner (the header): no author row means the user logged in when
// the declaration is made, no office row the office of the address.
namespace qx::declarations {

struct TAutorDeklaracji {
    int Typ = 0;
    QString NazwaTypu;
    bool Zalogowany = true;   // no row of its own
    QString Nazwisko, Imie, Telefon;
};

struct TUrzadDeklaracji {
    int Typ = 0;
    QString NazwaTypu;
    int IdUrzedu = 0;   // 0: the office of the address
    QString NazwaUrzedu;
};

// The header of the window: the current firm in a firm's context, else
// the current owner.
int NaglowekKonfiguracji();

// The handled types of the context with their assignments, by type name.
QList<TAutorDeklaracji> AutorzyDeklaracji(bool firma, int naglowek);
QList<TUrzadDeklaracji> UrzedyDeklaracji(bool firma, int naglowek);

// Each replaces the rows of the type in one transaction after its right;
// the message of the assignment follows. The right refused or the database
// failing: nothing is written and the error reaches the caller.
void PrzypiszAutora(bool firma, int naglowek, const TAutorDeklaracji& autor);
// Asks first; for every firm of the program or every owner.
void PrzypiszAutoraWszystkim(bool firma, const TAutorDeklaracji& autor);
// Without an office and not the default: only the warning.
void PrzypiszUrzad(bool firma, int naglowek, int typ, bool domyslny, int idUrzedu);

} // namespace qx::declarations
