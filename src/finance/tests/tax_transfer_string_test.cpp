// SPDX-License-Identifier: GPL-3.0-or-later
// The tax string of a transfer to the tax office: fixed widths, the NIP's
// digits only, a longer field kept whole.
#include "finance/tax_transfer_string.h"
#include <gtest/gtest.h>

namespace {

using qx::finance::TCiagPodatkowy;
using qx::finance::ZbudujCiagPodatkowy;

// Builds the tax string from sets of fields and compares it character by character, padding
// included, with the expected text.
TEST(TaxTransferString, FieldsAtTheirWidths)
{
    struct Przypadek {
        TCiagPodatkowy ciag;
        QString oczekiwany;
    };
    // The widths are 14 for the NIP, then 1, 2, 1, 2, 2, 6 and 21, together 49. An empty field
    // still takes its blanks, which keeps the later ones in position; in the last case ABC is
    // followed by 18 blanks to fill 21.
    const std::vector<Przypadek> przypadki{
        {{QStringLiteral("123-456-32-18"), QStringLiteral("N"), QStringLiteral("15"), QStringLiteral("K"),
          QStringLiteral("02"), {}, QStringLiteral("PPE"), {}},
         QStringLiteral("1234563218    N15K02  PPE   ") + QString(21, u' ')},
        {{QStringLiteral("1234563218"), QStringLiteral("N"), QStringLiteral("15"), QStringLiteral("R"), {}, {},
          QStringLiteral("PPE"), {}},
         QStringLiteral("1234563218    N15R    PPE   ") + QString(21, u' ')},
        {{QStringLiteral("PL 1234563218"), QStringLiteral("N"), QStringLiteral("24"), QStringLiteral("M"),
          QStringLiteral("05"), QStringLiteral("01"), QStringLiteral("PIT-5L"), QStringLiteral("ABC")},
         QStringLiteral("1234563218    N24M0501PIT-5LABC") + QString(18, u' ')},
    };
    for (const Przypadek& p : przypadki) {
        const QString c = ZbudujCiagPodatkowy(p.ciag);
        EXPECT_EQ(c, p.oczekiwany);
        EXPECT_EQ(c.size(), 49);
    }
    // Seven characters in the six-wide symbol field push the total from 49 to 50.
    TCiagPodatkowy dlugi;
    dlugi.SymbolFormularza = QStringLiteral("SYMBOL7");
    EXPECT_EQ(ZbudujCiagPodatkowy(dlugi).size(), 50) << "a longer field is not cut";
}

} // namespace
