// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <zip.h>

namespace qx::archive {

// Called once the whole file has been read, with the file's SHA-256 (hex;
// the prefix not included).
using PoOdczytaniuPliku = std::function<void(const QByteArray& sha256)>;

// A libzip source of the prefix followed by the file, already deflated at
// the level (1-9) by several threads; libzip stores it without deflating it
// again, and encrypts it when the entry has a password. At level 0 the
// bytes go as they are: the entry must be set to ZIP_CM_STORE.
zip_source_t* ZrodloDeflateRownolegle(zip_t* z, const QByteArray& prefiks, const QString& plik, int poziom,
                                      PoOdczytaniuPliku poOdczytaniu = {});

// A libzip source whose bytes are made when libzip opens it: an entry
// written after the ones whose reading gives its contents.
zip_source_t* ZrodloOdroczone(zip_t* z, std::function<QByteArray()> tresc);

} // namespace qx::archive
