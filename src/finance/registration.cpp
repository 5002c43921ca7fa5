// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/registration.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::finance {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // A financial document's number, date, type (1 outgoing transfer,
        // 101 incoming, 5 compensation), amount (1/10000), payer and title.
        steps.add({1400, QStringLiteral("Dokumenty finansowe"),
                   QStringLiteral("ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN NUMER VARCHAR(30);"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN DATA DATE;"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ID_TYPU INTEGER NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN TYP_KONTRAHENTA VARCHAR(1);"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN ID_KONTRAHENTA INTEGER;"
                                  "ALTER TABLE RV_DOKUMENT_FINANSOWY ADD COLUMN TYTULEM VARCHAR(200);"
                                  "CREATE INDEX IX_DOKUMENT_FINANSOWY_DATA ON RV_DOKUMENT_FINANSOWY (ID_FIRMY, DATA)"),
                   {}, {}, {}});
    });
}

} // namespace qx::finance
