// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/help.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace qx {

namespace {

HelpOpener& installedOpener()
{
    static HelpOpener opener;
    return opener;
}

QString& helpFolder()
{
    static QString folder;
    return folder;
}

const QString kSpisTresci = QStringLiteral("index.htm");

} // namespace

HelpOpener SetHelpOpener(HelpOpener opener)
{
    return std::exchange(installedOpener(), std::move(opener));
}

void UstawFolderPomocy(const QString& folder)
{
    helpFolder() = folder;
}

QString FolderPomocy()
{
    QString& folder = helpFolder();
    if (!folder.isEmpty())
        return folder;
    const QString program = TDataM::ProgramDir();
    for (const QString& candidate : {program + QStringLiteral("/help"),
                                     program + QStringLiteral("/../share/qxpelto/help")}) {
        if (QFileInfo::exists(candidate + u'/' + kSpisTresci)) {
            folder = QDir(candidate).canonicalPath();
            break;
        }
    }
    return folder;
}

QUrl AdresTematu(const QString& folder, const QString& topic)
{
    QString path = topic;
    QString fragment;
    const qsizetype hash = path.indexOf(u'#');
    if (hash >= 0) {
        fragment = path.mid(hash + 1);
        path = path.left(hash);
    }
    path = QUrl::fromPercentEncoding(path.toUtf8());
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    QString file = folder + u'/' + path;
    if (path.isEmpty() || !QFileInfo(file).isFile()) {
        file = folder + u'/' + kSpisTresci;
        fragment.clear();
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

void ShowHelp(const QString& topic)
{
    const QString folder = FolderPomocy();
    if (folder.isEmpty()) {
        PokazKomunikat(QString(), QStringLiteral("Błąd przy ładowaniu Pomocy"), 0);
        return;
    }
    const QUrl url = AdresTematu(folder, topic);
    const HelpOpener& opener = installedOpener();
    const bool otwarta = opener ? opener(url) : QDesktopServices::openUrl(url);
    // Without a program for HTML pages the desktop says nothing to the user.
    if (!otwarta)
        PokazKomunikat(QStringLiteral("Nie można otworzyć pliku pomocy %1. W systemie nie ma programu, "
                                      "który otwiera strony HTML (przeglądarki internetowej).")
                           .arg(QDir::toNativeSeparators(url.toLocalFile())),
                       QStringLiteral("Błąd przy ładowaniu Pomocy"), MB_ICONWARNING);
}

void ShowHelp(const QString& /*formName*/, int /*helpNumber*/, const QString& topic)
{
    ShowHelp(topic);
}

} // namespace qx
