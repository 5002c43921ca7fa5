// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qx::test {

// A test CA with a server certificate for 127.0.0.1 and signers' PKCS#12
// files, made with OpenSSL in a private folder that goes with the object.
class TestPki {
public:
    TestPki();
    ~TestPki();
    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;

    QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
    QByteArray caPem() const;
    QByteArray serverCertPem() const { return serverCert_; }
    QByteArray serverKeyPem() const { return serverKey_; }

    // A signer's key and certificate valid from now + fromDays to now +
    // toDays, issued by the CA, as a PKCS#12 file.
    QString signerP12(const QString& name, const QByteArray& password, int fromDays = -1, int toDays = 365);

private:
    struct Impl;
    Impl* impl_;
    QTemporaryDir dir_;
    QByteArray serverCert_;
    QByteArray serverKey_;
};

} // namespace qx::test
