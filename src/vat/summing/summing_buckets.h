// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <array>
#include <map>

namespace qx::db {
class Connection;
}

// The register's entries summed by the database and sorted into the slots
// the report's rows read: the nine taxed rates (net, VAT) and the single
// amounts, per group (original, correcting) and deduction (C, P, B; sales
// use C only); for VAT due the four kinds of acquisition.
namespace qx::vat {

inline constexpr int SlotN0 = 18, SlotTF = 19, SlotN0E = 20, SlotWDT = 21, SlotWNT = 22, SlotNZW = 23,
                     SlotNNP = 24, SlotNPT = 25, SlotArt28 = 26, LiczbaSlotow = 27;

struct SumyRejestru {
    Currency Stawki[2][3][LiczbaSlotow];
    Currency Nalezny[2][8];   // WNT, import of services, C2.12, import of goods: net, VAT
    int Liczba[2] = {0, 0};   // entries summed
};

enum KolumnaDaty { DataNaliczenia, DataOdliczenia };

struct WarunekZapisow {
    int IdRejestru = 0;   // negative: buffered entries
    KolumnaDaty Data = DataNaliczenia;
    QDate Od, Do;
    int IdFirmy = 0;      // not 0: only the entries of this firm (signed as the register id)
};

// Sums the entries of the condition for the mode; with a key expression
// (the classification link), one SumyRejestru per key into perKey, else
// into total.
void SumujGrupy(qx::db::Connection& c, const WarunekZapisow& w, int tryb, const QString& klucz,
                std::map<int, SumyRejestru>* perKey, SumyRejestru* total);

// The register's entries without a tax point, per group.
std::array<int, 2> ZapisyBezDaty(qx::db::Connection& c, int idRejestru);

// The bound condition on RV_ZAPIS z of a register's posted or buffered entries.
QString WarunekRejestru(int idRejestru);

} // namespace qx::vat
