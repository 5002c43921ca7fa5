// SPDX-License-Identifier: GPL-3.0-or-later
#include "sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace qx::archive {

TSkrotSha256::TSkrotSha256() : ctx_(EVP_MD_CTX_new())
{
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256");
}

TSkrotSha256::~TSkrotSha256()
{
    EVP_MD_CTX_free(ctx_);
}

void TSkrotSha256::dodaj(QByteArrayView dane)
{
    if (!dane.isEmpty() && EVP_DigestUpdate(ctx_, dane.data(), size_t(dane.size())) != 1)
        throw std::runtime_error("SHA-256");
}

QByteArray TSkrotSha256::wynikHex()
{
    unsigned char skrot[EVP_MAX_MD_SIZE];
    unsigned int dlugosc = 0;
    if (EVP_DigestFinal_ex(ctx_, skrot, &dlugosc) != 1 || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256");
    return QByteArray(reinterpret_cast<const char*>(skrot), int(dlugosc)).toHex();
}

} // namespace qx::archive
