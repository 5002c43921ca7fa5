// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The accounting office's own data (RV_BIURO, row 1) and the copies of its
// addresses that client firms keep as their documentation address
// (ADRESY_FIRMY rows of kind 'R' whose ID_URZEDU_SKARBOWEGO is the office
// address they were copied from). Everything runs on the caller's
// connection, inside the office card's transaction.
namespace qx::db {
class Connection;
}

namespace qx::firms {

inline constexpr int TypDanychBiura = 85;
inline constexpr int TypAdresuBiura = 86;

// The office addresses' grid of the card, by start date.
extern const QString ZrodloAdresowBiura;

// The card's update command (there is no insert: the row 1 always exists).
extern const QString AktualizacjaDanychBiura;

// Brings every copy of the office address up to date with its row (one
// statement); the number of copies changed.
int AktualizujKopieAdresuBiura(qx::db::Connection& c, int idAdresu);

// Deletes every copy of the office address; the number deleted.
int UsunKopieAdresuBiura(qx::db::Connection& c, int idAdresu);

// "Dodaj do firm": one copy of the office address for each firm in the
// order given; a firm that already holds a copy of that address gets no
// second one. The number of copies inserted.
int DodajAdresBiuraDoFirm(qx::db::Connection& c, int idAdresu, const QList<int>& firmy);

// The picking list of type 86 for "RodzajAdresu": -1 the current firm's
// seat addresses, anything else the office addresses; the firm is bound
// as :firma.
QString ZrodloWyboruAdresuBiura(int rodzajAdresu);
QString FiltrWyboruAdresuBiura(int rodzajAdresu);

// The schema step of RV_BIURO with its one row.
void registerOfficeDataSchemaSteps();

} // namespace qx::firms
