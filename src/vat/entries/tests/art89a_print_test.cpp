// SPDX-License-Identifier: GPL-3.0-or-later
// The print of a bad-debt relief tab: nothing for no row, the title of each
// side, the title block as wide as the columns, the two heading lines left
// aligned, a row's first three columns left and the others right aligned,
// hidden columns left out and the period's markup gone.
#include "vat/entries/art89a_print.h"
#include <gtest/gtest.h>

namespace qx::vat {
namespace {

DaneWydrukuArt89a danePrzykladu(int strona)
{
    DaneWydrukuArt89a d;
    d.Strona = strona;
    d.Okres = {QDate(2013, 4, 1), QDate(2013, 6, 30)};
    d.Firma = QStringLiteral("Alfa sp. z o.o.");
    d.Czas = QDateTime(QDate(2013, 3, 5), QTime(14, 5, 9));
    // Shown: number, contractor, register number and the last amount.
    d.Szerokosci = {6, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8};
    d.Wiersze << QStringList{QStringLiteral("<color=clRed><u>FV/1</u></color>"), QStringLiteral("K1"),
                             QStringLiteral("Sprzedaż"), QStringLiteral("1"), QString(), QString(), QString(),
                             QString(), QString(), QString(), QString(), QString(), QStringLiteral("67,50")};
    d.Wiersze << QStringList{QStringLiteral("FV/<u>2"), QStringLiteral("K2"), QString(), QStringLiteral("12"),
                             QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                             QString(), QStringLiteral("-4,00")};
    return d;
}

TEST(Art89aPrint, TheLinesOfATab)
{
    EXPECT_EQ(WydrukArt89a(danePrzykladu(StronaNalezny)),
              (QStringList{QStringLiteral("Zestawienie faktur i kwot o które zmieniony może być podatek należny w "
                                          "rozliczeniu za okres od 2013-04-01 do 2013-06-30 na podst. art 89a "
                                          "ustawy o VAT"),
                           QString(21, u'-'),
                           QStringLiteral("Firma       :\tAlfa sp. z o.o."),
                           QStringLiteral("Wydruk sporządzono :\t05 marzec 2013 14:05:09"),
                           QString(21, u'='),
                           QString(),
                           QStringLiteral("Nr    KontrahentNr w rej. Do wyr."),
                           QStringLiteral("dokumentu    VAT VAT    "),
                           QString(21, u'-'),
                           QStringLiteral("FV/1  K1    1   67,50"),
                           QStringLiteral("FV/<u>2K2   12   -4,00")}));
}

TEST(Art89aPrint, TheBuyersTitleAndAnEmptyTab)
{
    EXPECT_TRUE(WydrukArt89a(danePrzykladu(StronaNaliczony))
                    .value(0)
                    .startsWith(QStringLiteral("Zestawienie faktur i kwot o które zmieniony musi być podatek "
                                               "naliczony w rozliczeniu za okres od 2013-04-01")));
    DaneWydrukuArt89a pusty = danePrzykladu(StronaNalezny);
    pusty.Wiersze.clear();
    EXPECT_TRUE(WydrukArt89a(pusty).isEmpty());
}

} // namespace
} // namespace qx::vat
