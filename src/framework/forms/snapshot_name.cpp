// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/snapshot_name.h"

#include "core/errors/special_folders.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"

#include <QDir>

namespace qx {

QString KatalogZrzutow(TDataM& dm)
{
    // Never set: the documents folder, as at login; an empty folder would
    // put the list's snapshot in whatever the working directory is.
    OpcjeSystemowe opcja;
    return PobierzOpcjeSystemowa(dm, opcja, QStringLiteral("KatalogZrzutow"), FolderSpecjalny(5),
                                 static_cast<int>(TypWartosci::Tekst),
                                 static_cast<int>(ZakresOpcji::Program), 0, 0)
        .toString();
}

QString PrefiksZrzutu()
{
    switch (RodzajKontekstu()) {
    case KontekstUdzialowca:
        return AktualnyUdzialowiec.Nazwisko;
    case KontekstFirmy:
        return AktualnaFirma.Nazwa;
    default:
        return QStringLiteral("Program");
    }
}

namespace {
QString bezSeparatorow(QString s)
{
    s.replace(u'/', u'_');
    s.replace(u'\\', u'_');
    return s;
}
} // namespace

QString NazwaPlikuZrzutu(const QString& folder, const QString& prefiks, const QString& tytul,
                         const QDateTime& kiedy)
{
    return QDir(folder).filePath(bezSeparatorow(prefiks) + u'_' + bezSeparatorow(tytul) + u'_'
                                 + kiedy.toString(QStringLiteral("yyyyMMddhhmmss"))
                                 + QStringLiteral(".jpg"));
}

QString KomunikatBrakFolderuZrzutow(const QString& folder)
{
    return QStringLiteral("Folder ") + folder
           + QStringLiteral(" nie istnieje; nie można zapisać obrazu formatki. ");
}

} // namespace qx
