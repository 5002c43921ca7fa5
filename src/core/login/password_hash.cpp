// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/password_hash.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <array>
#include <atomic>

namespace qx {

namespace {

// The salt the digestor sees: the stored random bytes and the user id.
QByteArray saltFor(const QByteArray& randomSalt, int userId)
{
    return randomSalt + ':' + QByteArray::number(userId);
}

std::atomic<quint64> derivationCount{0};
std::atomic<quint64> derivationIterations{0};

QByteArray derive(const QString& plainPassword, const QByteArray& randomSalt, int userId,
                  int iterations)
{
    derivationCount.fetch_add(1, std::memory_order_relaxed);
    derivationIterations.fetch_add(static_cast<quint64>(iterations), std::memory_order_relaxed);
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plainPassword.toUtf8(),
                                              saltFor(randomSalt, userId), iterations,
                                              PasswordHashBytes);
}

QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), n / 4);
    return bytes;
}

// What a stored value that cannot be checked is derived against instead: a
// random hash no password gives, so that such a value costs the same one
// derivation as a real check and still matches nothing.
struct Decoy {
    QByteArray salt = randomBytes(PasswordSaltBytes);
    QByteArray hash = randomBytes(PasswordHashBytes);
};

const Decoy& decoy()
{
    static const Decoy d;
    return d;
}

} // namespace

bool StoredPassword::isComplete() const
{
    return !hash.isEmpty() && !salt.isEmpty() && iterations > 0;
}

StoredPassword EncodePWD(const QString& plainPassword, int userId, int iterations)
{
    const QByteArray salt = randomBytes(PasswordSaltBytes);
    StoredPassword stored;
    stored.salt = salt.toBase64();
    stored.iterations = iterations;
    stored.hash = derive(plainPassword, salt, userId, iterations).toBase64();
    return stored;
}

bool IsCorrectPWD(const QString& plainPassword, const StoredPassword& stored, int userId)
{
    const auto salt = QByteArray::fromBase64Encoding(stored.salt, QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(stored.hash, QByteArray::AbortOnBase64DecodingErrors);
    const bool usable = stored.isComplete() && salt && expected && !salt.decoded.isEmpty()
                     && expected.decoded.size() == PasswordHashBytes;
    if (!usable) {
        (void)ConstantTimeEquals(derive(plainPassword, decoy().salt, 0, PasswordIterations), decoy().hash);
        return false;
    }
    return ConstantTimeEquals(derive(plainPassword, salt.decoded, userId, stored.iterations),
                              expected.decoded);
}

PasswordDerivationTally PasswordDerivations()
{
    return {derivationCount.load(std::memory_order_relaxed),
            derivationIterations.load(std::memory_order_relaxed)};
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
