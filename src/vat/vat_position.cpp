// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_position.h"

namespace qx::vat {

const QStringList& TStrukturaZapisuVAT::KolumnyNetto()
{
    static const QStringList k = {
        QStringLiteral("N23"), QStringLiteral("N22"), QStringLiteral("N12"), QStringLiteral("N8"),
        QStringLiteral("N7"),  QStringLiteral("N5"),  QStringLiteral("N5N"), QStringLiteral("N4"),
        QStringLiteral("N3"),  QStringLiteral("N0"),  QStringLiteral("N0E"), QStringLiteral("NZW"),
        QStringLiteral("NNP"), QStringLiteral("NDK"),
    };
    return k;
}

const QStringList& TStrukturaZapisuVAT::KolumnyVAT()
{
    static const QStringList k = {
        QStringLiteral("V23"), QStringLiteral("V22"), QStringLiteral("V12"), QStringLiteral("V8"), QStringLiteral("V7"),
        QStringLiteral("V5"),  QStringLiteral("V5N"), QStringLiteral("V4"),  QStringLiteral("V3"),
    };
    return k;
}

void TStrukturaZapisuVAT::SumujNetto()
{
    Netto = Currency();
    for (const QString& k : KolumnyNetto())
        Netto += Kwoty.value(k);
}

void TStrukturaZapisuVAT::SumujVAT()
{
    Vat = Currency();
    for (const QString& k : KolumnyVAT())
        Vat += Kwoty.value(k);
}

void PodzielKwotyProcentowo(Currency& netto1, Currency* vat1, Currency& netto2, Currency netto, Currency vat,
                            Currency procent, Currency* vat2, int)
{
    const Currency grosz = Currency::fromGrosze(1);
    const Currency sto = Currency::fromWhole(100);
    const auto podziel = [&](Currency kwota, Currency& pierwsza, Currency& druga) {
        druga = Currency::mulDiv(kwota, procent, sto, grosz);
        pierwsza = Currency::mulDiv(kwota, sto - procent, sto, grosz);
        const Currency reszta = Zaokraglij(kwota - (pierwsza + druga), grosz);
        if (reszta > Currency())
            pierwsza += reszta;
        else
            druga += reszta;
    };
    podziel(netto, netto1, netto2);
    if (vat1 && vat2)
        podziel(vat, *vat1, *vat2);
}

} // namespace qx::vat
