// SPDX-License-Identifier: GPL-3.0-or-later
// HMAC-SHA256 in counter mode for the keystream, encrypt-then-MAC with a
// separate key: Qt Core offers no cipher, and this needs nothing else.
#include "secret_box.h"
#include "core/errors/exception.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace qx::detail {

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kNonceSize = 16;
constexpr qsizetype kTagSize = 16;
const QString kPrefix = QStringLiteral("QXP1:");

QString& keyFileOverride()
{
    static QString path;
    return path;
}

QString keyFilePath()
{
    if (!keyFileOverride().isEmpty())
        return keyFileOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
         + QStringLiteral("/klucz-ustawien");
}

QByteArray randomBytes(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data()) + n / 4);
    return bytes;
}

// The installation key; made when create is true and there is none.
std::optional<QByteArray> key(bool create)
{
    const QString path = keyFilePath();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (k.size() == kKeySize)
            return k;
        if (!create)
            return std::nullopt;
    } else if (!create) {
        return std::nullopt;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray k = randomBytes(kKeySize);
    // Made with owner-only permissions from the start.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || out.write(k) != k.size() || !out.flush())
        throw Exception(QStringLiteral("Nie można zapisać klucza ustawień ") + path);
    return k;
}

QByteArray hmac(const QByteArray& k, const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, k, QCryptographicHash::Sha256);
}

QByteArray crypt(const QByteArray& k, const QByteArray& nonce, const QByteArray& data)
{
    const QByteArray encKey = hmac(k, QByteArrayLiteral("szyfrowanie"));
    QByteArray out = data;
    QByteArray block;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (i % 32 == 0) {
            const quint32 counter = static_cast<quint32>(i / 32);
            QByteArray input = nonce;
            for (int shift = 24; shift >= 0; shift -= 8)
                input.append(static_cast<char>((counter >> shift) & 0xFF));
            block = hmac(encKey, input);
        }
        out[i] = static_cast<char>(out[i] ^ block[i % 32]);
    }
    return out;
}

QByteArray tag(const QByteArray& k, const QByteArray& nonceAndCipher)
{
    return hmac(hmac(k, QByteArrayLiteral("uwierzytelnianie")), nonceAndCipher).left(kTagSize);
}

} // namespace

QString ChronTekst(const QString& plain)
{
    const QByteArray k = *key(true);
    const QByteArray nonce = randomBytes(kNonceSize);
    const QByteArray body = nonce + crypt(k, nonce, plain.toUtf8());
    return kPrefix + QString::fromLatin1((body + tag(k, body)).toBase64());
}

bool JestChroniony(const QString& stored)
{
    return stored.startsWith(kPrefix);
}

std::optional<QString> OdkryjTekst(const QString& stored)
{
    if (!JestChroniony(stored))
        return std::nullopt;
    const auto result = QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const auto k = key(false);
    if (!result || !k || result.decoded.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArray& decoded = result.decoded;
    const QByteArray body = decoded.left(decoded.size() - kTagSize);
    const QByteArray expected = tag(*k, body);
    const QByteArray given = decoded.right(kTagSize);
    // Compared in full, not stopping at the first difference.
    char diff = 0;
    for (qsizetype i = 0; i < kTagSize; ++i)
        diff |= static_cast<char>(expected[i] ^ given[i]);
    if (diff != 0)
        return std::nullopt;
    return QString::fromUtf8(crypt(*k, body.left(kNonceSize), body.mid(kNonceSize)));
}

void UstawPlikKlucza(const QString& path)
{
    keyFileOverride() = path;
}

} // namespace qx::detail
