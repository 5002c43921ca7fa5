// SPDX-License-Identifier: GPL-3.0-or-later
// The register summings' rows by layout code: golden lines, the two grids'
// columns, what writes nothing and the net-only lines that replace the last.
#include "book_browse/summing/report_lines.h"
#include <gtest/gtest.h>

namespace qx::book_browse::report_lines_test {
namespace {

// The tests call LinieWiersza with a label, three net and three VAT amounts, a VAT flag and a
// layout code, and compare the lines it returns. A table of cases first fixes whole lines, built
// from runs of spaces and dots so that the widths can be counted. Later tests check the column
// positions by index, the codes that write nothing, and labels or amounts wider than their fields.
// Everything runs on values in memory, and each call stands alone.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Amounts not given are zero. The cases for codes 1 to 8 therefore fill only the first slot, while
// the 101 to 110 layouts can draw on three.
std::array<Currency, 3> trzy(const char* a, const char* b = "0", const char* c = "0")
{
    return {zl(a), zl(b), zl(c)};
}

QString sp(int n)
{
    return QString(n, u' ');
}

QString dots(int n)
{
    return QString(n, u'.');
}

// The cases are filled by position, so the field order must match the table below. `nazwa` only
// labels a failure, and an empty `linie` means the row must write nothing.
struct Przypadek {
    const char* nazwa;
    int kod;
    QString stawka;
    std::array<Currency, 3> netto;
    std::array<Currency, 3> vat;
    int maVat;
    QList<LiniaRaportu> linie;
};

LiniaRaportu z(const QString& t)
{
    return {t, false, false};
}
LiniaRaportu b(const QString& t)
{
    return {t, true, false};
}
// Sets the third flag as well as bold. Of the cases below only codes 105 and 108 expect it; 103
// and 110 are bold totals without it.
LiniaRaportu zamiana(const QString& t)
{
    return {t, true, true};
}

TEST(ReportLines, GoldenLinesByCode)
{
    // This plain empty line follows the totals of codes 3, 103, 105, 108 and 110. Codes 4, 5 and 7
    // end without it.
    const LiniaRaportu pusta = z(QString());
    const QString dl30 = QStringLiteral("Sprzedaż opodatkowana krajowa."); // 30 characters
    // The label must fill the 30-character block exactly, since the code 5 case expects the
    // amounts to follow with no filling dots. Another length would make that expected line wrong.
    ASSERT_EQ(dl30.size(), 30);
    // Code 1 adds up to 5 + 15 + 5 + 15 = 40 characters before the amounts, then 15 for each
    // amount. It is skipped only when net and VAT are both zero: a VAT of 0.01 alone still prints
    // the row. With maVat 0 the line ends after the net. Codes 3, 4, 7 and 103 print VAT even
    // then, and codes 6 and 8 leave it out even with maVat 1. Code 101 has 26 + 10 characters
    // before six fields of 10.
    const QList<Przypadek> przypadki{
        {"code 0 writes nothing", 0, "23 %", trzy("1"), trzy("1"), 1, {}},
        {"code 1 with VAT", 1, "23 %", trzy("1234.56"), trzy("283.95"), 1,
         {z(sp(5) + sp(11) + "23 %" + sp(5) + dots(15) + sp(7) + "1 234,56" + sp(9) + "283,95")}},
        {"code 1 without VAT", 1, "zw", trzy("100"), trzy("0"), 0,
         {z(sp(5) + sp(13) + "zw" + sp(5) + dots(15) + sp(9) + "100,00")}},
        {"code 1 all zero", 1, "8 %", trzy("0"), trzy("0"), 1, {}},
        {"code 1 only VAT", 1, "8 %", trzy("0"), trzy("0.01"), 1,
         {z(sp(5) + sp(12) + "8 %" + sp(5) + dots(15) + sp(11) + "0,00" + sp(11) + "0,01")}},
        {"code 1 only net", 1, "8 %", trzy("-5"), trzy("0"), 1,
         {z(sp(5) + sp(12) + "8 %" + sp(5) + dots(15) + sp(10) + "-5,00" + sp(11) + "0,00")}},
        {"code 2 label only", 2, "Sprzedaż krajowa", trzy("10"), trzy("2"), 1,
         {b((sp(5) + "Sprzedaż krajowa").leftJustified(45))}},
        {"code 3", 3, "Razem", trzy("1000"), trzy("230"), 0,
         {b(sp(10) + sp(5) + "Razem" + dots(20) + sp(7) + "1 000,00" + sp(9) + "230,00"), pusta}},
        {"code 4", 4, "Razem grupa", trzy("1000000"), trzy("0"), 0,
         {b(sp(10) + "Razem grupa" + dots(19) + sp(3) + "1 000 000,00" + sp(11) + "0,00")}},
        {"code 5 as code 4", 5, dl30, trzy("1"), trzy("2"), 1,
         {b(sp(10) + dl30 + sp(11) + "1,00" + sp(11) + "2,00")}},
        {"code 6", 6, "Opis", trzy("12.5"), trzy("99"), 1,
         {z(QStringLiteral("Opis").leftJustified(65)), z(sp(25) + dots(15) + sp(10) + "12,50")}},
        {"code 7", 7, "Ogółem", trzy("3"), trzy("0.69"), 0,
         {z(QString(60, u'=')), b(sp(10) + "Ogółem" + dots(24) + sp(11) + "3,00" + sp(11) + "0,69")}},
        {"code 8", 8, "eksport", trzy("7"), trzy("1"), 1,
         {z(sp(5) + sp(12) + "w tym eksport" + sp(5) + dots(5) + sp(11) + "7,00")}},
        {"code 101 with VAT", 101, "23 %", trzy("100", "200", "300"), trzy("23", "46", "69"), 1,
         {z(sp(22) + "23 %" + dots(10) + sp(4) + "100,00" + sp(5) + "23,00" + sp(4) + "200,00" + sp(5) + "46,00"
            + sp(4) + "300,00" + sp(5) + "69,00")}},
        {"code 101 net only", 101, "zw", trzy("100", "0", "3"), trzy("0"), 0,
         {z(sp(24) + "zw" + dots(10) + sp(4) + "100,00" + sp(16) + "0,00" + sp(16) + "3,00")}},
        {"code 101 all zero", 101, "23 %", trzy("0"), trzy("0"), 1, {}},
        {"code 101 one VAT amount", 101, "23 %", trzy("0"), trzy("0", "0", "0.01"), 1,
         {z(sp(22) + "23 %" + dots(10) + sp(6) + "0,00" + sp(6) + "0,00" + sp(6) + "0,00" + sp(6) + "0,00" + sp(6)
            + "0,00" + sp(6) + "0,01")}},
        {"code 102 label only", 102, "Zakupy", trzy("5"), trzy("1"), 1, {b((sp(5) + "Zakupy").leftJustified(45))}},
        {"code 103 prints VAT without MaVAT", 103, "Razem", trzy("1", "2", "3"), trzy("4", "5", "6"), 0,
         {b(sp(21) + "Razem" + dots(10) + sp(6) + "1,00" + sp(6) + "4,00" + sp(6) + "2,00" + sp(6) + "5,00" + sp(6)
            + "3,00" + sp(6) + "6,00"),
          pusta}},
        {"code 105", 105, "Razem netto", trzy("1", "2", "3"), trzy("9", "9", "9"), 1,
         {zamiana(sp(15) + "Razem netto" + dots(10) + sp(6) + "1,00" + sp(10) + sp(6) + "2,00" + sp(10) + sp(6)
                  + "3,00" + sp(10)),
          pusta}},
        {"code 108", 108, "Netto", trzy("1", "2", "3"), trzy("9"), 1,
         {zamiana(sp(21) + "Netto" + dots(10) + sp(6) + "1,00" + sp(16) + "2,00" + sp(16) + "3,00"), pusta}},
        {"code 110", 110, "Do zapłaty", trzy("15", "2", "3"), trzy("9"), 1,
         {b(sp(16) + "Do zapłaty" + dots(10) + sp(5) + "15,00"), pusta}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(LinieWiersza(p.stawka, p.netto, p.vat, p.maVat, p.kod), p.linie);
    }
}

TEST(ReportLines, CodesWithoutALayoutWriteNothing)
{
    // The amounts are all nonzero, so an empty result can only come from the code and not from the
    // rule that skips all-zero rows.
    for (int kod : {-1, 9, 100, 104, 106, 107, 109, 111, 200})
        EXPECT_TRUE(LinieWiersza(QStringLiteral("23 %"), trzy("1", "1", "1"), trzy("1", "1", "1"), 1, kod).isEmpty())
            << kod;
}

// The sales amounts end in columns 55 and 70, the purchase ones in 46, 56,
// ... 96; the dots of code 1, 6 and 8 end in column 40.
TEST(ReportLines, AmountsStandInTheirGridColumns)
{
    // The amounts differ in value and mostly in width, so a swapped pair or a field aligned on the
    // wrong side shows up.
    const auto n = trzy("1234.5", "2", "3");
    const auto v = trzy("6.78", "9", "10");
    const QString s = QStringLiteral("8 %");
    for (int kod : {1, 3, 4, 5}) {
        const QString t = LinieWiersza(s, n, v, 1, kod).first().Tekst;
        SCOPED_TRACE(kod);
        ASSERT_EQ(t.size(), 70);
        // Columns are counted from 1 but mid() from 0, so a text of 8 characters ending in column
        // 55 starts at index 47.
        EXPECT_EQ(t.mid(55 - 8, 8), QStringLiteral("1 234,50"));
        EXPECT_EQ(t.mid(70 - 4, 4), QStringLiteral("6,78"));
    }
    // Code 7 writes its ruler of equals signs first, so the row with the amounts is the second
    // line.
    EXPECT_EQ(LinieWiersza(s, n, v, 1, 7)[1].Tekst.size(), 70);
    for (int kod : {6, 8}) {
        // Code 6 puts its label on a line of its own, so the amount is in the last line; code 8
        // has a single line, which last() returns too.
        const QString t = LinieWiersza(s, n, v, 1, kod).last().Tekst;
        EXPECT_EQ(t.size(), 55) << kod;
        EXPECT_EQ(t[39], u'.') << kod;
        EXPECT_NE(t[40], u'.') << kod;
    }
    const QString z = LinieWiersza(s, n, v, 1, 101).first().Tekst;
    ASSERT_EQ(z.size(), 96);
    EXPECT_EQ(z.mid(26, 10), dots(10));
    // The last characters of the six fields have indexes 45, 55 and so on to 95, which are columns
    // 46 to 96. A space there would mean a shifted amount.
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(z[36 + 10 * i + 9], u' ') << i;
    // Net-only rows keep the net columns of the full grid, 46, 66 and 86, and leave the VAT
    // columns between them blank. The checked zeros are the final digits of 1 234,50, 2,00 and
    // 3,00.
    for (int kod : {105, 108}) {
        const QString t = LinieWiersza(s, n, v, 0, kod).first().Tekst;
        SCOPED_TRACE(kod);
        EXPECT_EQ(t.mid(36, 10).trimmed(), QStringLiteral("1 234,50"));
        EXPECT_EQ(t[45], u'0');
        EXPECT_EQ(t[65], u'0');
        EXPECT_EQ(t[85], u'0');
    }
}

// A label longer than its block takes no dots and is never cut.
TEST(ReportLines, LongLabelsAreKeptWhole)
{
    // 34 characters exceed the 30-character label block of codes 4 and 7 and the 15-character
    // field of code 1.
    const QString dlugi(34, u'X');
    for (int kod : {3, 4, 7}) {
        const QString t = LinieWiersza(dlugi, trzy("1"), trzy("2"), 1, kod)[kod == 7 ? 1 : 0].Tekst;
        EXPECT_TRUE(t.contains(dlugi)) << kod;
        // The amounts use a decimal comma, so a full stop in the line could only be a filling dot.
        EXPECT_FALSE(t.contains(u'.')) << kod;
    }
    const QString t = LinieWiersza(dlugi, trzy("1"), trzy("2"), 1, 1).first().Tekst;
    // Code 1 differs: its 15 dots are fixed and not filling, so they remain and the rest of the
    // line moves right by 34 - 15 = 19 characters.
    EXPECT_TRUE(t.startsWith(sp(5) + dlugi + sp(5) + dots(15)));
}

TEST(ReportLines, AmountsTakeTheRoomTheyNeed)
{
    // The amount takes 18 characters in a field of 13 and is kept whole, so a very large figure
    // widens the line and does not lose digits.
    EXPECT_EQ(KwotaPola(zl("123456789012.34"), 13), QStringLiteral("123 456 789 012,34"));
    // An amount that rounds to zero loses its minus sign, so no "-0,00" is printed; nine spaces
    // and four characters fill the 13.
    EXPECT_EQ(KwotaPola(zl("-0.004"), 13), QStringLiteral("         0,00"));
    // The third argument is the number of decimals, here one, which gives 8,5 padded to four
    // characters.
    EXPECT_EQ(KwotaPola(zl("8.5"), 4, 1), QStringLiteral(" 8,5"));
}

} // namespace
} // namespace qx::book_browse::report_lines_test
