// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QObject;

// The entry points that make the edit form and the list window of an object
// type through ObjectTypeRegistry.
namespace qx {

class TCommand;
class OknoListy;

// The owner of the list windows the record operations open (the main
// window once it exists).
extern QObject* WlascicielOkienList;

// The shown text when a type has no window registered yet.
QString KomunikatBrakuFunkcji(int typ);

// Whether an edit form of the type offers linked documents: the type has a
// table and a firm or owner is open. Errors count as no.
bool DokumentyPowiazaneDozwolone(int typ);

// Runs the edit form of the type in mode 1 (add) or 2 (edit) with the data
// module's ActiveRecord and the command; the saved identifier as text,
// empty when nothing was saved. A type without an edit form is told so
// (KomunikatBrakuFunkcji) and gives an empty text. A save marks the lists
// of the type's OdswiezanePoZapisie for refresh.
QString OtworzFormatkeObiektu(QObject* wlasciciel, int typ, int tryb, TCommand* polecenie,
                              bool przygotuj, int& kontekst, int& nawigacja);

// A new list window of the type owned by the owner, not yet shown; nullptr
// (after the same message) when the type has none.
OknoListy* UtworzBrowserObiektu(QObject* wlasciciel, int typ);

} // namespace qx
