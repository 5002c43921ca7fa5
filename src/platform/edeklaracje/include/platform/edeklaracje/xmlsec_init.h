// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::edeklaracje {

// libxml2 and xmlsec with its OpenSSL backend, set up once per process.
void initXmlSec();

} // namespace qx::edeklaracje
