// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What is left until the next archive: days since the newest archive of
// this database in RV_HISTORIA_ARCHIWOW (else the in-memory last-archive
// date, which a found date replaces) and book entries since LicznikMax.
namespace qx {

class TDataM;

namespace archive {

void ObliczPozostaloDoArchiwizacji(TDataM& dm, int& dni, int& operacje);

} // namespace archive
} // namespace qx
