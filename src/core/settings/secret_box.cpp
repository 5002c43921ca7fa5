// SPDX-License-Identifier: GPL-3.0-or-later
// libsodium's secretbox (XSalsa20-Poly1305) with a random nonce per value.
// Values of the first form (a keystream of HMAC-SHA256 in counter mode,
// encrypt-then-MAC) are still read, to be rewritten in the current one.
#include "secret_box.h"
#include "core/errors/exception.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QStandardPaths>
#include <sodium.h>

namespace qx::detail {

namespace {

constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
const QString kPrefix = QStringLiteral("QXP2:");

// The first form, read only.
namespace v1 {
constexpr qsizetype kKeySize = 32;
constexpr qsizetype kNonceSize = 16;
constexpr qsizetype kTagSize = 16;
const QString kPrefix = QStringLiteral("QXP1:");
} // namespace v1

void requireSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(QStringLiteral("Nie można uruchomić biblioteki szyfrującej."));
}

QString& keyFileOverride()
{
    static QString path;
    return path;
}

QString keyFilePath()
{
    if (!keyFileOverride().isEmpty())
        return keyFileOverride();
    // An office points every workstation at one key file.
    const QString zUstawien = QSettings().value(QStringLiteral("Ustawienia/PlikKlucza")).toString().trimmed();
    if (!zUstawien.isEmpty())
        return zUstawien;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
         + QStringLiteral("/klucz-ustawien");
}

QByteArray randomBytes(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(n));
    return bytes;
}

// The contents of the installation's key file; made when create is true and
// there is none.
std::optional<QByteArray> fileKey(bool create)
{
    const QString path = keyFilePath();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (!k.isEmpty())
            return k;
    }
    if (!create)
        return std::nullopt;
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

// The secretbox key: the file's key itself when it has the size, otherwise
// its hash, so that a key file of any length keeps giving the same key.
QByteArray boxKey(const QByteArray& k)
{
    if (k.size() == kKeySize)
        return k;
    QByteArray hashed(kKeySize, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(hashed.data()), kKeySize,
                       reinterpret_cast<const unsigned char*>(k.constData()),
                       static_cast<unsigned long long>(k.size()), nullptr, 0);
    return hashed;
}

std::optional<QByteArray> decodeBase64(const QString& text)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded;
}

namespace v1 {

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

std::optional<QString> open(const QString& stored)
{
    const auto decoded = decodeBase64(stored.mid(kPrefix.size()));
    const auto k = fileKey(false);
    if (!decoded || !k || k->size() != kKeySize || decoded->size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArray body = decoded->left(decoded->size() - kTagSize);
    const QByteArray expected = tag(*k, body);
    const QByteArray given = decoded->right(kTagSize);
    if (sodium_memcmp(expected.constData(), given.constData(), kTagSize) != 0)
        return std::nullopt;
    return QString::fromUtf8(crypt(*k, body.left(kNonceSize), body.mid(kNonceSize)));
}

} // namespace v1

} // namespace

QString ChronTekst(const QString& plain)
{
    requireSodium();
    const QByteArray k = boxKey(*fileKey(true));
    const QByteArray message = plain.toUtf8();
    QByteArray box = randomBytes(crypto_secretbox_NONCEBYTES);
    box.resize(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
    auto* bytes = reinterpret_cast<unsigned char*>(box.data());
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), bytes,
                          reinterpret_cast<const unsigned char*>(k.constData()));
    return kPrefix + QString::fromLatin1(box.toBase64());
}

bool JestChroniony(const QString& stored)
{
    return stored.startsWith(kPrefix) || stored.startsWith(v1::kPrefix);
}

bool WPierwszejPostaci(const QString& stored)
{
    return stored.startsWith(v1::kPrefix);
}

std::optional<QString> OdkryjTekst(const QString& stored)
{
    if (WPierwszejPostaci(stored))
        return v1::open(stored);
    if (!stored.startsWith(kPrefix))
        return std::nullopt;
    requireSodium();
    const auto box = decodeBase64(stored.mid(kPrefix.size()));
    const auto k = fileKey(false);
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!box || !k || box->size() < overhead)
        return std::nullopt;
    const QByteArray key = boxKey(*k);
    QByteArray message(box->size() - overhead, Qt::Uninitialized);
    const auto* bytes = reinterpret_cast<const unsigned char*>(box->constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   bytes + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box->size() - crypto_secretbox_NONCEBYTES),
                                   bytes, reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

void UstawPlikKlucza(const QString& path)
{
    keyFileOverride() = path;
}

} // namespace qx::detail
