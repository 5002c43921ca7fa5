// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/registration.h"
#include "framework/browser/record_services.h"
#include "platform/db/procedures.h"
#include "vat/rate_summary.h"
#include "vat/rates.h"
#include "vat/schema_steps.h"
#include "parts.h"
#include <mutex>

namespace qx::vat {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerVatSchemaSteps();
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_UzupelnijStawkiVAT"), RV_UzupelnijStawkiVAT);
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_StawkiZapisu"), RV_StawkiZapisu);
        // A deleted firm leaves none of these rows for a new firm of its id.
        DodajTabeleDanychFirmy(QStringLiteral("RV_STAWKI_VAT_AKTYWNOSC"), QStringLiteral("IDFirmy"));
        DodajTabeleDanychFirmy(QStringLiteral("HistoriaMP"), QStringLiteral("id_firmy"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_D_VATUE"), QStringLiteral("IDFirmy"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_REJESTR_VAT"), QStringLiteral("ID_FIRMY"));
        DodajTabeleDanychFirmy(QStringLiteral("RV_FAKTURY"), QStringLiteral("ID_FIRMY"));
        // A register entry may be saved to the buffer, as the history shows.
        KrokiTypu(102).Historia = RodzajHistorii::ZBuforem;
        registerRegisters();
        registerSumming();
        registerPrint();
        registerList();
        registerEntries();
        registerStatements();
        registerSettings();
    });
}

} // namespace qx::vat
