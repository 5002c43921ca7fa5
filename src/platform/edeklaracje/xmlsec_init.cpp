// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edeklaracje/xmlsec_init.h"

#include <libxml/parser.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmlsec.h>

#include <mutex>
#include <stdexcept>

namespace qx::edeklaracje {

void initXmlSec()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw std::runtime_error("Nie można uruchomić biblioteki podpisu elektronicznego.");
    });
}

} // namespace qx::edeklaracje
