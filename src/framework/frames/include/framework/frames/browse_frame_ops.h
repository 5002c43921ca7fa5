// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record work of the generic browse frame: add, edit and delete of the
// frame's object type on its list, through the record operations, without
// a transaction of its own. Zmieniono says whether the last operation
// changed anything; an operation that throws leaves it as it was.
namespace qx {

class TCommand;
class ListaRekordow;

class OperacjeRamkiListy {
public:
    int TypObiektu = 0;
    // The owner's command, so the frame's work belongs to the owner's
    // transaction; none: a private command for each operation.
    TCommand* Komenda = nullptr;
    bool Zmieniono = false;

    void Dodaj(ListaRekordow* lista);
    void Popraw(ListaRekordow* lista);
    void Usun(ListaRekordow* lista);
};

} // namespace qx
