// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QList>
#include <QPair>
#include <QString>

// Program users, user groups and memberships (RV_UZYTKOWNIK, RV_GRUPA,
// RV_grupa_uzytkownik). Every change runs in one transaction of its own on
// the given connection (a savepoint when one is open). User and group ids
// are never given twice: a deleted row's id stays used, and a delete takes
// the row's memberships (and a group's rights) with it, so a newcomer
// inherits nothing of the deleted one.
namespace qx::firms {

extern const QString KomunikatNaStale;              // built-in admin in group 1
extern const QString KomunikatUsuwanieAdministratora;
extern const QString KomunikatUsuwanieGrupyAdministratorow;
extern const QString KomunikatTylkoDlaAdministratora;
extern const QString KomunikatPodajNazweGrupy;

// Member of group 1.
bool CzyAdministrator(qx::db::Connection& c, int idUzytkownika);
// The users window's guard: throws EMessOut for a non-administrator.
void SprawdzDostepDoUzytkownikow(qx::db::Connection& c, int idUzytkownika);

// Adds the membership unless it exists.
void PrzydzielDoGrupy(qx::db::Connection& c, int idGrupy, int idUzytkownika);
// False (nothing changed) for the built-in administrator in group 1.
bool UsunZGrupy(qx::db::Connection& c, int idGrupy, int idUzytkownika);

// False for the built-in administrator; else the user, his memberships.
bool UsunUzytkownika(qx::db::Connection& c, int idUzytkownika);
// False for group 1; else the group, its memberships and its rights.
bool UsunGrupe(qx::db::Connection& c, int idGrupy);

// The group card: "Nowa grupa" (0) first, then every group.
QList<QPair<int, QString>> WzorceGrup(qx::db::Connection& c);
// Throws EMessOut for an empty name; the new group starts with a copy of
// the template's rights rows (none for 0). Returns the new id.
int DodajGrupe(qx::db::Connection& c, const QString& nazwa, const QString& opis, int idWzorca);
void ZmienGrupe(qx::db::Connection& c, int idGrupy, const QString& nazwa, const QString& opis);

// Ids of the groups the user is in / of the group's members.
QList<int> GrupyUzytkownika(qx::db::Connection& c, int idUzytkownika);
QList<int> CzlonkowieGrupy(qx::db::Connection& c, int idGrupy);

// Before an insert that takes its id from the database: on PostgreSQL the
// identity is moved past ids written explicitly (the first administrator,
// imported rows), so the insert neither collides nor repeats. The table is
// one of the program's names, never outside text.
void PrzygotujIdentyfikator(qx::db::Connection& c, const QString& tabela);

// Whether the table has the column (the engine's catalogue, no failing
// statement).
bool KolumnaIstnieje(qx::db::Connection& c, const QString& tabela, const QString& kolumna);

// Schema steps of the users, rights and booking parameters (401-449).
void registerUsersSchemaSteps();

} // namespace qx::firms
