// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_ops/operations_frame.h"
#include "parts.h"
#include "vat_ui/list/register_list_window.h"

namespace qx::book_ui {

void registerArt24dOperationsTypes(ObjectTypeRegistry&)
{
    // The VAT register lists show an entry's write-offs with the book's frame.
    vat_ui::UstawFabrykeRamkiWyksiegowanRejestru([](TFBrowser* wlasciciel) {
        auto* ramka = new TFrWyksiegowania(wlasciciel, UkladWyksiegowan::A);
        ramka->setObjectName(QStringLiteral("FrWyksiegowania"));
        ramka->Przegladarka = wlasciciel;
        ramka->hide();
        vat_ui::TRamkaWyksiegowanRejestru r;
        r.Ramka = ramka;
        r.Pokaz = [ramka](qint64 id) { ramka->PokazOperacje(QString::number(id), false, true, false); };
        return r;
    });
}

} // namespace qx::book_ui
