// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/registration.h"
#include "declarations/edeclaration_windows_schema.h"
#include "declarations/declaration_details.h"
#include "declarations/declaration_fixes.h"
#include "declarations/edeclaration_list.h"
#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "declarations/declaration_procedures.h"
#include "declarations/declaration_read.h"
#include "declarations/declaration_schema.h"
#include "declarations/declaration_services.h"
#include "declarations/declarations_list.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations/edocuments.h"
#include "declarations/forms_engine.h"
#include "declarations/own_forms_engine.h"
#include "declarations/predicates.h"
#include "declarations/register_sums.h"
#include "declarations/zpit_modules.h"
#include "framework/browser/record_steps.h"
#include "framework/filters/tree_filter.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "shell/closing/closing.h"
#include "shell/context/context_services.h"
#include "shell/menu/menu_commands.h"
#include <mutex>

namespace qx::declarations {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The e-declarations' list (98) filters by its own year setting.
        UstawRokListyTypu(98, {TRokListyTypu::EDeklaracji, {}, {}});
        auto& steps = qx::schema::StepRegistry::instance();
        // The least of the declarations that the 2008 check reads (and the
        // record viewer of a declaration). ID_UDZIALOWCA is the owner or, for
        // employee forms, the employee.
        steps.add({1000, QStringLiteral("Deklaracje i wzorce deklaracji"),
                   QStringLiteral("CREATE TABLE RV_WZORZEC_DEKLARACJI (\n"
                                  "    ID                      INTEGER PRIMARY KEY,\n"
                                  "    UDZIALOWIECPROGRAMFIRMA INTEGER NOT NULL DEFAULT 0\n"
                                  ");\n"
                                  "CREATE TABLE RV_DEKLARACJA (\n"
                                  "    ID            INTEGER PRIMARY KEY,\n"
                                  "    ID_UDZIALOWCA INTEGER NOT NULL DEFAULT 0,\n"
                                  "    ID_WZORCA     INTEGER NOT NULL,\n"
                                  "    MIESIAC_ROK   DATE,\n"
                                  "    E_DEKLARACJA  TEXT\n"
                                  ");\n"
                                  "CREATE INDEX IX_RV_DEKLARACJA_WZORZEC ON RV_DEKLARACJA (ID_WZORCA, MIESIAC_ROK)"),
                   {}, {}, {}});
        // The field values of a declaration (RV_DEKLARACJA, step 1000), one
        // row per field, the value as text; the field "UEKdoUEK" of a VAT-UEK
        // correction holds the id of the declaration it refers to.
        steps.add({1001, QStringLiteral("Wartości pól deklaracji"),
                   QStringLiteral("CREATE TABLE RV_ZAPIS_DEKLARACJI ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_DEKLARACJI INTEGER NOT NULL,"
                                  " ID_POLA VARCHAR(50) NOT NULL,"
                                  " WARTOSC VARCHAR(255));"
                                  "CREATE INDEX IX_ZAPIS_DEKLARACJI_DEKLARACJA ON RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI);"
                                  "CREATE INDEX IX_ZAPIS_DEKLARACJI_POLE ON RV_ZAPIS_DEKLARACJI (ID_POLA, WARTOSC)"),
                   {}, {}, {}});
        registerDeclarationSchemaSteps(steps);
        registerEDeclarationWindowSteps(steps);
        registerTaxFunction();
        registerServicesSchemaSteps();
        ZainstalujWlasnySilnikFormularzy();
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_D_DeklaracjaOdczyt"), RV_D_DeklaracjaOdczyt);
        registerDeclarationProcedures();
        registerAdvanceModules();
        registerReceiptModule();
        Zamykanie().Kroki.ZwolnijSilnikFormularzy.wypelnij(QStringLiteral("declarations"), ZwolnijSilnikFormularzy);
        // The e-declarations' status changes write the history and name the
        // paper statuses through the declaration services.
        UslugiStatusowDeklaracji.DodajHistorieDeklaracji.wypelnij(QStringLiteral("declarations"),
                                                                  ZapiszHistorieDeklaracjiWgId);
        UslugiStatusowDeklaracji.NazwaStatusuTradycyjnego.wypelnij(QStringLiteral("declarations"),
                                                                   NazwaStatusuDeklaracjiPapierowej);
        // The PIT-5 or PIT-5L advance of the menu.
        UslugiMenu.CzyUdzialowiecLiniowy.wypelnij(QStringLiteral("declarations"), [](int rok, int idUdzialowca) {
            try {
                const qx::db::StatementsMayFail mayFail;
                return DataM && CzyUdzialowiecLiniowy(DataM->EditConnection.Physical(), rok, idUdzialowca);
            } catch (const qx::db::DbError&) {
                return false;
            }
        });
        // A declaration's history shows its e-declaration status.
        KrokiTypu(30).Historia = RodzajHistorii::Deklaracja;
        // A declaration's field values and messages go with it.
        DodajPrzedUsunieciem(TypListyDeklaracji, UsunDaneDeklaracji);
        DodajPrzedUsunieciem(TypListyDeklaracjiPracownikow, UsunDaneDeklaracji);
        // A deleted e-declaration takes its fields, messages, details and
        // e-documents with it.
        DodajPrzedUsunieciem(TypListyEDeklaracji, UsunDaneDeklaracji);
        KrokiTypu(TypListyEDeklaracji).OdswiezanePoUsunieciu = {30, 99};
        registerEDocumentDeletes();
        registerDetailsProcedures();
        // The session start's one-time fix of the e-declarations' EXTRA.
        PoprawkiJednorazowe.TriggerDeklaracji.wypelnij(QStringLiteral("declarations"),
                                                       [](TDataM& dm) { PoprawkaTriggerDeklaracji(dm); });
        registerFixProcedures();
        PoprawkiJednorazowe.RebuiltUPOS.wypelnij(QStringLiteral("declarations"), PoprawkaRebuiltUPOS);
        // The declarations' list has a right of its own in a firm's and in an
        // owner's context.
        DodajReguleUprawnienFormatki(30, [](const QString& przyrostek, int) {
            if (KontekstJestFirma()) {
                SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.PrzeglDekl") + przyrostek, true, 0);
                return true;
            }
            if (KontekstJestUdzialowiec()) {
                SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.PrzeglDekl") + przyrostek, true, 0);
                return true;
            }
            return false;
        });
    });
}

} // namespace qx::declarations
