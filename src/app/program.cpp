// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "platform/login/dialog_login_provider.h"
#include "platform/login/login_provider.h"
#include "shell/main_window.h"
#include "shell/notices/news_library.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

namespace qx {

void UstawNazwyProgramu()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QX-Pelto"));
    QCoreApplication::setApplicationName(QStringLiteral("qxpelto"));
}

int UruchomProgram()
{
    UstawNazwyProgramu();
    // The books and the password hashes: whatever the program makes (the
    // database and its working files, the settings, the users' files) only
    // its user may read, in folders only its user may enter.
    const mode_t previousMask = ::umask(077);
    for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QDir().mkpath(folder))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Everything the libraries register, before any database opens; the
    // tests call the same registration.
    registerProgramWindows();

    // The optional news module, loaded once while the modules initialise.
    QSettings installationSettings;
    TSelvanLibLoader newsLibrary(installationSettings);

    auto mainWindow = std::make_unique<TFMain>();
    auto dataModule = std::make_unique<TDataM>();
    installProgramWindows(*mainWindow, *dataModule);

    DialogLoginProvider loginProvider;
    LoginProvider* previousProvider = setLoginProvider(&loginProvider);

    mainWindow->PokazPrzyStarcie();
    // The login comes once the main window has been painted.
    TFMain* window = mainWindow.get();
    QTimer::singleShot(0, window, [window] {
        if (!window->BConnectClick())
            QCoreApplication::exit(0);
    });
    const int result = QApplication::exec();

    // Teardown in a fixed order: the window (and what hangs on it, the
    // ribbon first) while the data module still stands, then the data
    // module; what was deferred for deletion goes with its owner.
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dataModule.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setLoginProvider(previousProvider);
    ::umask(previousMask);
    return result;
}

} // namespace qx
