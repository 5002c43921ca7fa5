// SPDX-License-Identifier: GPL-3.0-or-later
// The structure tree of a firm's registers as golden dumps: its edge cases
// read from RV_REJESTR_VAT on each engine, and the completeness answer the
// declarations ask for.
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/registers/register_tree.h"

namespace qx::vat {
namespace {

using qx::db::Params;

// A variant without any register.
QString brakWariantu(const char* wariant)
{
    // A missing variant dumps as a group line marked [V] and #1 with one gap leaf beneath it,
    // marked #2 and {bu}. The constants below are UTF-8 byte strings, hence fromUtf8; for STWNT
    // the result is "[V]Nabycie ŚT - WNT #1" followed by the indented gap line.
    return QStringLiteral("[V]") + QString::fromUtf8(wariant) + QStringLiteral(" #1\n  Uzupełnij !! #2 {bu}\n");
}
// The five names stand in the order in which the tree lists its variants, WARIANT_VAT7 1 to 5. The
// expected dumps are joined in that order, so a changed order of variants breaks every comparison
// here.
const char* const Sprzedaz = "Dostawa towarów/usług";
const char* const Pozostale = "Nabycie - pozostałe";
const char* const STKrajowe = "Nabycie ŚT - krajowy";
const char* const STWNT = "Nabycie ŚT - WNT";
const char* const Odwrotne = "Nabycie - odwrotne obciążenie";

// Each test inserts registers with rejestr, builds the tree through drzewo or directly, and
// compares the whole dump, so an extra or missing node anywhere in the tree fails it.
class VatRegisterTree : public qx::test::ProgramDatabaseTest {
protected:
    // The codes as the dumps bear them out: rodzaj 1 is original documents, 2 corrections, 3 both.
    // In tryb 1 is full deduction, 2 proportional, and 7 leaves no deduction mode open. In
    // przeniesienie 0 is no book link, 1 sales, 4 costs, and 6 covers goods and costs together.
    void rejestr(int firma, const QString& nazwa, const QVariant& wariant, int rodzaj, int tryb, int przeniesienie)
    {
        // The columns left out take the defaults of the table's schema step. The values are bound
        // by position, so their order must follow the column list.
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                                   "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{++id_, firma, nazwa, wariant, rodzaj, tryb, przeniesienie}));
    }
    // rodzajEwidencji selects the firm's kind of bookkeeping: 1 for the revenue and expense book,
    // 2 for rental, 3 for lump sum. It changes only how the tree is split; the same rows are read
    // for each.
    QString drzewo(int rodzajEwidencji, int firma = 1)
    {
        return ZrzutDrzewaRejestrow(ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), firma), rodzajEwidencji));
    }
    // The last id given out, raised before each insert, so the first register gets 1. GoogleTest
    // makes a new fixture object for each test, which starts the numbering again.
    int id_ = 0;
};

TEST_P(VatRegisterTree, AFirmWithoutRegistersMissesEveryVariant)
{
    // The only row belongs to firm 2 while the tree is read for firm 1, so the dump also proves
    // that the rows are filtered by firm.
    rejestr(2, QStringLiteral("Innej firmy"), 1, 3, 0, 1);
    const auto d = ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), 1), 1);
    EXPECT_EQ(ZrzutDrzewaRejestrow(d), brakWariantu(Sprzedaz) + brakWariantu(Pozostale) + brakWariantu(STKrajowe)
                                           + brakWariantu(STWNT) + brakWariantu(Odwrotne));
    EXPECT_FALSE(DrzewoRejestrowKompletne(d));
}

