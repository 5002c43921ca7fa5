// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// The program's help (TDataM::ShowHelp): HTML topics shipped with the program
// in its folder "help" (beside the program, or share/qxpelto/help of its
// installation prefix), opened in the desktop's browser at a topic. A topic
// is a path inside the help, percent-encoded as the windows name it
// ("html/05.2%20kontrahenci.htm", optionally with "#anchor"); an empty topic
// opens the contents, index.htm.
namespace qx {

using HelpOpener = std::function<bool(const QUrl& url)>;

// Installs an opener (an empty one restores QDesktopServices::openUrl);
// returns the one it replaces.
HelpOpener SetHelpOpener(HelpOpener opener);

// The help folder (no trailing separator), found once per run; empty when
// none exists yet (the next call looks again). UstawFolderPomocy sets it
// (an empty text makes it look again).
QString FolderPomocy();
void UstawFolderPomocy(const QString& folder);

// The URL of a topic in the folder; a topic whose file is missing gives the
// contents page.
QUrl AdresTematu(const QString& folder, const QString& topic);

// Opens the help at the topic. Without a help folder it shows an empty box
// captioned "Błąd przy ładowaniu Pomocy" (OK) and tries again next time.
void ShowHelp(const QString& topic);
// As the windows call it: the form's name and help number are not used.
void ShowHelp(const QString& formName, int helpNumber, const QString& topic);

} // namespace qx
