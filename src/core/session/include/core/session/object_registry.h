// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The registry of object types: for each type number (the number of its list
// window and edit form) the table that holds its records, the key column and
// the e-documents kind. Fixed after start-up; the order of the rows matters
// because a look-up returns the first row of a type.
namespace qx {

struct bInfo {
    std::int32_t Typ = 0;
    QString Tabela;                     // table, optionally followed by a blank and an alias
    QString KolumnaID;                  // key column, possibly qualified by the alias
    std::int8_t RodzajEDokumentu = -1;  // -1: no e-documents of its own
};

// Every row, in registry order.
const std::vector<bInfo>& RejestrTypowObiektow();

// The first row of the type, or nullptr. With ask true a miss is also shown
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
