// SPDX-License-Identifier: GPL-3.0-or-later
// "Import zapisów z QX-Rulen": the payroll program's exchange list, while
// the exchange with that program is switched on.
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "exchange_ui/registration.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "shell/menu/menu_commands.h"

namespace qx::exchange_ui {

namespace {

constexpr int TypListyRulena = 136;

void ImportzapiswzQXRulen1Click(int obrazek)
{
    if (OpcjeProgramu.KomunikacjaZRuleniem == 0) {
        PokazKomunikat(QStringLiteral("Opcja wymiany danych z programem QX-Rulen jest wyłączona"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    if (!OpenBrowser(TypListyRulena, 0, nullptr, obrazek))
        PokazNiedostepnaFunkcje();
}

} // namespace

void registerPayrollExchangeMenu(ObjectTypeRegistry&)
{
    ZarejestrujFunkcjeMenu(QStringLiteral("ImportzapiswzQXRulen1"), ImportzapiswzQXRulen1Click);
}

} // namespace qx::exchange_ui
