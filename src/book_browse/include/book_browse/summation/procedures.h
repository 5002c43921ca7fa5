// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The procedures of the summation by classification categories, one per
// mode of the summation window, and the exact amounts the window derives
// from their sums. No widgets.
//
// Common to every procedure:
// - called as "exec NAME ?, ?, ..." with bound values; the first argument is
//   the firm, negated for the entries of its buffer; dates are QDate values
//   or 'yyyymmdd' / 'yyyy-mm-dd' texts; both days of [start, end] count;
// - the cumulative amounts (columns ending in "a" or "n") run from 1 January
//   of the start date's year to the end date;
// - money columns are BIGINT in 1/10000 (Currency::fromStored), counts are
//   plain integers;
// - rows (within each section or visit named below):
//     category rows     ID_KLASYFIKACJI = -category id, ascending, i.e. the
//                       categories of higher ids first;
//     the totals row    ID_KLASYFIKACJI = 0, covering every entry summed;
//     classification    ID_KLASYFIKACJI = classification id, ascending;
//   a category row counts an entry once when the entry carries any
//   classification of the category (two classifications of one category
//   do not count it twice); a classification row holds only the entries
//   linked to it directly (a parent does not contain its children);
// - a category or classification comes when at least one summed entry of
//   the cumulative range is linked to it; a classification's ancestors come
//   too (with their own direct sums, zeros when none), so every
//   classification row finds its parent;
// - ID_GRUPY_KLASYFIKACJI is the category of a classification row (and of
//   a category row itself; 0 on the totals row), ID_KORZENIA the
//   classification it hangs under (0: directly under its category; 0 on
//   category and totals rows);
// - NAZWA is the category's name on category rows and the classification's
//   on classification rows; GRUPA_KLASYFIKACJI is the category's name on
//   both; both are empty on the totals row.
// Wrong arguments throw DbError (Syntax).
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QStringList>
#include <QVariantList>
#include <array>
#include <compare>
#include <optional>

namespace qx::db {
class Connection;
}

