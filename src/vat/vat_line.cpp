// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/vat_line.h"

namespace qx::vat {
namespace {

const Currency kGrosz = Currency::fromGrosze(1);

Currency R(Currency x)
{
    return Zaokraglij(x, kGrosz);
}

} // namespace

std::optional<int> ProcentZOpisu(const QString& opis)
{
    bool ok = false;
    const int p = opis.trimmed().left(2).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return p;
}

Currency BruttoZNetto(Currency netto, int procent)
{
    return Currency::mulDiv(netto, Currency::fromWhole(100 + procent), Currency::fromWhole(100), kGrosz);
}

Currency NettoZBrutto(Currency brutto, int procent)
{
    return Currency::mulDiv(brutto, Currency::fromWhole(100), Currency::fromWhole(100 + procent), kGrosz);
}

bool CzyKwotyZgodne(Currency netto, Currency vat, Currency brutto, int procent, bool odBrutto)
{
    Currency n, g;
    if (odBrutto) {
        g = R(brutto);
        n = NettoZBrutto(g, procent);
    } else {
        n = R(netto);
        g = BruttoZNetto(n, procent);
    }
    const Currency v = R(g - n);
    return n == R(netto) && v == R(vat) && g == R(brutto);
}

} // namespace qx::vat
