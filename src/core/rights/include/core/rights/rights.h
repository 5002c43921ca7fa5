// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

// The rights checks. The database answers every question
// (RV_DostepDoAkcjiZGrupami), so a grant an administrator changes applies at
// once; a refusal throws EMessOut naming the right in words.
namespace qx {

// Asks the database; a failed call reads as refused.
bool DostepDoAkcji(const QString& kod, int idKontekstu);

// The refusal text of the code: its catalogue TEKST in quotes, or the
// generic text when the code is not in the catalogue.
QString KomunikatOdmowy(const QString& kod);

// The window code of the object type; empty for a type without a code or
// without a row.
QString KodFormatki(int typObiektu);

// The current firm's Id in firm context, the current owner's Id in owner
// context, 0 at program level.
int IdentyfikatorKontekstu();

// The window right of the type with the suffix: first the rule the type's
// owner registered, if any, then the type's code. Counts one use of the
// composed code. Throws EMessOut when refused.
void SprawdzUprawnienieFormatki(int typObiektu, const QString& przyrostek, int kontekst = 0);

// A type's own window rule, run with the suffix and the caller's context
// (a list of the type shown in another window, such as the trips of a car):
// it throws EMessOut when refused; true when it has decided, false to go on
// to the type's code.
using RegulaUprawnienFormatki = std::function<bool(const QString& przyrostek, int kontekst)>;
void DodajReguleUprawnienFormatki(int typObiektu, RegulaUprawnienFormatki regula);

// Context 0: the current firm in firm context, otherwise the current owner;
// a negative context stands for its absolute value. Counts nothing.
bool SprawdzUprawnienie(const QString& kod, bool zglaszaj = true, int idKontekstu = 0);

// Whether records of the type may be edited in the current context; never
// throws and shows nothing.
bool MoznaEdytowac(int typObiektu);

// Throws EMessOut when the identifier does not satisfy the condition (an SQL
// list in parentheses or a subquery written by the program); nothing for an
// empty condition.
void SprawdzWarunekDostepu(int id, const QString& warunek);

} // namespace qx