namespace qx::book_browse {

// exec RV_SumowanieKsiegiKK firm, start, end, layout2007 (1/0).
// The book's entries by booking date with a book column (KOLUMNA <> 0),
// their six column slots spread to the columns they name, as
// RV_KsiegaSumowanie does. Columns:
//   ID_KLASYFIKACJI, ID_GRUPY_KLASYFIKACJI, ID_KORZENIA, NAZWA,
//   GRUPA_KLASYFIKACJI, then in pairs (range, cumulative):
//   K7 K7a K8 K8a K9 K9a K10 K10a K11 K11a K12 K12a K13 K13a K14 K14a
//   K15 K15a K16 K16a Ilosc Ilosca
// in the stored numbering: K9 = K7 + K8; K15 = K13 + K14, plus K12 when
// layout2007 is 0; Ilosc / Ilosca count the entries (plain integers).
qx::db::Result RV_SumowanieKsiegiKK(qx::db::Connection& c, const QVariantList& args);

// exec RV_SumowanieRyczaltuKK firm, start, end.
// The lump-sum register's entries by revenue date. Columns:
//   ID_KLASYFIKACJI, ID_GRUPY_KLASYFIKACJI, ID_KORZENIA, NAZWA,
//   GRUPA_KLASYFIKACJI, ST20 ST10 ST85 ST55 ST3 ST2 (range),
//   ST20n ST10n ST85n ST55n ST3n ST2n (cumulative)
// ST20/ST10/ST85/ST55/ST3/ST2 are the register's columns 5/6/1/2/3/4 (the
// rates of StawkiRyczaltuKK, in that order).
qx::db::Result RV_SumowanieRyczaltuKK(qx::db::Connection& c, const QVariantList& args);

// exec RV_SumowanieNajmuKK firm, start, end.
// The income-and-expense register's entries by booking date. Columns:
//   ID_KLASYFIKACJI, ID_GRUPY_KLASYFIKACJI, ID_KORZENIA, NAZWA,
//   GRUPA_KLASYFIKACJI, Przychod, Rozchod (range: columns 1 and 2),
//   PrzychodN, RozchodN (cumulative)
qx::db::Result RV_SumowanieNajmuKK(qx::db::Connection& c, const QVariantList& args);

// exec RV_SumowanieRejestruSprzedazyKK firm, register, start, end
// exec RV_SumowanieRejestruSprzedazyKK_TaxFree firm, register, start, end
// The sales register's entries (of the signed firm) by VAT date, no
// cumulative amounts. Two sets in one result, told apart by Zbior:
//   Zbior 1, the rows: Zbior, ID, KOREKTA, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI,
//     NAZWA, GRUPA_KLASYFIKACJI, then the amounts
//     N23 V23 N22 V22 N12 V12 N8 V8 N7 V7 N5 V5 N5n V5n N4 V4 N3 V3
//     N0 N0E N0ETF N0EWDT NZW NNP, and NSP (the _TaxFree procedure only),
//     RODZAJ_DOKUMENTU (NULL here);
//     section KOREKTA 0 (original documents) first, then KOREKTA 1; each
//     section has its totals row (zeros when it has no entry), its
//     categories before it and its classifications after it.
//   Zbior 2, one row: RODZAJ_DOKUMENTU of the register's definition (1
//     original documents, 2 corrections, 3 both); a register that is not
//     the firm's is refused (DbError).
// The rate pairs are the entries' own columns. The entry's 0 % base goes to
// exactly one column: N0EWDT for an intra-community supply (TYP_VAT 2),
// N0ETF for a Tax Free sale, N0 otherwise; N0E is the export base. The
// supplies taxed by the buyer (the entry's NDK) go to NSP; the older
// procedure, which has no such column, adds them to NNP. No amount is in
// two columns: N0EWDT is not part of N0E.
qx::db::Result RV_SumowanieRejestruSprzedazyKK(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_SumowanieRejestruSprzedazyKK_TaxFree(qx::db::Connection& c, const QVariantList& args);

// exec RV_SumowanieVATNaleznyKK firm, register, start, end.
// The register's entries by VAT date, per kind of acquisition by TYP_VAT:
// 5 intra-community acquisition, 6 import of services, 7 supplies with the
// buyer as payer, 9 import of goods under art. 33a (net WARTOSC_NETTO, tax
// WARTOSC_VAT); other types are left out. Columns:
//   ID_KLASYFIKACJI, ID_GRUPY_KLASYFIKACJI, ID_KORZENIA, NAZWA,
//   GRUPA_KLASYFIKACJI, TYP_VAT (always 0), nwnt vwnt nimp vimp nc210 vc210
//   nimpt vimpt
qx::db::Result RV_SumowanieVATNaleznyKK(qx::db::Connection& c, const QVariantList& args);

// exec RV_SumowanieVATNaliczonyKK firm, start, end, register, variant.
// The register's entries by deduction month (MIESIAC_ODLICZENIA_VAT within
// the range). Columns:
//   ID_KLASYFIKACJI, KOREKTA, Odliczenie_VAT, ID_GRUPY_KLASYFIKACJI,
//   ID_KORZENIA, NAZWA, GRUPA_KLASYFIKACJI, then
//   N22 V22 N12 V12 N7 V7 N5 V5 N3 V3 N0 N0E NZW NNP (positions 0-13)
//   N23 V23 N8 V8 N5n V5n N4 V4 (positions 14-21, the rates from 2011)
// Visits: per KOREKTA (0, then 1) the block Odliczenie_VAT 0 first - every
// entry of the correction flag, whatever its deduction, whose NNP the
// groups "Nie podlegające VAT" read - then the blocks 1 (deduction in
// full), 2 (partial) and 4 (none) with the entries of that deduction. Each
// block: categories, its totals row (zeros when empty), classifications.
// The variant is accepted and not used.
qx::db::Result RV_SumowanieVATNaliczonyKK(qx::db::Connection& c, const QVariantList& args);

// The amount columns of each procedure in their order (the window's Kwoty).
const QStringList& KolumnyKsiegiKK();        // K7 ... Ilosca
const QStringList& KolumnyRyczaltuKK();      // ST20 ... ST2n
const QStringList& KolumnyNajmuKK();         // Przychod ... RozchodN
const QStringList& KolumnyRejestruSprzedazyKK(bool taxFree);   // N23 ... NNP [, NSP]
const QStringList& KolumnyVATNaleznyKK();    // nwnt ... vimpt
const QStringList& KolumnyVATNaliczonyKK();  // N22 ... V4

// An exact amount for what the window derives: products of money and a
// percentage are kept whole (in 1/10^10 zł, 128-bit) and rounded once,
// half away from zero to 0.01, when shown.
class KwotaDokladna {
public:
    KwotaDokladna() = default;
    static KwotaDokladna Z(Currency kwota);
    // kwota × procent / 100, unrounded.
    static KwotaDokladna Procent(Currency kwota, Currency procent);
    Currency Zaokraglona() const;
    KwotaDokladna& operator+=(KwotaDokladna b);
    KwotaDokladna& operator-=(KwotaDokladna b);
    friend KwotaDokladna operator+(KwotaDokladna a, KwotaDokladna b) { return a += b; }
    friend KwotaDokladna operator-(KwotaDokladna a, KwotaDokladna b) { return a -= b; }
    KwotaDokladna operator-() const;
    friend bool operator==(KwotaDokladna a, KwotaDokladna b) { return a.v_ == b.v_; }
    friend std::strong_ordering operator<=>(KwotaDokladna a, KwotaDokladna b) { return a.v_ <=> b.v_; }

private:
    __extension__ typedef __int128 Int128;
    Int128 v_ = 0;
};

// The book's advertising limit: 0.25 % of column 9, exact.
KwotaDokladna LimitReklamyKK(Currency k9);
// Excess over the limit (0 when within it) and the limit not used (0 when
// exceeded), exact.
KwotaDokladna PrzekroczenieLimituKK(Currency k12, Currency k9);
KwotaDokladna NiewykorzystanieLimituKK(Currency k12, Currency k9);

// The six lump-sum rates in percent in the procedure's order (ST20 ...
// ST2: the register's columns 5, 6, 1, 2, 3, 4) from RV_STAWKA_RYCZALTU of
// the year (its latest row not after it); nullopt without one.
std::optional<std::array<Currency, 6>> StawkiRyczaltuKK(qx::db::Connection& c, int rok);
// A rate as "%4.1f" with a dot: "20.0", " 8.5".
QString TekstStawkiRyczaltuKK(Currency procent);

void registerSummationProcedures();

} // namespace qx::book_browse
