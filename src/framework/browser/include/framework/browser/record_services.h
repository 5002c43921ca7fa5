// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/type_set.h"
#include <QList>
#include <QString>
#include <functional>

// The steps of the record operations that differ by object type: documents
// created by a procedure before their form opens (inventories 9, internal
// documents 23, financial documents 36), the reservation flag of 9 and 23
// instead of a held row lock, the checks before a delete (firms 3,
// financial documents 36, owners 1), the clean-up after it (linked
// documents of every type, the firm's data, the lists to refresh) and the
// PKD codes of a new firm address (15).
namespace qx::db {
class Connection;
}

namespace qx {

class TDataM;
class TCommand;
class TConnection;
class ListaRekordow;

// The identifiers the procedures created for the next add form, with
// whether that form may cancel them; they stay until the next add of the
// same type.
struct TNoweRekordy {
    int IdRemanentu = 0;
    bool RemanentMoznaAnulowac = false;
    int IdDowoduWewnetrznego = 0;
    bool DowodWewnetrznyMoznaAnulowac = false;
    int IdDokumentuFinansowego = 0;
};
extern TNoweRekordy NoweRekordy;

// Before the simple add's form: creates the new row of 9, 23 or 36 through
// its procedure for the firm (0: the current one) and the user; for 23 and
// 36 with the list's Tag 1 and "DodanieKopiuje" on, the current row first
// goes into ActiveRecord as the template. A failure is shown; false stops
// the add. Other types: true at once.
bool UtworzNowyRekordProcedura(TDataM& dm, int typ, int idFirmy, TCommand& polecenie,
                               ListaRekordow* lista);

// The simple edit's pass: reserves 9 and 23 for the user (another user's
// reservation says "Rekord jest w trakcie edycji !"), reads the row (36
// under a row lock), runs the edit form, commits or rolls back, and
// releases the reservation when nothing was saved. Errors are shown and
// give false.
bool EdytujRekordZRezerwacja(TDataM& dm, int typ, QString id, int& nawigacja, int& kontekst,
                             bool transakcja, ListaRekordow* lista, TCommand& polecenie);

// At the start of a session, once the user is logged in (and again after
// every re-login), on a connection that stays open for the session (the
// identifier connection): frees the reservations of 9 and 23 that no
// running program can hold any more. SQLite, where one program has the file
// at a time: all of them. PostgreSQL: the user's own when no other program
// of his is running; either way the connection then holds the shared lock
// of the user's running programs until it closes (a lock it held for an
// earlier user goes first). RV_RemanentRezerwuj and
// RV_DowodWewnetrznyRezerwuj take a reservation of a user nobody holds that
// lock for as free. Tables that do not exist are skipped; errors reach the
// caller.
void ZwolnijPorzuconeRezerwacje(TConnection& polaczenie, int uzytkownik);

// Before a delete of the identifiers: -1 do not delete, 1 the ordinary
// delete, 2 run the statement put into zamiast instead (firms are only
// marked as removed from this program).
int SprawdzPrzedUsunieciem(int typ, TCommand& polecenie, const QList<qint64>& id, QString& zamiast);

// Work a type's delete brings with it: run on the delete's connection, in
// one transaction with the delete, before the rows go (so they can still be
// read). An exception stops the delete and undoes the work.
using PrzedUsunieciemRekordow = std::function<void(qx::db::Connection& polaczenie, const QList<qint64>& id)>;
void DodajPrzedUsunieciem(int typ, PrzedUsunieciemRekordow praca);
void WykonajPrzedUsunieciem(int typ, qx::db::Connection& polaczenie, const QList<qint64>& id);
bool JestPracaPrzedUsunieciem(int typ);

// The linked documents of the records; errors are ignored.
void UsunPowiazaniaDokumentow(int typ, const QList<qint64>& id, TCommand& polecenie);

// After a delete, for every type: the linked documents go; a firm's data
// go with RV_UsunFirme, which also takes its FIRMA row and shared rows when
// no sibling product keeps it (in a transaction of its own); the types whose lists show the deleted
// records too join the refresh set.
void UsunFirme(int typ, TCommand& polecenie, TZbiorTypow& typy, const QList<qint64>& id);

// After an add of a firm address: the PKD codes kept under the negated
// user identifier move to the saved address. Errors are not shown.
void PrzepnijPKDDoAdresu(int typ, bool zapisano, TCommand& polecenie, const QString& id);

// The procedures of these steps (RV_RemanentDodaj, RV_DowodWewnetrznyDodaj,
// RV_DokumentFinansowyDodaj, RV_RemanentRezerwuj,
// RV_DowodWewnetrznyRezerwuj, RV_UsunFirme) and the shared cards' semaphore
// ZQV_KartotekaSemaforSprawdz. Safe to call again. The reserving procedures
// give 1 when the row was free, the user's own, or (PostgreSQL) held by a
// user with no program running.
void registerBrowserProcedures();

// A table holding a firm's data, cleared by RV_UsunFirme through the firm
// column; subsystems add their own tables when they register. The newest
// goes first.
void DodajTabeleDanychFirmy(const QString& tabela, const QString& kolumnaFirmy);
// The same with a condition of the program's own SQL that names :firma
// (rows of another kind of owner in the same table, rows reached through
// another table).
void DodajWarunekDanychFirmy(const QString& tabela, const QString& warunek);
// A table shared with the sibling products (addresses, accounts): its rows
// of the firm go only with the FIRMA row, when no product serves the firm.
void DodajTabeleWspolnaFirmy(const QString& tabela, const QString& warunek);

// The schema steps of these tables (210-219); main() and the tests call it
// before opening a database. Safe to call again.
void registerBrowserSchemaSteps();

} // namespace qx
