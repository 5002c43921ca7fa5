// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, the data module, the main window and
// the session start through the login dialog.
#include "main_window.h"
#include "session.h"

#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/history/sql_recording.h"
#include "core/rights/group_rights_procedure.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/qx_application.h"
#include "framework/filters/filter_schema.h"
#include "platform/login/dialog_login_provider.h"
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
    qx::registerFilterSchemaSteps();

    qx::TFMain mainWindow;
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
