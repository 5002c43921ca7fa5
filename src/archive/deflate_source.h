// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <zip.h>

namespace qx::archive {

// A libzip source of the prefix followed by the file, already deflated at
// the level (1-9) by several threads; libzip stores it without deflating it
// again, and encrypts it when the entry has a password.
zip_source_t* ZrodloDeflateRownolegle(zip_t* z, const QByteArray& prefiks, const QString& plik, int poziom);

} // namespace qx::archive
