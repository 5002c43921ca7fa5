// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/settings/rate_conditions.h"
#include "framework/filters/filter_node.h"
#include "vat/rates.h"
#include "vat/settings/rate_change.h"

namespace qx::vat {

// Offers the selectable VAT rates as values of a list filter and turns a chosen one into an SQL
// condition. A value travels as the rate's id; WarunekSQL looks it up again in StawkiVAT and
// compares the stored rate with StawkaZdarzenia of its label.
TFCStawkiVAT::TFCStawkiVAT(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("Stawki VAT");
    IdKomponentu = 125;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCStawkiVAT::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    const TStawkaVAT* s = StawkiVAT.ZnajdzPoId(wartosc);
    // An unknown id or a rate not open to selection must match no row, not every row.
    wynik.Where = s && s->DoWyboru ? QStringLiteral("stawka_Vat = ") + wynik.Wartosc(StawkaZdarzenia(s->Opis))
                                   : QStringLiteral("1 = 0");
    TFilterNode* rodzic = wezel ? wezel->Parent() : nullptr;
    return rodzic ? rodzic->Parent() : nullptr;
}

void TFCStawkiVAT::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const auto& s : StawkiVAT.Stawki())
        if (s->DoWyboru)
            DodajWezel(grupa, s->Opis, s->Id, 0);
}

void TFCStawkiVAT::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const auto& s : StawkiVAT.Stawki())
        if (s->DoWyboru)
            dialog.DodajWartosc(linia, s->Opis, s->Id);
}

} // namespace qx::vat
