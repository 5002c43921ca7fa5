// SPDX-License-Identifier: GPL-3.0-or-later
#include "../parts.h"
#include "marks_parts.h"
#include "schema/schema.h"

namespace qx::book {

void registerEntryFormMarks()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The yearly values the 4 000 EUR limit of a lump-sum firm reads: the
    // euro rate of the year (1/10000); one row a year.
    steps.add({685, QStringLiteral("Wartości roczne: kurs euro"),
               QStringLiteral("CREATE TABLE RV_ST_WARTOSC ("
                              " ID INTEGER NOT NULL PRIMARY KEY,"
                              " ROK INTEGER NOT NULL,"
                              " KURS_EUR BIGINT);"
                              "CREATE UNIQUE INDEX IX_RV_ST_WARTOSC ON RV_ST_WARTOSC (ROK)"),
               {}, {}, {}});
    registerWriteOffColumns();
}

} // namespace qx::book