TEST_P(VatRegisterTree, OneSalesRegisterOfBothKindsIsTheVariantsOnlyLeaf)
{
    // Kind 3 with link 1 leaves nothing open, so no [R] or [P] level appears. The blanks around
    // the name are there on purpose: the dump must show it trimmed.
    rejestr(1, QStringLiteral("  Sprzedaż  "), 1, 3, 0, 1);
    EXPECT_EQ(drzewo(1), QStringLiteral("[V]Dostawa towarów/usług #1\n  Sprzedaż #0 {b}\n") + brakWariantu(Pozostale)
                             + brakWariantu(STKrajowe) + brakWariantu(STWNT) + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, ASalesRegisterWithoutBookLinkLeavesTheSalesGap)
{
    // Link 0 alone brings in the [P] level. The register goes under Brak, and the Sprzedaże group
    // is still listed with a gap because no sales register reaches the book.
    rejestr(1, QStringLiteral("Sprzedaż poza KPiR"), 1, 3, 0, 0);
    EXPECT_EQ(drzewo(1), QStringLiteral("[V]Dostawa towarów/usług #1\n"
                                        "  [P] Sprzedaże #1\n"
                                        "    Uzupełnij !! #2 {bu}\n"
                                        "  [P] Brak #1\n"
                                        "    Sprzedaż poza KPiR #0 {b}\n")
                             + brakWariantu(Pozostale) + brakWariantu(STKrajowe) + brakWariantu(STWNT)
                             + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, TwoRegistersOfOneCombinationAreMarkedAsDuplicates)
{
    // Both rows agree in variant, kind, deduction and link and differ only in name. Each leaf then
    // carries {bw} instead of {b}, and no split level appears, since together they still cover the
    // whole variant.
    rejestr(1, QStringLiteral("Zakupy A"), 2, 3, 7, 6);
    rejestr(1, QStringLiteral("Zakupy B"), 2, 3, 7, 6);
    EXPECT_EQ(drzewo(1), brakWariantu(Sprzedaz)
                             + QStringLiteral("[V]Nabycie - pozostałe #1\n  Zakupy A #0 {bw}\n  Zakupy B #0 {bw}\n")
                             + brakWariantu(STKrajowe) + brakWariantu(STWNT) + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, AFullDeductionCostRegisterOfABookFirmSplitsByDeductionAndLink)
{
    // Deduction 1 leaves proportional and no deduction open, and link 4 leaves goods open. The [O]
    // level therefore shows three modes, and only the full one, which holds the register, is split
    // further by link.
    rejestr(1, QStringLiteral("Koszty"), 2, 3, 1, 4);
    const QString zakupy = QStringLiteral("[V]Nabycie - pozostałe #1\n"
                                          "  [O] Całkowite #1\n"
                                          "    [P] Towary #1\n"
                                          "      Uzupełnij !! #2 {bu}\n"
                                          "    [P] Koszty #1\n"
                                          "      Koszty #0 {b}\n"
                                          "  [O] Proporcjonalne #1\n"
                                          "    Uzupełnij !! #2 {bu}\n"
                                          "  [O] Bez odliczenia #1\n"
                                          "    Uzupełnij !! #2 {bu}\n");
    EXPECT_EQ(drzewo(1), brakWariantu(Sprzedaz) + zakupy + brakWariantu(STKrajowe) + brakWariantu(STWNT)
                             + brakWariantu(Odwrotne));
    // Rental keeps the costs split only.
    EXPECT_EQ(drzewo(2), brakWariantu(Sprzedaz)
                             + QStringLiteral("[V]Nabycie - pozostałe #1\n"
                                              "  [O] Całkowite #1\n"
                                              "    [P] Koszty #1\n"
                                              "      Koszty #0 {b}\n"
                                              "  [O] Proporcjonalne #1\n"
                                              "    Uzupełnij !! #2 {bu}\n"
                                              "  [O] Bez odliczenia #1\n"
                                              "    Uzupełnij !! #2 {bu}\n")
                             + brakWariantu(STKrajowe) + brakWariantu(STWNT) + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, TheSameRegisterOfALumpSumFirmHasNoLinkSplit)
{
    // The row is the same as in the test above, so the difference comes from the bookkeeping kind
    // 3 alone. The [P] level is gone, and the full deduction group is expected with no line
    // beneath it, neither register nor gap.
    rejestr(1, QStringLiteral("Koszty"), 2, 3, 1, 4);
    EXPECT_EQ(drzewo(3), brakWariantu(Sprzedaz)
                             + QStringLiteral("[V]Nabycie - pozostałe #1\n"
                                              "  [O] Całkowite #1\n"
                                              "  [O] Proporcjonalne #1\n"
                                              "    Uzupełnij !! #2 {bu}\n"
                                              "  [O] Bez odliczenia #1\n"
                                              "    Uzupełnij !! #2 {bu}\n")
                             + brakWariantu(STKrajowe) + brakWariantu(STWNT) + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, FixedAssetRegistersAreNotSplitByLinkAndVariantZeroIsNotShown)
{
    // Variant 0 carries otherwise complete codes, so its absence from the dump can come only from
    // the variant itself. The two asset registers use links 0 and 4, values that split other
    // variants, yet each is expected directly under its variant.
    rejestr(1, QStringLiteral("Bez wariantu"), 0, 3, 7, 6);
    rejestr(1, QStringLiteral("ŚT krajowe"), 3, 3, 7, 0);
    rejestr(1, QStringLiteral("ŚT WNT"), 4, 3, 7, 4);
    EXPECT_EQ(drzewo(1), brakWariantu(Sprzedaz) + brakWariantu(Pozostale)
                             + QStringLiteral("[V]Nabycie ŚT - krajowy #1\n  ŚT krajowe #0 {b}\n"
                                              "[V]Nabycie ŚT - WNT #1\n  ŚT WNT #0 {b}\n")
                             + brakWariantu(Odwrotne));
}

TEST_P(VatRegisterTree, OneDocumentKindLeavesTheOtherKindsGap)
{
    // The two registers mirror each other: sales has only originals and reverse charge only
    // corrections. Each variant must list both [R] groups, originals first, with the gap in
    // whichever group has no register.
    rejestr(1, QStringLiteral("Sprzedaż"), 1, 1, 0, 1);
    rejestr(1, QStringLiteral("Import usług - korekty"), 5, 2, 7, 6);
    EXPECT_EQ(drzewo(1), QStringLiteral("[V]Dostawa towarów/usług #1\n"
                                        "  [R] Pierwotne #1\n"
                                        "    Sprzedaż #0 {b}\n"
                                        "  [R] Korygujące #1\n"
                                        "    Uzupełnij !! #2 {bu}\n")
                             + brakWariantu(Pozostale) + brakWariantu(STKrajowe) + brakWariantu(STWNT)
                             + QStringLiteral("[V]Nabycie - odwrotne obciążenie #1\n"
                                              "  [R] Pierwotne #1\n"
                                              "    Uzupełnij !! #2 {bu}\n"
                                              "  [R] Korygujące #1\n"
                                              "    Import usług - korekty #0 {b}\n"));
}

TEST_P(VatRegisterTree, OneFullRegisterPerVariantIsComplete)
{
    // Sales is complete with deduction 0, while the purchase variants take 7 here. The asset
    // variants 3 and 4 are complete even with link 0, in line with their having no link split.
    rejestr(1, QStringLiteral("S"), 1, 3, 0, 1);
    rejestr(1, QStringLiteral("Z"), 2, 3, 7, 6);
    rejestr(1, QStringLiteral("K"), 3, 3, 7, 0);
    rejestr(1, QStringLiteral("W"), 4, 3, 7, 0);
    rejestr(1, QStringLiteral("O"), 5, 3, 7, 6);
    const auto d = ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), 1), 1);
    EXPECT_TRUE(DrzewoRejestrowKompletne(d));
    EXPECT_EQ(ZrzutDrzewaRejestrow(d), QStringLiteral("[V]Dostawa towarów/usług #1\n  S #0 {b}\n"
                                                      "[V]Nabycie - pozostałe #1\n  Z #0 {b}\n"
                                                      "[V]Nabycie ŚT - krajowy #1\n  K #0 {b}\n"
                                                      "[V]Nabycie ŚT - WNT #1\n  W #0 {b}\n"
                                                      "[V]Nabycie - odwrotne obciążenie #1\n  O #0 {b}\n"));
    // Purchases with proportional deduction only leave the other modes open.
    edit().exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET TRYB_ODLICZENIA = 2 WHERE NAZWA = 'O'"));
    // The tree is built again from the database, since d still holds the rows read before the
    // update. One variant with open deduction modes is enough to turn the answer to false.
    EXPECT_FALSE(DrzewoRejestrowKompletne(ZbudujDrzewoRejestrow(WczytajRejestryDrzewa(edit(), 1), 1)));
}

// Runs every test above once for each engine that engines() returns, with engineName supplying the
// name suffix, so a golden dump must hold on all of them.
INSTANTIATE_TEST_SUITE_P(Db, VatRegisterTree, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat
