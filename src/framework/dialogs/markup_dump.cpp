// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_builders.h"

#include "core/errors/exception.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace qx {
namespace {

// Writes finished markup to a time-stamped file when the dump folder exists, and does nothing
// otherwise. The folder is one string shared by the whole process and kept here; while it is
// empty, the default in the home folder applies.
QString& katalogUstawiony()
{
    static QString katalog;
    return katalog;
}

} // namespace

QString KatalogZrzutuMarkupDomyslny()
{
    // A developer creates it by hand in the home folder; nobody else has it.
    return QDir::home().filePath(QStringLiteral("QXPeltoXML"));
}

QString KatalogZrzutuMarkup()
{
    return katalogUstawiony().isEmpty() ? KatalogZrzutuMarkupDomyslny() : katalogUstawiony();
}

void UstawKatalogZrzutuMarkup(const QString& katalog)
{
    katalogUstawiony() = katalog;
}

void ZrzucMarkupDoPliku(const QString& markup)
{
    const QDir katalog(KatalogZrzutuMarkup());
    // Checked on every call, so creating or removing the folder takes effect without a restart.
    if (!katalog.exists())
        return;
    const QString plik = katalog.filePath(
        QStringLiteral("PlikXML")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
        + QStringLiteral(".xml"));
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier dump of
    // the same name intact.
    QSaveFile f(plik);
    // The chain stops at the first step that fails, so errorString describes that step.
    if (!f.open(QIODevice::WriteOnly)
        || f.write((markup + QStringLiteral("\r\n")).toUtf8()) < 0 || !f.commit())
        throw Exception(QStringLiteral("Nie można zapisać pliku ") + plik + QStringLiteral(": ")
                        + f.errorString());
}

} // namespace qx
