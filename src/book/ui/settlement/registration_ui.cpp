// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/settlement/settlement_windows.h"
#include "parts.h"
#include "vat_ui/list/operations_ui.h"

namespace qx::book_ui {

void registerSettlementTypes(ObjectTypeRegistry& registry)
{
    registerSettlementWindows(registry);
    // The VAT register lists settle and show settling documents with these.
    vat_ui::TUslugiRozliczenRejestru& u = vat_ui::UslugiRozliczenRejestru();
    u.RozliczZaznaczoneDokumenty = [](TCommand* polecenie, TQXDBGrid* siatka) {
        return RozliczZaznaczoneDokumenty(polecenie, siatka);
    };
    u.PokazDokumentyRozliczajace = [](TQXDBGrid* siatka) { PokazDokumentyRozliczajace(siatka); };
}

} // namespace qx::book_ui
