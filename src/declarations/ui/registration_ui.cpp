// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/registration.h"
#include "declarations_ui/configuration_window.h"
#include "declarations/own_forms_engine.h"
#include "declarations/templates.h"
#include "declarations_ui/declaration_open.h"
#include "declarations_ui/declaration_run.h"
#include "declarations_ui/declarations_list_window.h"
#include "declarations_ui/forms_window.h"
#include "declarations_ui/office_documents_report.h"
#include "declarations_ui/types_list.h"
#include "dictionaries/offices.h"
#include "declarations_ui/edeclaration_dialogs.h"
#include "declarations_ui/edeclaration_progress.h"
#include "declarations_ui/edocuments_window.h"
#include "declarations_ui/edeclarations_list.h"
#include "declarations_ui/details_list.h"
#include "declarations_ui/gateway_check.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "declarations/declarations_list.h"
#include "framework/browser/record_operations.h"
#include "payroll_ui/yearly_settlement_window.h"
#include "core/ui/application_exception.h"
#include "declarations/edeclaration_schemas.h"
#include "firms/configuration.h"
#include "shell/context/context_services.h"
#include "framework/forms/form_services.h"
#include "declarations_ui/version_dialog.h"
#include "shell/menu/menu_commands.h"

namespace qx::declarations_ui {

namespace {

// The e-declaration schemas into the user's folder; a failure is shown.
void przygotujWzorce(bool wymus)
{
    WykonajZKomunikatem([wymus] {
        if (DataM)
            declarations::PrzygotujWzorceEDeklaracji(*DataM, declarations::PlikArchiwumWzorcow(),
                                                     declarations::FolderDocelowyWzorcow(), wymus);
    });
}

} // namespace

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerDeclarationsList(registry);
    registerEDeclarationsList(registry);
    registerDetailsLists(registry);
    UslugiKontekstu.PrzygotujWzorceEDeklaracji.wypelnij(QStringLiteral("declarations_ui"), [] { przygotujWzorce(false); });
    // The declarations of the employees' yearly settlement.
    auto& pracownika = payroll_ui::UslugiDeklaracjiPracownika;
    pracownika.OtworzDeklaracje.wypelnij(QStringLiteral("declarations_ui"), OtworzDeklaracje);
    pracownika.UruchomFormularzDeklaracji.wypelnij(QStringLiteral("declarations_ui"), UruchomFormularzDeklaracji);
    pracownika.UsunDeklaracje.wypelnij(QStringLiteral("declarations_ui"), [](ISiatkaZaznaczonych& siatka, ListaRekordow& lista,
                                                                          int id) {
        if (SprawdzUsuwanieDeklaracji(DataM->EditConnection.Physical(), {id}, siatka, AktualnaFirma.Id))
            DeleteRecord(*DataM, declarations::TypListyDeklaracjiPracownikow, &lista, &DataM->EditCommand);
    });
    firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji = przygotujWzorce;
    ZarejestrujFunkcjeMenu(QStringLiteral("mEdeklaracje"), [](int) { OtworzListeEDeklaracji(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("SprawdzSerwerMF"), [](int) { PokazSprawdzenieSerweraMF(nullptr); });
    declarations::UslugiDeklaracji.WybierzWersje.wypelnij(QStringLiteral("declarations_ui"), WybierzWersjeDeklaracji);
    ZarejestrujFunkcjeMenu(QStringLiteral("mKonfiguracjeDeklaracji"), [](int) { PokazKonfiguracjeDeklaracji(); });
    dictionaries::UslugiUrzedow.DrukujListeDokumentow.wypelnij(QStringLiteral("declarations_ui"),
                                                              DrukujListeDokumentowUrzedu);
    ZarejestrujFunkcjeMenu(QStringLiteral("mAutorzyDeklaracji"), [](int) { PokazKonfiguracjeDeklaracji(); });
    ZainstalujOknaEDeklaracji();
    ZainstalujPostepEDeklaracji();
    const QString wlasciciel = QStringLiteral("declarations_ui");
    declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.wypelnij(wlasciciel, UruchomFormularzDeklaracji);
    declarations::UslugiSilnikaFormularzy.PokazFormularze.wypelnij(wlasciciel, PokazFormularzeDeklaracji);
    declarations::UslugiSilnikaFormularzy.Drukuj.wypelnij(wlasciciel, DrukujFormularzDeklaracji);
    registerOfficeDocumentsReport();
    UslugiFormatek.PokazEDokumentyObiektu.wypelnij(wlasciciel, declarations_ui::PokazEDokumentyObiektu);
    // The menu's declarations: the argument is the declaration type.
    ZarejestrujFunkcjeMenu(QStringLiteral("OtworzDeklaracje"),
                           [](int typ) { OtworzDeklaracje(typ, -1, -1, 0, false); });
}

} // namespace qx::declarations_ui
