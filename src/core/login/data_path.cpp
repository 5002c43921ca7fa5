// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/data_path.h"
#include "core/common/folders.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qx {

QString DataPathLocation()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString GetDataPath()
{
    const QString folder = DataPathLocation();
    if (folder.isEmpty() || folder == QLatin1String(".") || !MoznaUtworzycFolder(folder) || !QDir().mkpath(folder))
        return {};
    // The books and the users' settings are kept here: for the user alone.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace qx
