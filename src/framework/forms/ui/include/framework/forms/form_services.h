// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

// Windows of later subsystems that the base windows open: the e-documents of
// an object, the older list of linked documents and the SQL interpreter.
// Their libraries (or main()) install them; a hook left unset tells the user
// that the function is not available yet.
namespace qx {

struct TUslugiFormatek {
    // The e-documents of the object (type, identifier, kind: 255 the
    // registry's).
    std::function<void(int typ, int id, int rodzaj)> PokazEDokumentyObiektu;
    // The list of documents linked to one record, shown modally; it reads
    // "IDDokumentu" and "IDRodzajuDokumentu" from the parameter list, and
    // the record form's command as the object "PolecenieRekordu".
    std::function<void(QWidget* wlasciciel)> ListaDokumentowPowiazanych;
    // The SQL interpreter window, shown modally; it checks its own right.
    std::function<void(QWidget* wlasciciel)> InterpreterSQL;
};
extern TUslugiFormatek UslugiFormatek;

// "Ta funkcja nie jest jeszcze dostępna." for a hook not installed.
void PokazBrakUslugi();

// Calls the hook, or says that the function is not available.
void PokazEDokumentyObiektu(int typ, int id, int rodzaj);

} // namespace qx
