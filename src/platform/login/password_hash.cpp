// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/login/password_hash.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <array>

namespace qx {

namespace {

// The salt the digestor sees: the stored random bytes and the user id.
QByteArray saltFor(const QByteArray& randomSalt, int userId)
{
    return randomSalt + ':' + QByteArray::number(userId);
}

QByteArray derive(const QString& plainPassword, const QByteArray& randomSalt, int userId,
                  int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plainPassword.toUtf8(),
                                              saltFor(randomSalt, userId), iterations,
                                              PasswordHashBytes);
}

} // namespace

bool StoredPassword::isComplete() const
{
    return !hash.isEmpty() && !salt.isEmpty() && iterations > 0;
}

StoredPassword EncodePWD(const QString& plainPassword, int userId, int iterations)
{
    std::array<quint32, PasswordSaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), PasswordSaltBytes);

    StoredPassword stored;
    stored.salt = salt.toBase64();
    stored.iterations = iterations;
    stored.hash = derive(plainPassword, salt, userId, iterations).toBase64();
    return stored;
}

bool IsCorrectPWD(const QString& plainPassword, const StoredPassword& stored, int userId)
{
    if (!stored.isComplete())
        return false;
    const auto salt = QByteArray::fromBase64Encoding(stored.salt, QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(stored.hash, QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != PasswordHashBytes)
        return false;
    return ConstantTimeEquals(derive(plainPassword, salt.decoded, userId, stored.iterations),
                              expected.decoded);
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace qx
