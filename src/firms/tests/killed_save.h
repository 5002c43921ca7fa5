// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the save child with its work ("prawa", "blokady") on the test's
// database, waits until the save is half way and kills it with SIGKILL. An
// SQLite database is closed while the child holds it and opened again
// afterwards. Empty when the child got half way, else what went wrong.
#include "support/child_kill.h"

namespace qx::test {

inline std::string ZabijZapisWTrakcie(TestDatabase& baza, const QString& praca)
{
    return zabijDzieckoWTrakcie(baza, QStringLiteral(QX_FIRMS_SAVE_CHILD), praca);
}

} // namespace qx::test
