// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

// Filter trees saved in RV_drzewo_filtrow (one row per tree), RV_filtr (one
// row per stored node, in pre-order) and RV_pozycja_filtra (one row per
// own-filter line). Value nodes are not stored: their conditions make them
// again when a tree is read. Automatic trees ("Auto", type 1) are one per
// user, list key and firm (for the firms list, key 3, one per user); named
// trees (type 0) belong to a user or to all (user 0) and a firm or all
// (firm 0).
//
// Saving replaces the old row inside one transaction, so a failed save keeps
// the tree that was there; deleting a tree row deletes its nodes and lines.
// Texts go in as bound parameters. Errors (DbError) reach the caller.
// The current user and firm are the session records.
namespace qx {

class TDataM;
class TFilterHost;

inline constexpr int TypDrzewaNazwanego = 0;
inline constexpr int TypDrzewaAutomatycznego = 1;
inline constexpr int KluczListyFirm = 3;

struct TDrzewoFiltrow {
    int Id = 0;
    QString Nazwa;
    int IdUzytkownika = 0;
    int IdFirmy = 0;
};

// Inserts a tree row; returns its id.
int DodajDrzewoFiltrow(TDataM& dm, int uzytkownik, int klucz, int firma, int pozycja, int typ,
                       const QString& nazwa);
// The tree's name, trimmed; empty when there is no such row.
QString NazwaDrzewaFiltrow(TDataM& dm, int id);

// Writes the window's tree (every group and own-filter node under
// "Wszystkie" with its lines) under an existing tree row.
void ZapiszWezlyDrzewa(TDataM& dm, const TFilterHost& okno, int idDrzewa);
// Reads the nodes of a tree row into the window's tree (replacing what is
// under "Wszystkie"); then selects the node at the absolute index pozycja
// when it is not 0 and exists, else "Wszystkie". Stops silently at a row of a
// condition the window does not have; skips rows whose parent is gone.
void OdczytajWezlyDrzewa(TDataM& dm, TFilterHost& okno, int idDrzewa, int pozycja = 0);

// Window close: replaces the automatic tree; with zapamietajPozycje the
// absolute index of the focused node is kept. Returns the tree id.
int ZapiszDrzewoAutomatyczne(TDataM& dm, TFilterHost& okno, bool zapamietajPozycje);
// Window show: reads the automatic tree; false when there is none.
bool OdczytajDrzewoAutomatyczne(TDataM& dm, TFilterHost& okno, bool zapamietajPozycje);

// The named trees the current user may read in the window: own or for all
// users, of this firm or all firms (all firms for key 3), by name.
std::vector<TDrzewoFiltrow> DrzewaNazwane(TDataM& dm, int klucz);
// The tree row of that scope and name (of either type), or -1.
int ZnajdzDrzewoNazwane(TDataM& dm, int klucz, const QString& nazwa, bool dlaWszystkichUzytkownikow,
                        bool dlaWszystkichFirm);
// Saves the window's tree under the name in that scope, replacing a tree of
// the same scope and name. Returns the tree id.
int ZapiszDrzewoNazwane(TDataM& dm, TFilterHost& okno, const QString& nazwa,
                        bool dlaWszystkichUzytkownikow, bool dlaWszystkichFirm);
// Reads the named tree of that scope; false when there is none.
bool OdczytajDrzewoNazwane(TDataM& dm, TFilterHost& okno, const QString& nazwa,
                           bool dlaWszystkichUzytkownikow, bool dlaWszystkichFirm);

} // namespace qx
