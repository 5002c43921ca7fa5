// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/corrections.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "vat/list/register_entries.h"

namespace qx::vat_ui {

void DodajParametryWyboruPierwotnego(const vat::ParametryWyboruPierwotnego& p)
{
    TListaParametrow::Dodaj(QStringLiteral("NrRejestruVAT"), p.NrRejestruVAT);
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentuKorygujacego"), p.DataDokumentuKorygujacego);
    TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), p.NIPKontrahenta);
    TListaParametrow::Dodaj(QStringLiteral("IDBiezacegoZapisu"), p.IDBiezacegoZapisu);
}

int WybierzPierwotnyZListyRejestru(TCommand* polecenie, const vat::ParametryWyboruPierwotnego& p, int biezacyId)
{
    DodajParametryWyboruPierwotnego(p);
    // A negative id (a typed number not found) preselects nothing.
    return SelectFromBrowser(vat::TypListyRejestru, QString::number(qMax(biezacyId, 0)), polecenie, false, 0, nullptr)
        .toInt();
}

} // namespace qx::vat_ui
