// SPDX-License-Identifier: GPL-3.0-or-later
// The correction state both groups of the form show: the flag and the
// pickers, the corrected entry's id and the number edits, the number's limit.
#include "book/entry_form/corrections/original_document.h"
#include <gtest/gtest.h>

namespace qx::book::corrections_state_test {
namespace {

TEST(CorrectionState, FlagIdAndNumber)
{
    StanKorekty s;
    EXPECT_FALSE(s.CzyKorekta());
    EXPECT_FALSE(s.WyborDostepny());
    EXPECT_TRUE(s.NumerEdytowalny());
    EXPECT_FALSE(s.UstawKorekte(false));
    EXPECT_TRUE(s.UstawKorekte(true));
    EXPECT_TRUE(s.WyborDostepny());

    // A chosen entry fixes its number; -1 (typed, not found) leaves it
    // editable, -2 (several) does not.
    struct Przypadek {
        int id;
        bool edytowalny;
    } przypadki[] = {{12, false}, {-1, true}, {-2, false}, {0, true}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.id);
        s.UstawIdPierwotnego(p.id);
        EXPECT_EQ(s.PobierzIdPierwotnego(), p.id);
        EXPECT_EQ(s.NumerEdytowalny(), p.edytowalny);
    }
    EXPECT_TRUE(s.UstawIdPierwotnego(12));
    EXPECT_FALSE(s.UstawIdPierwotnego(12));

    // Back to "Pierwotny": the pick stays, the pickers go.
    s.UstawNumerPierwotnego(QStringLiteral("FV/12"));
    s.UstawKorekte(false);
    EXPECT_FALSE(s.WyborDostepny());
    EXPECT_EQ(s.PobierzIdPierwotnego(), 12);
    EXPECT_EQ(s.PobierzNumerPierwotnego(), QStringLiteral("FV/12"));

    s.Wyczysc();
    EXPECT_EQ(s.PobierzIdPierwotnego(), 0);
    EXPECT_TRUE(s.PobierzNumerPierwotnego().isEmpty());
    EXPECT_TRUE(s.NumerEdytowalny());

    EXPECT_TRUE(s.UstawNumerPierwotnego(QString(45, u'x')));
    EXPECT_EQ(s.PobierzNumerPierwotnego().size(), 40);
    EXPECT_FALSE(s.UstawNumerPierwotnego(QString(41, u'x')));

    s.UstawKorekte(true);
    s.UstawIdPierwotnego(5);
    s.Resetuj();
    EXPECT_FALSE(s.CzyKorekta());
    EXPECT_EQ(s.PobierzIdPierwotnego(), 0);
    EXPECT_TRUE(s.PobierzNumerPierwotnego().isEmpty());
}

TEST(CorrectionState, EDocumentsOfASaleAndOfAPurchase)
{
    EXPECT_EQ(RodzajEDokumentowZapisu(1), 3);
    EXPECT_EQ(RodzajEDokumentowZapisu(2), 4);
}

} // namespace
} // namespace qx::book::corrections_state_test
