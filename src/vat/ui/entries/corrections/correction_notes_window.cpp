// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/correction_notes_window.h"
#include "framework/forms/form_services.h"
#include "framework/parameter_list.h"

namespace qx::vat_ui {

void DodajParametryNotKorygujacych(const vat::ParametryNotKorygujacych& p)
{
    TListaParametrow::Dodaj(QStringLiteral("IDDokumentu"), p.IdDokumentu);
    TListaParametrow::Dodaj(QStringLiteral("AdresKontrahenta"), p.AdresKontrahenta);
    TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), p.NIPKontrahenta);
    TListaParametrow::Dodaj(QStringLiteral("Kontrahent"), p.Kontrahent);
    TListaParametrow::Dodaj(QStringLiteral("NumerFaktury"), p.NumerFaktury);
    TListaParametrow::Dodaj(QStringLiteral("DataFaktury"), p.DataFaktury);
    if (p.Kierunek != 0)
        KierunekBiezacegoZapisu = p.Kierunek;
}

void PokazListeNotKorygujacych(QWidget* wlasciciel)
{
    UslugiFormatek.ListaNotKorygujacych.wywolaj(wlasciciel);
}

} // namespace qx::vat_ui
