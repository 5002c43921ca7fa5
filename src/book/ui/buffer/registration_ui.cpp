// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/buffer/buffer_frame.h"
#include "parts.h"
#include "vat_ui/list/register_list_window.h"

namespace qx::book_ui {

void registerBufferTypes(ObjectTypeRegistry&)
{
    // The VAT register lists count their buffered entries with the book's
    // frame.
    vat_ui::UstawFabrykeRamkiBuforaRejestru([](TFBrowser* wlasciciel) {
        auto* ramka = new TFIleWBuforzeFr(wlasciciel);
        ramka->hide();
        vat_ui::TRamkaBuforaRejestru r;
        r.Ramka = ramka;
        r.Odswiez = [ramka](const QString& kolumna, const QVariantMap& wartosci, int rejestr, const QDate& od,
                            const QDate& doDnia) { ramka->Odswiez(kolumna, rejestr, od, doDnia, wartosci); };
        r.PrzyciskBufora = [ramka] { ramka->sbBuforClick(); };
        return r;
    });
}

} // namespace qx::book_ui
