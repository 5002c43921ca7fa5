// SPDX-License-Identifier: GPL-3.0-or-later
#include "../parts.h"
#include "book/services/entry_services.h"
#include "vat/entries/positions.h"

namespace qx::book {

void registerEntryFormPositions()
{
    // The register entry form picks a position's register with the book's
    // choice of registers.
    vat::UslugiKsiegiPozycji().WybierzRejestrVAT =
        [](qx::db::Connection& c, int idFirmy, int rodzajEwidencji, const QString& warianty, int rodzajDokumentu,
           int kolumna, int marza, bool pytaj, const vat::WyborRejestruPozycji& wybierz) {
            const WyborRejestruVAT zapytaj = [&wybierz](const QList<RejestrVAT>& kandydaci) {
                if (!wybierz)
                    return 0;
                QList<vat::TRejestrDoWyboru> lista;
                for (const RejestrVAT& r : kandydaci)
                    lista.append({r.Id, r.Nazwa});
                return wybierz(lista);
            };
            return WybierzRejestrVAT(c, idFirmy, rodzajEwidencji, warianty, rodzajDokumentu, kolumna, marza, pytaj,
                                     zapytaj);
        };
}

} // namespace qx::book
