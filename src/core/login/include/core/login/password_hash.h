// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Passwords are kept only as salted PBKDF2-HMAC-SHA256 hashes: the hash, its
// salt and its iteration count go into RV_UZYTKOWNIK.HASLO_HASH, HASLO_SOL and
// HASLO_ITERACJE (base64 texts and a number). The user's identifier is part
// of the derivation, so a hash copied onto another user's row does not work
// there. None of these values is ever shown, logged or written elsewhere.
namespace qx {

inline constexpr int PasswordIterations = 100000;
inline constexpr int PasswordSaltBytes = 16;
inline constexpr int PasswordHashBytes = 32;

struct StoredPassword {
    QByteArray hash;       // base64
    QByteArray salt;       // base64
    int iterations = 0;

    // A row without a complete hash (never set, damaged) matches no password.
    bool isComplete() const;
};

// A fresh random salt from the system generator for every call.
StoredPassword EncodePWD(const QString& plainPassword, int userId,
                         int iterations = PasswordIterations);

// True only for the password that EncodePWD encoded for the same user; the
// hashes are compared in constant time. Every call costs exactly one key
// derivation: a stored value that is incomplete or malformed (or none, for an
// unknown user) is derived against a decoy with PasswordIterations and
// matches no password.
bool IsCorrectPWD(const QString& plainPassword, const StoredPassword& stored, int userId);

// The key derivations run so far in this process and their iterations in
// all: how the tests see what a check cost, without timing it.
struct PasswordDerivationTally {
    quint64 count = 0;
    quint64 iterations = 0;
};
PasswordDerivationTally PasswordDerivations();

// Equal length and equal bytes, in a time that depends only on the length.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace qx
