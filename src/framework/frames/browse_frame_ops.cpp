// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/frames/browse_frame_ops.h"
#include "core/data/data_module.h"
#include "framework/browser/record_operations.h"
#include <stdexcept>

namespace qx {

namespace {

// Runs add, edit and delete on a list through the record operations. Each method first gets the
// data module, which throws std::logic_error when DataM is null, so Zmieniono keeps its earlier
// value then.
TDataM& modulDanych()
{
    if (!DataM)
        throw std::logic_error("OperacjeRamkiListy: no data module");
    return *DataM;
}

} // namespace

void OperacjeRamkiListy::Dodaj(ListaRekordow* lista)
{
    const QString id = AddRecord(modulDanych(), TypObiektu, lista, Komenda, false, false);
    // An empty id from AddRecord counts as nothing added.
    Zmieniono = !id.isEmpty();
}

void OperacjeRamkiListy::Popraw(ListaRekordow* lista)
{
    Zmieniono = EditRecord(modulDanych(), TypObiektu, lista, Komenda, false, QString(), false);
}

void OperacjeRamkiListy::Usun(ListaRekordow* lista)
{
    Zmieniono = DeleteRecord(modulDanych(), TypObiektu, lista, Komenda);
}

} // namespace qx
