// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <span>

// The program-wide table of object type numbers: for each type the row of
// the object registry it is stored under, the classes of its edit form and
// list window (the subsystem that owns a class registers its factory under
// the type in ObjectTypeRegistry), the sets it belongs to and whether the
// dispatcher runs it on a path of its own. Fixed data, no state.
namespace qx {

// The sets that change how the record operations add, edit and delete.
enum ZbiorTypow : unsigned {
    ZbiorS = 1,   // shared with the sibling products: the family semaphore is asked
    ZbiorL = 2,   // read without a row lock, no transaction around add, edit, delete
    ZbiorW = 4,   // a new record may start as a copy of the list's current row
};

struct WierszTypuObiektu {
    int Typ;
    const char* Tabela;     // the registry's table, an alias may follow; "" none
    const char* Klucz;      // the registry's key column; "" none
    const char* Formatka;   // edit form class; "" none
    const char* Browser;    // list window class; "" none
    unsigned Zbiory;        // ZbiorTypow bits
    bool Specjalny;         // the edit form runs on a path of its own (8, 23, 102, 103)
};

// Every type with a row, in ascending order of number.
std::span<const WierszTypuObiektu> TabelaTypowObiektow();

// The row of the type; nullptr for a number the table does not know.
const WierszTypuObiektu* ZnajdzTypObiektu(int typ);

bool TypWZbiorze(int typ, ZbiorTypow zbior);

// The class names; empty when the type has none (or is unknown).
QString KlasaFormatki(int typ);
QString KlasaBrowsera(int typ);

} // namespace qx
