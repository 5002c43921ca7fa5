// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariant>

// How a window hands options to the window it opens next: the opener adds
// parameters under the number the next window will take (LicznikFormatek + 1),
// the new window takes that number when it is constructed and reads them.
// Names are compared exactly, case included. A window created in between
// (a message dialog, a picker) takes the number and with it the parameters.
// GUI thread only.
namespace qx {

// The program-wide window counter; each new window increments it and keeps
// the new value as its context number.
extern int LicznikFormatek;

class TListaParametrow {
public:
    // Adds a parameter for the next window to be created.
    static void Dodaj(const QString& nazwa, const QVariant& wartosc);
    // The same with a pointer (not owned); its Variant stays empty.
    static void DodajObiekt(const QString& nazwa, void* obiekt);
    // The newest parameter of that name under the context number (0: the
    // current LicznikFormatek); an invalid QVariant when there is none.
    static QVariant Pobierz(const QString& nazwa, int kontekst = 0);
    // The pointer of the newest parameter of that name and number; nullptr
    // when there is none (or the newest one carries a Variant).
    static void* PobierzObiekt(const QString& nazwa, int kontekst = 0);
    // Drops every parameter of the context number.
    static void UsunKontekst(int kontekst);
    // How many parameters are held (all contexts).
    static int Liczba();
};

} // namespace qx
