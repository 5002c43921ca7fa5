// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, the data module and the main window
// on the embedded database in the user's data folder.
#include "main_window.h"

#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/qx_application.h"
#include "platform/db/error.h"
#include "schema/schema.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The embedded database used until the login chooses one.
qx::db::ConnectionProfile profilWbudowanejBazy()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    qx::db::ConnectionProfile profile;
    profile.engine = qx::db::Engine::SQLite;
    profile.sqlitePath = QDir(folder).filePath(QStringLiteral("qxpelto.qxdb"));
    return profile;
}

} // namespace

int main(int argc, char** argv)
{
    qx::QxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qxpelto"));
    QGuiApplication::setApplicationDisplayName(QString());

    qx::TFMain mainWindow;
    qx::TDataM dataModule;
    qx::PrepareUserFiles(dataModule);
    qx::PodlaczUstawieniaProgramu(dataModule);

    mainWindow.show();
    try {
        qx::db::OpenOptions options;
        options.createIfMissing = true;
        const qx::db::ConnectionProfile profile = profilWbudowanejBazy();
        std::shared_ptr<qx::db::Database> database = qx::schema::openDatabase(profile, options);
        dataModule.AttachSessionDatabase(database);
        mainWindow.PokazBaze(profile.serverName(), profile.databaseName());
    } catch (const qx::db::DbError& e) {
        qx::PokazKomunikat(e.message(), QStringLiteral("Uwaga !"), qx::MB_ICONWARNING);
        return 1;
    }
    return app.exec();
}
