// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "schema/schema.h"
#include "vat/schema_steps.h"
#include "vat/settings/rate_change.h"
#include <mutex>

namespace qx::vat {
namespace {

// Adds the schema step for the deduction coefficients table, with an index on firm and year, then
// the steps of the rate change. Both engines share one script, in which only the definition of the
// id column differs, put in at %1.
QString SkryptWspolczynnikow(const QString& klucz)
{
    return QStringLiteral("CREATE TABLE rv_wspolczynnik_odliczenia_vat ("
                          " id %1,"
                          " id_firmy INTEGER NOT NULL,"
                          " rok INTEGER NOT NULL,"
                          " stawka_st INTEGER NOT NULL DEFAULT 0,"
                          " stawka_poz INTEGER NOT NULL DEFAULT 0);"
                          "CREATE INDEX IX_WSPOLCZYNNIK_ODLICZENIA_FIRMA ON rv_wspolczynnik_odliczenia_vat (id_firmy, rok)")
        .arg(klucz);
}

} // namespace

// Steps 790-799.
void registerSettings()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Ids from the database on insert, never given twice.
        qx::schema::StepRegistry::instance().add({790, QStringLiteral("Współczynniki odliczenia VAT"), {},
                                                  SkryptWspolczynnikow(kKluczVatSqlite), SkryptWspolczynnikow(kKluczVatPg),
                                                  {}});
    });
    // Outside the once_flag, which guards step 790 alone, so this runs on each call of
    // registerSettings.
    registerRateChangeSchemaSteps();
}

} // namespace qx::vat
