// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// The program's one table of object types: for each type number (the number
// of its list window and edit form) the table that holds its records, the
// key column, the e-documents kind, the class names of its edit form and list
// window, the sets that change the record operations and whether the
// dispatcher runs its form on a path of its own. Fixed data, one row per
// number. The object registry (bInfo) and the dispatch's look-ups
// (framework/dispatch/object_types.h) are read from it.
namespace qx {

// The sets that change how the record operations add, edit and delete.
enum ZbiorTypow : unsigned {
    ZbiorS = 1,   // shared with the sibling products: the family semaphore is asked
    ZbiorL = 2,   // read without a row lock, no transaction around add, edit, delete
    ZbiorW = 4,   // a new record may start as a copy of the list's current row
};

struct WierszTypuObiektu {
    int Typ;
    const char* Tabela;     // table, an alias may follow after one blank; "" none
    const char* Klucz;      // key column, possibly qualified by the alias; "" none
    int RodzajEDokumentu;   // -1: no e-documents of its own
    const char* Formatka;   // edit form class; "" none
    const char* Browser;    // list window class; "" none
    unsigned Zbiory;        // ZbiorTypow bits
    bool Specjalny;         // the edit form runs on a path of its own (8, 23, 102, 103)
};

// Every type, in ascending order of number.
std::span<const WierszTypuObiektu> TabelaTypowObiektow();

// The row of the type; nullptr for a number the table does not know.
const WierszTypuObiektu* ZnajdzTypObiektu(int typ);

// A type's registry row: the types of the table that have a table.
struct bInfo {
    std::int32_t Typ = 0;
    QString Tabela;                     // table, optionally followed by a blank and an alias
    QString KolumnaID;                  // key column, possibly qualified by the alias
    std::int8_t RodzajEDokumentu = -1;  // -1: no e-documents of its own
};

// Every registry row, in ascending order of type.
const std::vector<bInfo>& RejestrTypowObiektow();

// The row of the type, or nullptr. With ask true a miss is also shown
// to the user ("Brak browsera ID = " + type); the caller still gets nullptr.
// Rows added by DodatkowyTypObiektu are found after the registry's own.
const bInfo* ZnajdzBInfo(int typ, bool ask);

// For its lifetime, one more type is found by ZnajdzBInfo: a test's double
// of a type, on a table of the test's own. Its number must be one the
// registry does not hold (std::invalid_argument otherwise), so no program
// type is ever shadowed.
class DodatkowyTypObiektu {
public:
    explicit DodatkowyTypObiektu(bInfo wiersz);
    ~DodatkowyTypObiektu();
    DodatkowyTypObiektu(const DodatkowyTypObiektu&) = delete;
    DodatkowyTypObiektu& operator=(const DodatkowyTypObiektu&) = delete;
private:
    int typ_;
};

// The table without its alias (the text before the first blank).
QString NazwaTabeli(const bInfo& info);
// The alias after the blank; empty when there is none.
QString AliasTabeli(const bInfo& info);

} // namespace qx
