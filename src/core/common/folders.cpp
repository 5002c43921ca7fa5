// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {

bool MoznaUtworzycFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QString sciezka = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    while (!QFileInfo::exists(sciezka) && QFileInfo(sciezka).absolutePath() != sciezka)
        sciezka = QFileInfo(sciezka).absolutePath();
    const QByteArray natywna = QFile::encodeName(sciezka);
    struct stat st {};
    if (::stat(natywna.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return ::access(natywna.constData(), W_OK | X_OK) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

} // namespace qx
