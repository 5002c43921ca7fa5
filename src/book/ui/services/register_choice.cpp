// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/services/register_choice.h"
#include "book/services/entry_services.h"
#include "reports/wybierz_wydruk.h"

namespace qx::book_ui {

int WybierzRejestrVAT(QWidget* owner, qx::db::Connection& c, int idFirmy, int rodzajEwidencji,
                      const QString& wariantyVAT7, int rodzajDokumentu, int kolumna, int marza, bool pytaj)
{
    return qx::book::WybierzRejestrVAT(
        c, idFirmy, rodzajEwidencji, wariantyVAT7, rodzajDokumentu, kolumna, marza, pytaj,
        [owner](const QList<qx::book::RejestrVAT>& rejestry) {
            TFWybierzWydruk wybor(owner);
            wybor.TrybDanych = true;
            wybor.PokazObraz(false);
            wybor.PokazNazwy(false);
            wybor.setWindowTitle(QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
            for (const qx::book::RejestrVAT& r : rejestry)
                wybor.DodajWydruk(r.Nazwa, r.Id);
            return wybor.exec() == QDialog::Accepted ? wybor.Tag.toInt() : 0;
        });
}

} // namespace qx::book_ui
