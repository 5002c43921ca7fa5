// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QDate>
#include <QVariantList>

// The schedules' procedures of the database side, in C++:
// RV_HarmonogramWgWiersza (the task rows of one schedule),
// RV_DostepUzytkownikaDoFirmUdzialowcow (the firms and owners a user may
// see: user, 1 firms or 0 owners, and 1 for the user's own only; without
// that third argument, as the task plan calls it, the user's own), RV_ListaNaDzis
// (one day's task plan) and RV_CzyPotrzebnyAlert.
namespace qx::db {
class Connection;
}

namespace qx::schedules {

// Adds the task rows of the schedule from `od` (the schedule's start when
// invalid) for every linked firm or owner, without a row for a (firm or
// owner, planned date) the schedule keeps. Returns the rows added.
int GenerujHarmonogram(qx::db::Connection& c, qlonglong idHarmonogramu, const QDate& dzis, QDate od = {});

// The same for many schedules at once, in one transaction (a savepoint in
// the caller's): the rows of all of them with one INSERT ... SELECT.
int GenerujHarmonogramy(qx::db::Connection& c, QList<qlonglong> idHarmonogramow, const QDate& dzis,
                        const QDate& od = {});

// Once a day (the first call with a day not yet marked), in a transaction
// of its own: links the firms and owners not yet linked to the schedules
// for every one, and extends those and the schedules without end from
// today to their end. Returns whether it ran.
bool RozszerzHarmonogramy(qx::db::Connection& c, const QDate& dzis);

// The condition on the firm alias `f` (or owner alias `u`) that the user
// (named parameter :uzytkownik) may see it; own firms only narrows it.
QString WarunekDostepnychFirm(bool tylkoWlasne);
QString WarunekDostepnychUdzialowcow(bool tylkoWlasne);

qx::db::Result RV_HarmonogramWgWiersza(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_DostepUzytkownikaDoFirmUdzialowcow(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_ListaNaDzis(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_CzyPotrzebnyAlert(qx::db::Connection& c, const QVariantList& args);

void registerScheduleProcedures();

} // namespace qx::schedules
