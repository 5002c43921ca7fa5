// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "schema/schema.h"

namespace qx::book {

void registerSettlement()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // One financial document applied to one entry: the amount (1/10000);
    // only rows with MP90 0 are settlements by a document.
    steps.add({630, QStringLiteral("Rozrachunki zapisów"),
               QStringLiteral("ALTER TABLE RV_ROZRACHUNEK ADD COLUMN ID_ZAPISU INTEGER NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN MP90 SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN AUTO SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN USED SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN NIEDOPOZOSTALODOKFIN SMALLINT NOT NULL DEFAULT 0;"
                              "ALTER TABLE RV_ROZRACHUNEK ADD COLUMN NUMER VARCHAR(60);"
                              "CREATE INDEX IX_ROZRACHUNEK_ZAPIS ON RV_ROZRACHUNEK (ID_ZAPISU)"),
               {}, {}, {}});
}

} // namespace qx::book
