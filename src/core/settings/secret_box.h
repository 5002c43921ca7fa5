// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Protection of a secret kept in the settings store (the archive password):
// encrypted and authenticated (libsodium's secretbox) with a key that never
// enters the database. The key is 32 random bytes in the file
// "klucz-ustawien" of the program's configuration folder, readable by its
// owner only, made on first use; the workstations of one installation share
// it by copying that file or by the installation setting
// "Ustawienia/PlikKlucza" naming one key file for all of them (a key file of
// another length is hashed to the key).
namespace qx::detail {

// The stored form: "QXP2:" and Base64 of the nonce, the tag and the
// ciphertext; a text of up to 104 UTF-8 bytes fits the 200 characters of
// Wartosc.
// Throws qx::Exception when the key file cannot be made.
QString ChronTekst(const QString& plain);

// Whether the text has a stored form, the current or the first one
// (otherwise it is an old value in the clear, taken as it is and protected
// on the next save).
bool JestChroniony(const QString& stored);

// Whether the text has the first stored form ("QXP1:"), still read but to be
// written again in the current one.
bool WPierwszejPostaci(const QString& stored);

// The plain text of a stored form (either); nullopt when it was made with
// another key or altered.
std::optional<QString> OdkryjTekst(const QString& stored);

// The key file in use (tests point it elsewhere; empty: the default).
void UstawPlikKlucza(const QString& path);

} // namespace qx::detail
