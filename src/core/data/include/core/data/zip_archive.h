// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// The data module's ZIP service (libzip): what a ZIP archive says of itself
// and its extraction. Archiving writes its own archives; this reads them.
// Every failure throws qx::Exception with a Polish message naming the file.
namespace qx {

// The archive's comment; the password (empty: none) opens its entries.
QString PobierzKomentarzArchiwumZip(const QString& plik, const QByteArray& haslo = {});

// Extracts every entry under the base folder with its stored path, over
// what is there. The names are checked first: an absolute one or one with
// ".." is refused and nothing is written.
void RozpakujArchiwumZip(const QString& plik, const QString& folderBazowy, const QByteArray& haslo = {});

} // namespace qx
