// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The ZUS export layer. The family's export library was a DLL of its own;
// here it is in-process and always loaded. The registration text is a KEDU
// document in Windows-1250 (declared in its XML): a ZUA, ZZA or ZWUA for
// each employee of the payer whose registration, health-only registration
// or deregistration date lies in the range.
namespace qx::payroll {

// Always true: the exporter is part of the program.
bool WczytajBibliotekeEksportuZUS();

// The registrations of the firm's employees between the dates (both
// included); an empty text when there are none. A character outside
// Windows-1250 is refused with EMessOut naming the employee.
QString EksportujZgloszenieZUS(qx::db::Connection& c, int idPlatnika, const QDate& od, const QDate& doDnia);

// The monthly settlement is the owners' (owners::RozliczenieZUS).

// The file name proposed for the registrations of the day: "Zgl_yyyymmdd.KDU".
QString NazwaPlikuZgloszen(const QDate& dzien);

} // namespace qx::payroll
