// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace qx::archive {

// SHA-256 by OpenSSL, which uses the processor's SHA instructions: several
// times Qt's own, and the archiver hashes every byte of a database twice.
class TSkrotSha256 {
public:
    TSkrotSha256();
    ~TSkrotSha256();
    TSkrotSha256(const TSkrotSha256&) = delete;
    TSkrotSha256& operator=(const TSkrotSha256&) = delete;
    void dodaj(QByteArrayView dane);
    // The digest as hex; the hash starts again.
    QByteArray wynikHex();

private:
    EVP_MD_CTX* ctx_;
};

} // namespace qx::archive
