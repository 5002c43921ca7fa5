// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

// What the schedule form (type 80) writes, on the editing connection inside
// the add's or edit's transaction: the placeholder row of an add, the links
// to firms or owners, the schedule's row and its task rows.
namespace qx::db {
class Connection;
}

namespace qx::schedules {

// The update of the schedule's row by :parID; the insert of the form is the
// same update returning the id (the row exists from the add's start).
extern const QString PolecenieZapisuHarmonogramu;
extern const QString PolecenieDodaniaHarmonogramu;

// A new row whose name is "NazwaAkcji"; its id.
qlonglong DodajPustyHarmonogram(qx::db::Connection& c);
// The links of the schedule become exactly these firms or owners.
void ZapiszFirmyHarmonogramu(qx::db::Connection& c, qlonglong id, const QList<qint64>& firmy);
QList<qint64> FirmyHarmonogramu(qx::db::Connection& c, qlonglong id);
// Every task row of the schedule, performed or not.
void UsunPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id);
// The rows neither performed nor changed by hand go; the rule makes them
// again (RV_HarmonogramWgWiersza).
void OdnowPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id);
int PoliczPozycjeHarmonogramu(qx::db::Connection& c, qlonglong id);

} // namespace qx::schedules
