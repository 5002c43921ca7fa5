// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}

// The report of one VAT register over a period (RV_VAT_RejestrRaport):
// kind 2 sums the entries per rate, per deduction mode and per
// classification category into the result sets the summing window and the
// monthly summing read; kind 3 writes the entries whose VAT falls due in the
// period into the user's rows of RV_VAT_REJESTR_POZYCJE.
//
// Entries are the register's posted entries, or its buffered ones (ID_FIRMY
// negated) for a negative register id. Sales (mode 1) and VAT due (mode 4)
// are dated by DATA_NALICZENIA_VAT, entries without one left out; input VAT
// (mode 5) by MIESIAC_ODLICZENIA_VAT. Group 1 (keys 1xxx) holds original
// documents, group 2 (keys 2xxx) correcting ones (KOREKTA 1). Sums are exact
// (money in 1/10000).
namespace qx::vat {

inline constexpr int RaportSumowanie = 2;
inline constexpr int RaportPozycjeOkresu = 3;

// Summing modes.
inline constexpr int TrybSprzedaz = 1;
inline constexpr int TrybNalezny = 4;
inline constexpr int TrybNaliczony = 5;

// The summing mode of a register: variant 1 sales, variants 4 and 5 VAT due
// or input VAT by the choice, every other variant input VAT.
int TrybSumowania(int wariantVat7, bool naliczony);

struct ArgumentyRaportu {
    int IdRejestru = 0;            // negative: the buffered entries
    std::optional<int> Tryb;       // kind 2: 1 VAT due of a variant 4/5 register; kind 3: 1 or 2
    QDate Od, Do;
    int Rodzaj = RaportSumowanie;
    int IdUzytkownika = 0;   // kind 2 reads none
    int TrybSumy = 0;        // kind 2: 0 by the register's variant and Tryb, else the mode itself
    int IdFirmy = 0;         // kind 2: not 0, only that firm's entries of the register
    int Zbior = 0;           // kind 2: not 0, that set alone is wanted; of the others only 1, 2 and 4 are built
};

// One row of a result set: the tree key and its parent (ParentID of the rate
// rows, ID_Korzenia of the category rows), the text, the layout code (a row
// is shown when above 0) and the amounts by column name.
struct WierszRaportu {
    int Id = 0;
    int Rodzic = 0;
    QString Tekst;
    int JakDrukowac = 1;
    int LPStawki = 0;
    int Sumuj = 0;
    int CzyKorekta = 0;
    int TypOdlicz = 0;
    int MaVAT = 0;
    QList<Currency> Kwoty;   // in the order of the set's amount columns
    Currency Kwota(const QStringList& kolumny, const QString& nazwa) const;
};

struct ZbiorRaportu {
    QStringList KolumnyKwot;
    QList<WierszRaportu> Wiersze;
};

// Result sets 1 to 7 of kind 2 (index 0 unused), in the rate rows' columns:
//  1 the register (one row: ID the register, Stawka its name, LPStawki its
//    variant, Sumuj the mode, CzyKorekta 1 for the buffer);
//  2 the summed entries per group (ID 1 or 2, LPStawki their number);
//  3 entries of the register left out for want of a tax point (ID 1 or 2,
//    LPStawki their number; modes 1 and 4);
//  4 rate rows, vertical: ID, ParentID, Stawka, LPStawki, Sumuj, CzyKorekta,
//    TypOdlicz, MaVAT, JakDrukowac (layout codes of the monthly summing:
//    4/103 total, 2/102 group heading, 3/103 subtotal, 1/101 rate) and
//    Netto, VAT (modes 1, 4) or NettoC ... VATB (mode 5);
//  5 rate rows, horizontal: the same key columns and the rate columns
//    (N23 ... NDK; mode 4 NWNT ... VATIT);
//  6, 7 category rows of groups 1 and 2: ID, ID_Korzenia, Nazwa, JakDrukowac
//    and every amount name either layout reads.
struct RaportRejestru {
    int Tryb = TrybNaliczony;
    QString NazwaRejestru;
    int WariantVat7 = 0;
    std::array<ZbiorRaportu, 8> Zbiory;
};

// Kind 2. Throws DbError on a failing read.
RaportRejestru SumujRejestr(qx::db::Connection& c, const ArgumentyRaportu& a);

// Set 4 in the order of a printed summing (the monthly summings and the
// register procedures of the prints): per group its heading, the rate rows
// of each subgroup closed by the subgroup's total (when it has amounts),
// the group's total ("Razem ..." with code 4, purchases 103); the
// register's total last (code 7, purchases 103). Purchase rate rows carry
// in TypOdlicz the deductions they hold (1, 2, 4 or'ed).
QList<WierszRaportu> WierszeDruku(const ZbiorRaportu& zbior);

// The rows of one set of a result (the procedure's Zbior, or every row when
// it has no such column) back into a set: ID, ParentID, Stawka, the codes and
// the amount columns named (money raw). Throws DbError when one is missing.
ZbiorRaportu ZbiorZWyniku(qx::db::Result& r, int zbior, const QStringList& kolumnyKwot);

// A set as a result of its own (money raw), for a dataset to read.
qx::db::Result WynikZbioru(const ZbiorRaportu& zbior, bool kategorie);

// Kind 3: replaces, in one transaction, the user's rows of the register and
// mode (1 VAT due on sales, 2 input VAT on purchases; none: by the
// register's variant) with the entries whose VAT falls due in [Od, Do]. A
// cash-method firm (small taxpayer on the document's issue date) owes the
// VAT of a sale with each payment (settlements with MP90 0, dated by their
// financial document, pro rata to the gross value) and at the latest on the
// 90th day after issue, the 180th for documents issued from 2013 (the rest
// then, marked MP90); its input VAT is deducted with each payment. A
// correction (gross not above 0) falls due by its date as usual. Returns
// the number of rows written; a failure rolls back and throws (EMessOut for a register that does not exist).
int GenerujPozycjeOkresu(qx::db::Connection& c, const ArgumentyRaportu& a);

// exec RV_VAT_RejestrRaport register, mode (NULL for none), from, to, kind,
// user[, set]. Kind 2: every set in one result told apart by the column
// Zbior, or the set given alone; kind 3: one row "Wierszy".
qx::db::Result RV_VAT_RejestrRaport(qx::db::Connection& c, const QVariantList& args);

// The register's number of days of the cash method for a working year.
int DniMetodyKasowej(int rok);

} // namespace qx::vat
