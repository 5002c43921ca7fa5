// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Protection of a secret kept in the settings store (the archive password):
// encrypted and authenticated with a key that never enters the database.
// The key is 32 random bytes in the file "klucz-ustawien" of the program's
// configuration folder, readable by its owner only, made on first use; the
// workstations of one installation share it by copying that file.
namespace qx::detail {

// The stored form: "QXP1:" and Base64 of nonce, ciphertext and tag; a text
// of up to 112 UTF-8 bytes fits the 200 characters of Wartosc.
// Throws qx::Exception when the key file cannot be made.
QString ChronTekst(const QString& plain);

// Whether the text has the stored form (otherwise it is an old value in the
// clear, taken as it is and protected on the next save).
bool JestChroniony(const QString& stored);

// The plain text of a stored form; nullopt when it was made with another key
// or altered.
std::optional<QString> OdkryjTekst(const QString& stored);

// The key file in use (tests point it elsewhere; empty: the default).
void UstawPlikKlucza(const QString& path);

} // namespace qx::detail
