// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::exchange {
// Schema steps of the exchange with the sibling programs; called once by
// the program's registration.
void registerServices();
} // namespace qx::exchange
