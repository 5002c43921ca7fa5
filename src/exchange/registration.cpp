// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/registration.h"
#include "exchange/import_configuration.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::exchange {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Where the warehouse program keeps the firm's data (its own
        // database 0 or a peer database 1, and the firm there) and how its
        // trade documents are booked.
        qx::schema::StepRegistry::instance().add({1800, QStringLiteral("Połączenie i konfiguracja importu z QX-Verta"),
                                                  SkryptKonfiguracjiImportu(), {}, {}, {}});
    });
}

} // namespace qx::exchange
