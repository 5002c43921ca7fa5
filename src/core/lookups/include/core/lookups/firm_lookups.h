// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Facts about a firm or an owner in a year, the layouts of the
// revenue-and-expense book (KPiR), and small services several subsystems
// share. A read that fails counts as no row.
namespace qx {

// The firm's kind of records in the year (0: the year of its working
// month): 1 book, 2 rental, 3 lump sum; -1 when the firm has no kind up to
// the year; 0 for an unknown firm or a failed read. Callers pass "D".
int RodzajEwidencji(int firmId, int year, const QString& letter = QStringLiteral("D"));
// How the owner settles income tax in the year (0: the working year).
int SposobRozliczaniaPodatku(int ownerId, int year);
// Non-zero when the firm's kind of records changed between the two years.
int ZmianaDzialalnosci(int firmId, int firstYear, int secondYear);
// The firm has book entries dated up to the end of the year (the buffer
// does not count).
bool SaZapisyDoRoku(int firmId, int year);
bool JestHistoriaDzialalnosci(int firmId, int year);
bool JestHistoriaUdzialowca(int ownerId, int year);

// The KPiR layout of the current firm in the year: 0 no book (or an unknown
// 2007 choice), 1 up to 2006, 2 2007 new, 3 2007 not chosen, 4 2007 old,
// 5 from 2008.
int WariantKPiR(int year);
// The layout in force from 15 March 2007 (variants 2 and 5).
bool NowyWzorKPiR(int year);
// "NOWY"/"STARY" (2007 only), " wzór", then " KPiR" (kind 1) or
// " KPiR (obowiązuje od 15 marca 2007)" (kind 2).
QString OpisWzoruKPiR(int kind, int year);
// A column's number as the layout of the year prints it.
QString NumerKolumnyKPiR(int column, int year);

// The system setting that switches the audit history of a form type.
QString NazwaMonitu(int formType);
// The form type has a table, outside program level.
bool FormatkaMaTabele(int formType);
// The business event the firm (0: the current one) holds for the kind of
// automatic posting (2, 3, 4, 5, 10, 11); 0 for other kinds or no row.
int IdZdarzeniaAutomatycznego(int postingKind, int firmId = 0);
// Internal-document sources; 1 when there is no row.
int IdZrodlaDW(int sourceType);
int TypZrodlaDW(int sourceId);
// True unless the firm's VAT data go to a master firm's declarations; then
// the warning "Uwaga!" is shown and the answer is false.
bool OstrzezOFirmieNadrzednej(int firmId);
// Moves the listed book entries (comma-separated ids) into the current
// firm's book or into its buffer, with one history entry each when the
// history of their type (8 book, 102 VAT registers) is on. Items that are
// not numbers are left out of the update. Errors of the update reach the
// caller.
void OdlozZapisy(const QString& ids, bool intoBook, bool bookEntries);

} // namespace qx
