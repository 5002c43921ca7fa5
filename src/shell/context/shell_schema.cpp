// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/shell_schema.h"

#include "schema/schema.h"

namespace qx {

void registerShellContextSchemaSteps()
{
    auto& registry = qx::schema::StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 300)
            return;
    registry.add({300, QStringLiteral("Stawki ryczałtu, osoby odpowiedzialne, bank rachunku firmy"),
                  QStringLiteral(
                      "CREATE TABLE RV_STAWKA_RYCZALTU (\n"
                      "    ID      INTEGER PRIMARY KEY,\n"
                      "    ROK     INTEGER NOT NULL,\n"
                      "    STAWKA1 DOUBLE PRECISION NOT NULL DEFAULT 0,\n"
                      "    STAWKA2 DOUBLE PRECISION NOT NULL DEFAULT 0,\n"
                      "    STAWKA3 DOUBLE PRECISION NOT NULL DEFAULT 0,\n"
                      "    STAWKA4 DOUBLE PRECISION NOT NULL DEFAULT 0,\n"
                      "    STAWKA5 DOUBLE PRECISION NOT NULL DEFAULT 0,\n"
                      "    STAWKA6 DOUBLE PRECISION NOT NULL DEFAULT 0\n"
                      ");\n"
                      "CREATE UNIQUE INDEX \"AK_RV_STAWKA_RYCZALTU_ROK\" ON RV_STAWKA_RYCZALTU (ROK);\n"
                      "CREATE TABLE RV_ODPOWIEDZIALNOSC (\n"
                      "    ID           INTEGER PRIMARY KEY,\n"
                      "    IDFIRMY      INTEGER NOT NULL,\n"
                      "    ZAKRES       INTEGER NOT NULL,\n"
                      "    IDPRACOWNIKA INTEGER NOT NULL DEFAULT 0\n"
                      ");\n"
                      "CREATE INDEX IX_RV_ODPOWIEDZIALNOSC_FIRMA ON RV_ODPOWIEDZIALNOSC (IDFIRMY, ZAKRES);\n"
                      "ALTER TABLE RACHUNEK_FIRMY ADD COLUMN ID_BANKU INTEGER;\n"
                      "ALTER TABLE RV_DANE_FIRMY ADD COLUMN ROZLICZANIE INTEGER NOT NULL DEFAULT 0"),
                  {}, {}, {}});
}

} // namespace qx
