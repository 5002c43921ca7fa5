// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/special_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace qx {
namespace {

constexpr int kPersonal = 5;
constexpr int kCommonAppData = 35;
constexpr int kProgramFilesCommon = 43;
constexpr int kCommonDocuments = 44;

QString clean(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace

QString FolderSpecjalny(int csidl)
{
    switch (csidl) {
    case kPersonal:
    case kCommonDocuments:
        return clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case kCommonAppData:
        // The program writes there (e-declaration schemas), so the writable
        // data folder shared by applications, not a root-owned system one.
        return clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case kProgramFilesCommon:
        return clean(QCoreApplication::applicationDirPath());
    default:
        return {};
    }
}

} // namespace qx
