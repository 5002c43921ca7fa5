// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, the data module, the main window and
// the session start through the login dialog.
#include "main_window.h"
#include "session.h"

#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/history/sql_recording.h"
#include "core/lookups/activity_procedures.h"
#include "core/lookups/firm_lookups.h"
#include "core/numbering/numbering.h"
#include "core/numbering/ui/number_question_dialog.h"
#include "core/rights/main_window_services.h"
#include "core/status/status.h"
#include "core/rights/group_rights_procedure.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/qx_application.h"
#include "framework/browser/record_services.h"
#include "framework/dialogs/screen_dialogs.h"
#include "framework/dispatch/record_services.h"
#include "framework/dispatch/special_forms.h"
#include "framework/object_type_registry.h"
#include "framework/filters/filter_schema.h"
#include "framework/filters_ui/filter_tree_update.h"
#include "framework/forms/form_services.h"
#include "framework/forms/formatka.h"
#include "framework/sql_window/frager.h"
#include "platform/login/dialog_login_provider.h"
#include "reports/help.h"
#include "platform/login/login_provider.h"
#include "schema/schema.h"

#include <QTimer>

int main(int argc, char** argv)
{
    qx::QxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qxpelto"));

    // Procedures and schema steps of the libraries, before any database opens.
    qx::schema::registerBuiltins();
    qx::registerRightsProcedures();
    qx::registerHistoryProcedures();
    qx::registerHistorySchemaSteps();
    qx::registerLookupProcedures();
    qx::registerLookupSchemaSteps();
    qx::registerNumberingSchemaSteps();
    qx::registerStatusProcedures();
    qx::registerStatusSchemaSteps();
    qx::registerFilterSchemaSteps();
    qx::registerBrowserProcedures();
    qx::registerBrowserSchemaSteps();
    qx::registerDispatchSchemaSteps();
    qx::registerDispatchIniReaders();
    qx::registerDispatchRunners(qx::ObjectTypeRegistry::instance());
    qx::filters_ui::registerObjectTypes(qx::ObjectTypeRegistry::instance());

    qx::TFMain mainWindow;
    qx::ZainstalujPytanieNumeru();
    qx::ZainstalujOknaDialogow(&mainWindow);
    qx::UslugiFormatek.InterpreterSQL = qx::OtworzFrager;
    qx::PomocFormatek.Pokaz = [](const QString& temat) { qx::ShowHelp(temat); };
    qx::UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca = [](int id, const QString& s) {
        qx::SprawdzUprawnienieDokFinUdzialowca(id, s);
    };
    qx::TDataM dataModule;
    qx::PrepareUserFiles(dataModule);
    qx::PodlaczUstawieniaProgramu(dataModule);
    qx::PodlaczNagrywanieSQL(dataModule);

    qx::DialogLoginProvider loginProvider;
    qx::setLoginProvider(&loginProvider);

    mainWindow.show();
    // The login comes once the main window has been painted.
    QTimer::singleShot(0, &mainWindow, [&] {
        if (!qx::BConnectClick(dataModule, mainWindow))
            QCoreApplication::exit(0);
    });
    const int result = app.exec();
    qx::setLoginProvider(nullptr);
    return result;
}
