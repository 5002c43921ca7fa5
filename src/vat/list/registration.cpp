// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/book_conditions.h"
#include "parts.h"
#include "vat/list/list_schema.h"
#include "vat/rates.h"

namespace qx::vat {

void registerList()
{
    registerListSchemaSteps();
    // "Licz VAT" checks every rate of the list that carries a VAT amount, at
    // the percent the list gives it when the condition is built.
    UstawZrodloStawekVAT([] {
        QList<TParaStawkiVAT> pary;
        for (const auto& s : StawkiVAT.Stawki())
            if (s->MaKwoteVAT)
                pary.push_back({s->KolumnaNetto().toUpper(), s->KolumnaVat().toUpper(), s->Wartosc});
        return pary;
    });
}

} // namespace qx::vat
