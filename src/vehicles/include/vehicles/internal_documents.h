// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/dispatch/special_forms.h"
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The internal document as the form of type 23 writes it (RV_DOWOD_WEWNETRZNY
// made by RV_DowodWewnetrznyDodaj before the form opens; items in
// RV_POZYCJA_DOWODU_WEWNETRZNEGO, amounts in 1/10000). The document's
// amount is always the sum of its items.
namespace qx::vehicles {

// The document date the form takes from its parameter "Data24dPDOF": a day
// number (days since 1900-01-01); 0 or none gives a null date.
QDate DataZParametru24d(const QVariant& numerDnia);

// Writes the context's items as the document's items (text: the first 99
// characters of the description), adds their amounts to the document's
// amount and empties the list; returns the new amount.
Currency ZapiszPozycjeZKontekstu(qx::db::Connection& c, int idDowodu, TKontekstNowegoDW& kontekst);

// The document's amount from its items: the sum of the amounts (items
// "Opis pozycji"); stored and returned.
Currency PrzeliczKwoteDowodu(qx::db::Connection& c, int idDowodu);

// What the form saves besides the items. STATUS follows the source: bit 1
// for the art. 24d sources (types 10 and 11), bit 2 for depreciation (3).
struct NaglowekDowodu {
    int Id = 0;
    QString Numer;
    QDate Data;
    int IdZrodla = 1;
    int IdZdarzenia = 0;
    int Rodzaj = 2;        // 1 "Ilosc x Cena", 2 "Opis pozycji"
    QString Opis1;
};
void ZapiszNaglowekDowodu(qx::db::Connection& c, const NaglowekDowodu& n);

// Deletes a document made for a form that was cancelled, with its items.
void UsunDowod(qx::db::Connection& c, int idDowodu);

} // namespace qx::vehicles
