// SPDX-License-Identifier: GPL-3.0-or-later
// Who takes part in a ZUS settlement: one row per person and way.
#include "owners/zus_settlement.h"
#include "schema/schema.h"

namespace qx::owners {

void registerZusSettlementSteps(qx::schema::StepRegistry& steps)
{
    // U: an owner settled in the program; W: his co-worker, settled with the
    // owner's linked firm and way; Z: a firm paying an owner's health
    // insurance, as that firm's row. KROTNOSC_ZDROWOTNEGO is the multiple of
    // the row (the person's, or the payer's for Z).
    steps.add({920, QStringLiteral("Widok rozliczenia ZUS udziałowców"),
               QStringLiteral(
                   "CREATE VIEW RV_V_ROZLICZENIE_ZUS AS "
                   "SELECT u.ID AS ID_UDZIALOWCA, u.ID_FIRMY_POWIAZANEJ, u.ROZLICZAJ_ZUS, u.SPOSOB_ROZLICZANIA_ZUS, "
                   "'U' AS ZRODLO, COALESCE(u.KROTNOSC_ZDROWOTNEGO, 1) AS KROTNOSC_ZDROWOTNEGO "
                   "FROM RV_UDZIALOWIEC u WHERE u.ROZLICZAJ_ZUS = 1 AND COALESCE(u.ID_SZEFA, 0) = 0 "
                   "UNION ALL "
                   "SELECT w.ID, s.ID_FIRMY_POWIAZANEJ, w.ROZLICZAJ_ZUS, s.SPOSOB_ROZLICZANIA_ZUS, 'W', "
                   "COALESCE(w.KROTNOSC_ZDROWOTNEGO, 1) "
                   "FROM RV_UDZIALOWIEC w JOIN RV_UDZIALOWIEC s ON s.ID = w.ID_SZEFA WHERE w.ROZLICZAJ_ZUS = 1 "
                   "UNION ALL "
                   "SELECT p.ID_UDZIALOWCA, p.ID_FIRMY, u.ROZLICZAJ_ZUS, u.SPOSOB_ROZLICZANIA_ZUS, 'Z', "
                   "p.KROTNOSC_ZDROWOTNEGO "
                   "FROM RV_PLATNIK_ZDROWOTNEGO p JOIN RV_UDZIALOWIEC u ON u.ID = p.ID_UDZIALOWCA WHERE p.ID_FIRMY > 0"),
               {}, {}, {}});
}

} // namespace qx::owners
