// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

namespace qx {

class TDataM;

// The folder of window snapshots: the system setting "KatalogZrzutow".
QString KatalogZrzutow(TDataM& dm);

// The prefix of a snapshot's name: the current owner's surname in an
// owner's context, the current firm's short name in a firm's; "Program" at
// program level.
QString PrefiksZrzutu();

// folder/prefix_caption_yyyymmddhhnnss.jpg; path separators in the prefix
// and caption become "_" so the file stays in the folder.
QString NazwaPlikuZrzutu(const QString& folder, const QString& prefiks, const QString& tytul,
                         const QDateTime& kiedy);

// "Folder " + folder + " nie istnieje; nie można zapisać obrazu formatki. "
QString KomunikatBrakFolderuZrzutow(const QString& folder);

} // namespace qx
