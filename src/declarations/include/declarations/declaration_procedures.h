// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/form_modules.h"
#include "platform/db/result.h"
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The procedures the forms engine is set up with, and the art. 24 check of
// the owners' declarations.
namespace qx::declarations {

// RV_D_DeklaracjaOblicz(module, values as a JSON object, taxpayer, user,
// extra, three ISO dates): the module computed with the running engine's
// callback. One set with the column Zestaw: 1 the values (NazwaPola,
// WartoscPola), 2 the messages (Zrodlo, Typ, Nazwa, Tekst, Opis, Pole,
// Przycisk, Procedura). An unregistered module computes nothing.
qx::db::Result RV_D_DeklaracjaOblicz(qx::db::Connection& c, const QVariantList& argumenty);

// What the engine reads back of the procedure's set.
void WynikObliczenia(qx::db::Result& r, TWartosciFormularza& wartosci, QList<TKomunikatFormularza>& komunikaty);
// The arguments of the procedure for a module.
QVariantList ArgumentyObliczenia(const QString& modul, const TKontekstFormularza& kontekst,
                                 const TWartosciFormularza& wartosci);

// rv_set_parametr_deklaracji(holder, module, name, value): the remembered
// input of a form, one row per holder, module and name.
qx::db::Result rv_set_parametr_deklaracji(qx::db::Connection& c, const QVariantList& argumenty);
// The remembered inputs of the holder's module; a failed read gives none.
TWartosciFormularza ParametryDeklaracji(qx::db::Connection& c, int idPosiadacza, const QString& modul);

// RV_ListaFirm24DUdzialowca(owner, date): the owner's share firms at the
// date whose art. 24 entries up to the date are not written off, with the
// month of the earliest ("Firma", "Miesiąc" as "marzec 2015").
qx::db::Result RV_ListaFirm24DUdzialowca(qx::db::Connection& c, const QVariantList& argumenty);

// The procedures above and the step of the remembered inputs' table.
void registerDeclarationProcedures();

} // namespace qx::declarations
