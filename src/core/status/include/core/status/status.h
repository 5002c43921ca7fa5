// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include "platform/db/result.h"

namespace qx::db {
class Connection;
}

// Status messages of objects: short warnings and notes from the dictionary
// RV_SRC_KOMUNIKATOW (object type, message number) that an object carries.
// The program attaches and removes them through the procedures
// RV_UstawStatusObiektu and RV_UsunStatusObiektu and reads them through the
// view RV_V_KOMUNIKATY (ID_TYPU_OBIEKTU, IDDeklaracji = the object's
// identifier, ID_KOMUNIKATU, Typ, Tekst).
namespace qx {

// Object types that carry messages.
inline constexpr int TypSrodkaTrwalego = 31;
inline constexpr int TypZapisuKsiegi = 8;

// The fixed-asset messages, as the dictionary numbers them (the assets
// register the art. 24d panel's older codes as these).
inline constexpr int KomunikatPlanAmortyzacji = 1;
inline constexpr int KomunikatBrakPowiazaniaPrzyjecia = 2;
inline constexpr int KomunikatBrakPrzypisaniaDokumentow = 3;
inline constexpr int KomunikatPrzypisanieNiezweryfikowane = 4;
inline constexpr int KomunikatWylaczonyZ24d = 5;

// A type's older numbers of its messages, read as the dictionary's number
// before RV_UstawStatusObiektu and RV_UsunStatusObiektu store or remove one;
// registered by the type's owner.
void DodajNumeracjeKomunikatow(int typObiektu, std::function<qlonglong(qlonglong)> numer);

// Attach / remove a message on the editing connection (inside the edit
// form's transaction when one is open), under the hourglass. A failure is
// not reported: the caller goes on as if the call had succeeded.
void UstawStatusObiektu(int typObiektu, int idKomunikatu, int idObiektu);
void UsunStatusObiektu(int typObiektu, int idKomunikatu, int idObiektu);

// One insert of the dictionary script, the texts as SQL string literals.
QString UtworzInsertKomunikatu(int typObiektu, int idKomunikatu, const QString& rodzaj, const QString& tekst,
                               const QString& opis);

// The lines of the script that refills the dictionary: the delete, then one
// insert per message.
QStringList SkryptKomunikatow();

// The developer folder (with a trailing separator): the program's data
// folder's "programista" subfolder. It exists only where a developer made
// it; the menu items of the script are shown only then.
QString KatalogProgramisty();
bool KatalogProgramistyIstnieje();

// Writes the script as "RV_SRC_KOMUNIKATY.sql" (UTF-8) into the folder and
// returns the file's path. The script is not run. A failure to write throws
// qx::Exception with a Polish message.
QString GenerujSkryptKomunikatow(const QString& katalog = KatalogProgramisty());

// The procedures (object type, object identifier, message number): attaching
// a message the object already carries leaves one attachment; removing takes
// that one message of that object away.
qx::db::Result RV_UstawStatusObiektu(qx::db::Connection& connection, const QVariantList& args);
qx::db::Result RV_UsunStatusObiektu(qx::db::Connection& connection, const QVariantList& args);

// Registers both procedures; safe to call again.
void registerStatusProcedures();

} // namespace qx
