// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "app/registration_windows.h"
#include "end_on_signal.h"
#include "core/data/data_module.h"
#include "dictionaries_ui/typical_addresses.h"
#include "core/common/folders.h"
#include "core/common/run_folder.h"
#include "core/login/dialog_login_provider.h"
#include "core/login/login_provider.h"
#include "shell/main_window.h"
#include "shell/notices/news_library.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <sys/stat.h>

namespace qx {

namespace {

// Before the program had an organisation name its configuration folder was
// <config>/qxpelto and its settings <config>/Unknown Organization/qxpelto.conf:
// they move to where the names put them now, once, so that the databases
// the user knows (absolute paths, which stay valid) are offered as before.
void przeniesDawneUstawienia()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return;
    const QString dawnyFolder = config + QStringLiteral("/qxpelto");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (QFileInfo(dawnyFolder).isDir() && !QFileInfo::exists(folder) && dawnyFolder != folder) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().rename(dawnyFolder, folder);
    }
    const QString dawnePlik = config + QStringLiteral("/Unknown Organization/qxpelto.conf");
    const QString plik = QSettings().fileName();
    if (QFileInfo::exists(dawnePlik) && !QFileInfo::exists(plik)) {
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile::copy(dawnePlik, plik);
    }
}

} // namespace

void UstawNazwyProgramu()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QX-Pelto"));
    QCoreApplication::setApplicationName(QStringLiteral("qxpelto"));
    // What a user reads in captions (a message box without its own); the
    // application name above stays what servers and folders see.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("QX-Pelto"));
}

bool ZainstalujTlumaczeniaQt(const QString& folder)
{
    static QTranslator* zainstalowany = nullptr;
    auto tlumacz = std::make_unique<QTranslator>(qApp);
    const QString gdzie = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!tlumacz->load(QStringLiteral("qtbase_pl"), gdzie) || !QCoreApplication::installTranslator(tlumacz.get()))
        return false;
    // One set of Qt's texts at a time: a second run replaces the first.
    if (zainstalowany) {
        QCoreApplication::removeTranslator(zainstalowany);
        delete zainstalowany;
    }
    zainstalowany = tlumacz.release();
    return true;
}

int UruchomProgram()
{
    UstawNazwyProgramu();
    // Without the translations package Qt's dialogs stay in English.
    ZainstalujTlumaczeniaQt();
    // The books and the password hashes: whatever the program makes (the
    // database and its working files, the settings, the users' files) only
    // its user may read, in folders only its user may enter.
    const mode_t previousMask = ::umask(077);
    przeniesDawneUstawienia();
    for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && MoznaUtworzycFolder(folder) && QDir().mkpath(folder))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // What runs that were killed left in their temporary folders (copies
    // of the database among them) goes before this run makes its own.
    UsunPorzuconeFolderyTymczasowe();

    // Everything the libraries register, before any database opens; the
    // tests call the same registration.
    registerProgramWindows();

    // The optional news module, loaded once while the modules initialise.
    QSettings installationSettings;
    TSelvanLibLoader newsLibrary(installationSettings);

    auto mainWindow = std::make_unique<TFMain>();
    auto dataModule = std::make_unique<TDataM>();
    installProgramWindows(*mainWindow, *dataModule);
    // The one quick list of typical addresses, borrowed by the cards.
    UtworzFAdresTypowyPopup();

    DialogLoginProvider loginProvider;
    LoginProvider* previousProvider = setLoginProvider(&loginProvider);

    ZakonczenieNaSygnal naSygnal;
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
