// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QString>

class QWidget;

namespace qx {
class TQXDBGrid;
}

// Windows of later subsystems that the base windows open: the e-documents of
// an object, the older list of linked documents, the SQL interpreter and the
// print dialog of a list's rows.
// Their libraries (or main()) fill them once (core/messages/hooks.h); a hook
// left unfilled tells the user that the function is not available yet.
namespace qx {

struct TUslugiFormatek {
    // The e-documents of the object (type, identifier, kind: 255 the
    // registry's).
    THak<void(int typ, int id, int rodzaj)> PokazEDokumentyObiektu{
        "UslugiFormatek.PokazEDokumentyObiektu", "declarations/ui"};
    // The list of documents linked to one record, shown modally; it reads
    // "IDDokumentu" and "IDRodzajuDokumentu" from the parameter list, and
    // the record form's command as the object "PolecenieRekordu".
    THak<void(QWidget* wlasciciel)> ListaDokumentowPowiazanych{
        "UslugiFormatek.ListaDokumentowPowiazanych", "book_browse/ui"};
    // The SQL interpreter window, shown modally; it checks its own right.
    THak<void(QWidget* wlasciciel)> InterpreterSQL{"UslugiFormatek.InterpreterSQL", "app/registration"};
    // The correction notes of one entry, shown modally; it reads
    // "IDDokumentu", "Kontrahent", "AdresKontrahenta", "NIPKontrahenta",
    // "NumerFaktury" and "DataFaktury" from the parameter list.
    THak<void(QWidget* wlasciciel)> ListaNotKorygujacych{"UslugiFormatek.ListaNotKorygujacych", "book_browse/ui"};
    // A list window's "Drukuj widok": the grid's rows under the title as a
    // report, through the print dialog (PrintBrowser).
    THak<void(TQXDBGrid* siatka, const QString& tytul)> DrukujWidok{"UslugiFormatek.DrukujWidok", "reports/ui"};
};
extern TUslugiFormatek UslugiFormatek;

// The direction of the entry being edited, kept by the entry forms: 1 a
// sale or other income, 2 a purchase or cost, 0 before any entry form.
extern int KierunekBiezacegoZapisu;

// "Ta funkcja nie jest jeszcze dostępna." for a hook not installed.
void PokazBrakUslugi();

// UslugiFormatek.PokazEDokumentyObiektu.wywolaj.
void PokazEDokumentyObiektu(int typ, int id, int rodzaj);

} // namespace qx
