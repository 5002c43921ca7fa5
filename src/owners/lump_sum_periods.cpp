// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/lump_sum_periods.h"
#include "core/common/calendar.h"
#include <array>

namespace qx::owners {

namespace {

// Three rows of twelve: months, quarters, half-years.
const std::array<const char*, 36>& NazwyOkresow()
{
    static const std::array<const char*, 36> nazwy = {
        "Styczeń", "Luty", "Marzec", "Kwiecień ", "Maj", "Czerwiec", "Lipiec", "Sierpień", "Wrzesień",
        "Październik", "Listopad", "Grudzień",
        "Pierwszy kwartał", "Drugi kwartał", "Trzeci kwartał", "Czwarty kwartał", "", "", "", "", "", "", "", "",
        "Pierwsze półrocze", "Drugie półrocze", "", "", "", "", "", "", "", "", "", ""};
    return nazwy;
}

int dlugosc(QChar rodzaj)
{
    switch (rodzaj.unicode()) {
    case 'K': return 3;
    case 'P': return 6;
    case 'R': return 12;
    default: return 1;
    }
}

} // namespace

int NumerOkresu(QChar rodzaj, int miesiac)
{
    if (rodzaj == u'R')
        return 0;
    return (miesiac - 1) / dlugosc(rodzaj) + 1;
}

int OstatniMiesiacOkresu(QChar rodzaj, int miesiac)
{
    const int n = dlugosc(rodzaj);
    return ((miesiac - 1) / n + 1) * n;
}

QString NazwaOkresu(QChar rodzaj, int indeks)
{
    int pierwsza = 0;
    switch (rodzaj.unicode()) {
    case 'M': pierwsza = 0; break;
    case 'K': pierwsza = 12; break;
    case 'P': pierwsza = 24; break;
    case 'R': return QStringLiteral("Rok");
    default: return {};
    }
    if (indeks < 0 || indeks > 11)
        return {};
    return QString::fromUtf8(NazwyOkresow()[static_cast<size_t>(pierwsza + indeks)]);
}

TGraniceOkresu GraniceOkresu(QChar rodzaj, int rok, int miesiac)
{
    const int n = dlugosc(rodzaj);
    const int pierwszy = (miesiac - 1) / n * n + 1;
    return {QDate(rok, pierwszy, 1), OstatniDzienMiesiaca(rok, pierwszy + n - 1)};
}

TGraniceOkresu OkresZNumeru(QChar rodzaj, int rok, int numer)
{
    const int n = dlugosc(rodzaj);
    const int pierwszy = rodzaj == u'R' ? 1 : n * numer - (n - 1);
    return GraniceOkresu(rodzaj, rok, pierwszy);
}

} // namespace qx::owners
