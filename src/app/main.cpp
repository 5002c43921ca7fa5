// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, the data module, the main window and
// the session start through the login dialog.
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
#include "shell/notices/book_correction.h"
#include "shell/notices/news_library.h"
#include "shell/notices/ui/reminder_popup.h"
#include "shell/context/shell_schema.h"
#include "shell/main_window.h"
#include "shell/menu/shell_menu_install.h"
#include "shell/wiring/shell_wiring.h"

#include <QSettings>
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
    qx::registerBookConditionSchemaSteps();
    qx::registerBrowserProcedures();
    qx::registerBrowserSchemaSteps();
    qx::registerDispatchSchemaSteps();
    qx::registerDispatchIniReaders();
    qx::registerDispatchRunners(qx::ObjectTypeRegistry::instance());
    qx::registerNoticeProcedures();
    qx::registerShellContextSchemaSteps();
    qx::filters_ui::registerObjectTypes(qx::ObjectTypeRegistry::instance());

    // The optional news module, loaded once while the modules initialise.
    QSettings installationSettings;
    qx::TSelvanLibLoader newsLibrary(installationSettings);

    qx::ZainstalujStroneMenuOknaGlownego();
    qx::ZainstalujPowiazaniaOknaGlownego();
    qx::TFMain mainWindow;
    qx::ZainstalujPytanieNumeru();
    qx::ZainstalujOknaDialogow(&mainWindow);
    qx::ZainstalujOknaPowiadomien(&mainWindow);
    qx::UslugiFormatek.InterpreterSQL = qx::OtworzFrager;
    qx::PomocFormatek.Pokaz = [](const QString& temat) { qx::ShowHelp(temat); };
    qx::UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca = [](int id, const QString& s) {
        qx::SprawdzUprawnienieDokFinUdzialowca(id, s);
    };
    qx::TDataM dataModule;
    mainWindow.UstawModulDanych(&dataModule);
    qx::PrepareUserFiles(dataModule);
    qx::PodlaczUstawieniaProgramu(dataModule);
    qx::PodlaczNagrywanieSQL(dataModule);

    qx::DialogLoginProvider loginProvider;
    qx::setLoginProvider(&loginProvider);

    mainWindow.show();
    // The login comes once the main window has been painted.
    QTimer::singleShot(0, &mainWindow, [&] {
        if (!mainWindow.BConnectClick())
            QCoreApplication::exit(0);
    });
    const int result = app.exec();
    qx::setLoginProvider(nullptr);
    return result;
}
