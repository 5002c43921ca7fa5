// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

// The program-wide VAT types of an entry (TYP_VAT: the code is the label's
// position) and the deduction codes (ODLICZENIE_VAT, bez_odliczenia_typ)
// that the book-entry form and the VAT register entry share.
namespace qx::vat {

enum TypVAT {
    TypBrak = 0,
    TypSprzedazKrajowa = 1,
    TypSprzedazWDT = 2,
    TypEksport = 3,
    TypZakupKrajowy = 4,
    TypZakupWNT = 5,
    TypImportUslug = 6,
    TypDostawaC212 = 7,
    TypSprzedazPozaKrajem = 8,
    TypImportTowarow = 9,
    TypWielePozycji = 10,
};
extern const std::array<const char*, 11> NazwyTypowVAT;
// "" for a code outside the table.
QString NazwaTypuVAT(int kod);
// The code of a label; 0 when it is no VAT type's label.
int KodTypuVAT(const QString& tekst);

// The deduction item (0 full, 1 proportional, 2-4 "Bez odliczenia", "-
// paliwo", "- pojazdy") of a code read back (ODLICZENIE_VAT +
// bez_odliczenia_typ: 1, 2, 4, 5, 6; anything else the first item), or the
// index itself when indeks is set.
int UstawOdliczenieVAT(int kod, bool indeks);
// ODLICZENIE_VAT of an item: 0 for a sale, else 1, 2 or 4.
int KodOdliczeniaVAT(int kierunek, int indeks);
// bez_odliczenia_typ of an item: the index less 2 for the "Bez odliczenia"
// items, else 0.
int BezOdliczeniaTyp(int indeks);

} // namespace qx::vat
