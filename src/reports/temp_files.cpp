// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/temp_files.h"
#include "core/common/run_folder.h"
#include "core/data/data_module.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>
#include <memory>

namespace qx {

QString FolderTymczasowy()
{
    if (DataM)
        return DataM->TempDir();
    static std::unique_ptr<TFolderTymczasowyPrzebiegu> own;
    if (!own)
        own = std::make_unique<TFolderTymczasowyPrzebiegu>();
    return own->sciezka();
}

QString PlikTymczasowy(const QString& name)
{
    return FolderTymczasowy() + name;
}

bool UsunWTle(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString aside = path + QStringLiteral(".usuwany-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!QFile::rename(path, aside))
        return QFile::remove(path);
    QThreadPool::globalInstance()->start([aside] { QFile::remove(aside); });
    return true;
}

} // namespace qx
