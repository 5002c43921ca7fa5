// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/record_steps.h"
#include "framework/browser/type_set.h"
#include "platform/db/result.h"
#include <QVariantList>

// The record operations' steps that differ by object type, run from the
// steps each type's owner registers (record_steps.h): documents created by a
// procedure before their form opens, a reservation flag instead of a held
// row lock, the checks before a delete, the clean-up after it (linked
// documents of every type, the owner's own work, the lists to refresh) and
// the work after an add's form.
namespace qx {

class TConnection;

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

// Before the simple add's form: the type's NowyRekord for the firm (0: the
// current one) and the user. A failure is shown; false stops the add. A type
// without the step: true at once.
bool UtworzNowyRekordProcedura(TDataM& dm, int typ, int idFirmy, TCommand& polecenie,
                               ListaRekordow* lista);
// The type's row is committed before its add's form opens.
bool DodanieBezTransakcji(int typ);

// The simple edit's pass: takes the type's reservation for the user
// (another user's reservation says "Rekord jest w trakcie edycji !"), reads
// the row (under a row lock for a type that asks for one), runs the edit
// form, commits or rolls back, and releases the reservation when nothing was
// saved. Errors are shown and give false.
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
// delete, 2 run the statement put into zamiast instead.
int SprawdzPrzedUsunieciem(int typ, TCommand& polecenie, const QList<qint64>& id, QString& zamiast);

// The linked documents of the records; errors are ignored.
void UsunPowiazaniaDokumentow(int typ, const QList<qint64>& id, TCommand& polecenie);

// After a delete, for every type: the linked documents go, then the type's
// PoUsunieciu (a firm's data) runs and the types whose lists show the
// deleted records too join the refresh set.
void UsunFirme(int typ, TCommand& polecenie, TZbiorTypow& typy, const QList<qint64>& id);

// After an add's form: the type's PoDodaniu (a firm address takes the PKD
// codes kept for it).
void PrzepnijPKDDoAdresu(int typ, bool zapisano, TCommand& polecenie, const QString& id);

// The procedures of these steps (RV_RemanentDodaj,
// RV_DokumentFinansowyDodaj, RV_RemanentRezerwuj, RV_UsunFirme) and the
// shared cards' semaphore ZQV_KartotekaSemaforSprawdz. Safe to call again.
void registerBrowserProcedures();

// The bodies of a reserved document's procedures, for a table with ID,
// ID_FIRMY, ID_UZYTKOWNIKA and FLAGA (its reservation is freed with the
// others, ZwolnijPorzuconeRezerwacje). The add (firm, user) inserts a row
// under the next identifier of the table number, reserved for the user, and
// gives it; the reservation (document, user) gives 1 when the row was free,
// the user's own, or (PostgreSQL) held by a user with no program running,
// else 0. Arguments that are not two numbers raise a syntax error naming the
// procedure.
qx::db::Result DodajDokumentZRezerwacja(qx::db::Connection& c, const QString& procedura, const QString& tabela,
                                        int numerTabeli, const QVariantList& args);
qx::db::Result RezerwujDokument(qx::db::Connection& c, const QString& procedura, const QString& tabela,
                                const QVariantList& args);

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
