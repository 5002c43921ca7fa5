// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/records.h"

namespace qx::assets {

bool DataUstawiona(const QDate& d)
{
    return d.isValid() && d >= QDate(1901, 1, 1);
}

QString NazwaRodzajuOperacji(int rodzaj, const QDate& dataPrzyjecia)
{
    switch (rodzaj) {
    case OperacjaPrzyjecie:
        return QStringLiteral("przyjęcie do użytkowania");
    case OperacjaModernizacja:
        return QStringLiteral("rozbudowa/modernizacja");
    case OperacjaRata:
        return QStringLiteral("rata amortyzacji");
    case OperacjaRataPlanowana:
    case OperacjaRataPlanowanaSzara:
        return QStringLiteral("planowana rata amortyzacji");
    case OperacjaZmniejszenie:
        return QStringLiteral("zmniejszenie wartości");
    case OperacjaZawieszenie:
        return QStringLiteral("zawieszenie amortyzacji");
    case OperacjaWznowienie:
        return QStringLiteral("wznowienie amortyzacji");
    case OperacjaUmorzenieZPrzeniesienia:
        return QStringLiteral("umorzenie z przeniesienia");
    case OperacjaOdpisPreferencyjny:
        if (dataPrzyjecia < QDate(2007, 1, 1))
            return QStringLiteral("odpis preferencyjny");
        if (dataPrzyjecia.year() == 2009 || dataPrzyjecia.year() == 2010)
            return QStringLiteral("odpis 100 000 €");
        return QStringLiteral("odpis 50 000 €");
    case WydatekNaModernizacje:
        return QStringLiteral("wydatek na modernizację");
    default:
        return {};
    }
}

QString NazwaRodzajuOperacji(int rodzaj)
{
    return NazwaRodzajuOperacji(rodzaj, WartosciST().DataPrzyjeciaST);
}

TWartosciST& WartosciST()
{
    static TWartosciST w;
    return w;
}

} // namespace qx::assets
