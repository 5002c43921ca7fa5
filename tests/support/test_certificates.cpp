// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_certificates.h"

#include <QFile>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace qx::test {

namespace {

EVP_PKEY* newKey() { return EVP_RSA_gen(2048); }

void nameIt(X509_NAME* n, const char* cn)
{
    X509_NAME_add_entry_by_txt(n, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
}

// The value uses OpenSSL's configuration syntax, such as "critical,CA:TRUE". Call this before
// X509_sign, because the signature covers the extensions. X509_add_ext stores a copy, so the local
// one is freed here.
void extend(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer yields a self-signed root with CA extensions; otherwise the certificate is signed
// by issuerKey and carries no extensions. Days count from now and may be negative: -1 becomes
// -86400 seconds, i.e. yesterday. The caller frees the result.
X509* issue(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, long serial, long fromDays,
            long toDays)
{
    X509* c = X509_new();
    // The field is zero-based, so 2 means X.509 v3, the version that permits extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    X509_gmtime_adj(X509_getm_notBefore(c), fromDays * 86400);
    X509_gmtime_adj(X509_getm_notAfter(c), toDays * 86400);
    X509_set_pubkey(c, key);
    nameIt(X509_get_subject_name(c), cn);
    // The subject must already be filled in, since a root copies its own name as issuer.
    X509_set_issuer_name(c, X509_get_subject_name(issuer ? issuer : c));
    if (!issuer) {
        extend(c, c, NID_basic_constraints, "critical,CA:TRUE");
        extend(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256());
    return c;
}

QByteArray pem(X509* c)
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, c);
    char* d = nullptr;
    const long n = BIO_get_mem_data(b, &d);
    // The data pointer belongs to the BIO, so the bytes are copied before it is freed.
    QByteArray out(d, int(n));
    BIO_free(b);
    return out;
}

QByteArray pem(EVP_PKEY* k)
{
    BIO* b = BIO_new(BIO_s_mem());
    // With no cipher given, the key is written unencrypted.
    PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
    char* d = nullptr;
    const long n = BIO_get_mem_data(b, &d);
    QByteArray out(d, int(n));
    BIO_free(b);
    return out;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("test certificate file");
}

} // namespace

struct TestPki::Impl {
    EVP_PKEY* caKey = nullptr;
    X509* ca = nullptr;
    // Starts at 2 because the root itself takes serial 1.
    long serial = 2;
};

TestPki::TestPki() : impl_(new Impl)
{
    impl_->caKey = newKey();
    impl_->ca = issue(impl_->caKey, "QX Test CA", nullptr, nullptr, 1, -1, 3650);
    write(caFile(), pem(impl_->ca));
    EVP_PKEY* key = newKey();
    X509* server = X509_new();
    X509_set_version(server, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(server), impl_->serial++);
    X509_gmtime_adj(X509_getm_notBefore(server), -86400);
    X509_gmtime_adj(X509_getm_notAfter(server), 86400 * 30);
    X509_set_pubkey(server, key);
    nameIt(X509_get_subject_name(server), "127.0.0.1");
    X509_set_issuer_name(server, X509_get_subject_name(impl_->ca));
    // Clients match an IP address against this entry, not the common name. It has to precede
    // signing, which is why the server certificate is assembled here and not through issue().
    extend(server, impl_->ca, NID_subject_alt_name, "IP:127.0.0.1");
    X509_sign(server, impl_->caKey, EVP_sha256());
    serverCert_ = pem(server);
    serverKey_ = pem(key);
    X509_free(server);
    EVP_PKEY_free(key);
}

TestPki::~TestPki()
{
    X509_free(impl_->ca);
    EVP_PKEY_free(impl_->caKey);
    delete impl_;
}

QByteArray TestPki::caPem() const { return pem(impl_->ca); }

// The name serves as common name, friendly name and file stem, so repeating it overwrites the
// earlier file. A range such as -10 to -1 gives an already expired certificate.
QString TestPki::signerP12(const QString& name, const QByteArray& password, int fromDays, int toDays)
{
    EVP_PKEY* key = newKey();
    const QByteArray cn = name.toUtf8();
    X509* cert = issue(key, cn.constData(), impl_->ca, impl_->caKey, impl_->serial++, fromDays, toDays);
    PKCS12* p12 = PKCS12_create(password.constData(), cn.constData(), key, cert, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    // A null der makes OpenSSL allocate the buffer, hence OPENSSL_free below.
    const int n = i2d_PKCS12(p12, &der);
    const QString path = dir_.filePath(name + QStringLiteral(".p12"));
    write(path, QByteArray(reinterpret_cast<const char*>(der), n));
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(key);
    return path;
}

} // namespace qx::test
