// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/type_set.h"
#include <QString>
#include <QStringList>

// Open, pick, add, edit and delete records of any object type: the rights
// check, the transaction on the command's connection, the row lock, the edit
// form, commit or rollback and the refresh of the list, the same for every
// type. What differs by type comes from the registry (table, key) and the
// dispatcher.
//
// Without a command, a pass runs on a private command with a connection of
// its own, made for the pass and dropped at its end. Rights refusals throw
// EMessOut; database errors reach the caller after the pass's transaction
// has been rolled back and ActiveRecord closed.
namespace qx {

class TDataM;
class TCommand;
class ListaRekordow;
class OknoListy;

// The identifier of the record saved in the last pass, or empty. Repeats
// while the form asks for another ("Przywołaj po dodaniu").
QString AddRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie,
                  bool transakcja, bool przygotuj);

// The add of list windows in simple mode: the type's procedure creates the
// record before its form opens (inventories, internal documents, financial
// documents; the firm 0 is the current one), then the form in add mode;
// type 23 runs without a transaction. The identifier of the last record
// saved in any pass, or empty.
QString AddRecordSimple(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie,
                        bool przygotuj, int idFirmy, bool transakcja);

// Edits the list's current row (or the identifier without a list) under a
// row lock held by the pass's transaction; true when the last pass saved.
// The form's next/previous moves the list and edits that row in a new pass.
bool EditRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie, bool transakcja,
                QString id, bool przygotuj, bool prywatne = false);

// The edit of list windows in simple mode: no rights check and no lock of
// its own; inventories and internal documents are reserved for the user
// by a flag in their row while the form is open. True when the last pass
// saved.
bool EditRecordSimple(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie, QString id,
                      bool transakcja);

// Asks "Czy potwierdzasz usunięcie ... ?" and deletes the marked rows (or
// the current one); true when the delete ran.
bool DeleteRecord(TDataM& dm, int typ, ListaRekordow* lista, TCommand* polecenie);

// The delete question for the number of marked rows (0: the current row).
QString PytanieOUsuniecie(int typ, int zaznaczonych);

// The open list windows of the given types refresh now or when next
// activated.
void RefreshBrowsers(const TZbiorTypow& typy, bool teraz);

// The open window of the type, context and image when the user keeps one
// window per list ("JednoOknoWatku"), brought forward; else nullptr.
OknoListy* FindOpenBrowser(int typ, int kontekst, int obrazek);

// Opens the list window of the type for browsing (or finds the open one);
// nullptr when the type has none.
OknoListy* OpenBrowser(int typ, int kontekst, const QStringList* zaznacz, int obrazek);

// Picks a record in a new list window of the type; "0" when none exists.
QString SelectFromBrowser(int typ, const QString& biezacyId, TCommand* polecenie,
                          bool transakcja, int kontekst, QStringList* zaznaczone);

} // namespace qx
