// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange_ui/registration.h"
#include "exchange/verta_connection.h"
#include "firms/configuration.h"

namespace qx::exchange_ui {

void registerVertaConnectionForm(ObjectTypeRegistry& registry);
void registerImportConfigurationForm(ObjectTypeRegistry& registry);
void registerTradeDocumentsWindow(ObjectTypeRegistry& registry);
void registerPayrollExchangeMenu(ObjectTypeRegistry& registry);
void registerPayrollExchangeWindows(ObjectTypeRegistry& registry);

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerVertaConnectionForm(registry);
    registerImportConfigurationForm(registry);
    registerTradeDocumentsWindow(registry);
    registerPayrollExchangeMenu(registry);
    registerPayrollExchangeWindows(registry);
    firms::UslugiKonfiguracji.PolaczenieFirmVerta = [] { return exchange::Verta().PolaczenieVerta; };
}

} // namespace qx::exchange_ui
