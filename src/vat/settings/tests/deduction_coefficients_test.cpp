// SPDX-License-Identifier: GPL-3.0-or-later
// The exact ceiling of a deduction percent: a true whole percent stays, any
// remainder, however small, rounds up; negatives (corrections) round toward
// zero as a ceiling does.
#include "vat/settings/deduction_coefficients.h"
#include <gtest/gtest.h>

namespace deduction_coefficients_test {

TEST(ProcentWGore, IsTheExactCeilingOfTheHundredfoldRatio)
{
    const struct {
        qint64 licznik;
        qint64 mianownik;
        qint64 procent;
    } cases[] = {
        {7'500'000'000, 10'000'000'000, 75},          // 750 000,00 of 1 000 000,00
        {7'501'000'000, 10'000'000'000, 76},          // 750 100,00
        {7'500'000'001, 10'000'000'000, 76},          // one hundredth of a grosz above 75 %
        {3, 4, 75},
        {1, 3, 34},
        {2, 3, 67},
        {0, 5, 0},
        {5, 5, 100},
        {-1, 4, -25},
        {1, -4, -25},
        {-7, -4, 175},
        {1, 1'000'000'000'000'000'000, 1},
        // 100 × the numerator would not fit in 64 bits.
        {900'000'000'000'000'000, 1'000'000'000'000'000'000, 90},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qx::vat::ProcentWGore(c.licznik, c.mianownik), c.procent) << c.licznik << " / " << c.mianownik;
}

TEST(ProcentWGore, NamesTheYearRightAfterTheWord)
{
    EXPECT_EQ(qx::vat::KomunikatBrakuSprzedazyVAT(2010),
              QStringLiteral("W roku2010 aktualna firma nie posiadała sprzedaży VAT ! Nie można wyliczyć proporcji."));
}

} // namespace deduction_coefficients_test
