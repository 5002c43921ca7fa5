// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, the data module, the main window and
// the session start through the login dialog.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/ui/qx_application.h"
#include "dictionaries_ui/typical_addresses.h"
#include "platform/login/dialog_login_provider.h"
#include "platform/login/login_provider.h"
#include "shell/main_window.h"
#include "shell/notices/news_library.h"

#include <QSettings>
#include <QTimer>

int main(int argc, char** argv)
{
    qx::QxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qxpelto"));

    // Everything the libraries register, before any database opens; the
    // tests call the same registration.
    qx::registerProgramWindows();

    // The optional news module, loaded once while the modules initialise.
    QSettings installationSettings;
    qx::TSelvanLibLoader newsLibrary(installationSettings);

    qx::TFMain mainWindow;
    qx::TDataM dataModule;
    qx::installProgramWindows(mainWindow, dataModule);
    // The one quick list of typical addresses, borrowed by the cards.
    qx::UtworzFAdresTypowyPopup();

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
