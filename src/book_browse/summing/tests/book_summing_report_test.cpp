// SPDX-License-Identifier: GPL-3.0-or-later
// The book summing's report as golden text: the book of 2006 with the limit
// lines, the book of 2008 without column 12, the income-and-expense records
// and the lump sum with its tax rounded per rate.
#include "book_browse/summing/book_summing.h"
#include <gtest/gtest.h>

namespace qx::book_browse::summing_report_test {
namespace {

// Each test fills a DaneSumowania in memory, passes it to RaportSumowania and compares the
// returned lines with text written out here, so no database takes part. The row helper supplies
// the input as a column number with two amounts, one for the period and one from the start of the
// year. The padding helpers rebuild the printed layout, and a few rows are spelled out in full so
// that the helpers themselves are checked. Texts and bold flags are extracted separately, because
// a text comparison alone would not notice a wrongly emphasised line. The title and refusal
// functions are also called directly. The parse result is dereferenced at once, so amounts here
// must be parseable.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Builds one input row: `k` is the book column, or the rate number for the lump sum, `a` the
// period's amount and `b` the amount since 1 January. Column 17 carries document counts through
// the same two amounts.
WierszSumowania w(int k, const char* a, const char* b)
{
    return {k, zl(a), zl(b)};
}

// "%4s  %-39s%13.2n    %13.2n" with the amounts as printed.
QString ks(const QString& nr, const QString& opis, const QString& a, const QString& b)
{
    // The parts add up to 4 + 2 + 39 + 13 + 4 + 13 = 75 characters. The justifying calls pad but
    // do not cut, so a label over 39 characters would push the amounts to the right.
    return nr.rightJustified(4) + QStringLiteral("  ") + opis.leftJustified(39) + a.rightJustified(13)
           + QStringLiteral("    ") + b.rightJustified(13);
}

// The label must arrive already padded to 31 characters, since nothing is padded here but the
// amounts. 31 + 13 + 4 + 13 gives 61, the length of Kreska60 with its leading space.
QString ew(const QString& opis31, const QString& a, const QString& b)
{
    return opis31 + a.rightJustified(13) + QStringLiteral("    ") + b.rightJustified(13);
}

// Keeps the order and count of the lines, so an index into this list is also an index into the
// report. The bold flags are dropped here.
QStringList teksty(const QList<LiniaRaportu>& l)
{
    QStringList t;
    for (const auto& x : l)
        t << x.Tekst;
    return t;
}

// Returns zero-based positions in ascending order. A title with embedded line breaks is still one
// entry, so these count report entries and not printed rows.
QList<int> pogrubione(const QList<LiniaRaportu>& l)
{
    QList<int> p;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].Pogrubiona)
            p << i;
    return p;
}

// Returns a fresh value on each call, so tests may change dates, kind or rows without affecting
// one another. Column 9 is left out because the report adds it up from 7 and 8, as it does the
// expense totals.
DaneSumowania ksiega2006()
{
    DaneSumowania d;
    d.Rodzaj = 1;
    d.Od = QDate(2006, 2, 1);
    d.Do = QDate(2006, 2, 28);
    d.NazwaFirmy = QStringLiteral("Handel Kowalski");
    // In the period the 300 of column 12 exceeds 0.25 % of 100 000, which is 250, while for the
    // year 350 stays under 0.25 % of 160 000, which is 400. One data set thus covers both the
    // exceeded and the unused limit.
    d.Wiersze = {w(7, "60000", "100000"), w(8, "40000", "60000"), w(10, "1000", "2000"), w(11, "0", "10"),
                 w(12, "300", "350"),     w(13, "0", "0"),        w(14, "200", "400"),   w(16, "5", "5"),
                 w(17, "3", "7")};
    return d;
}

const QString Kreska75 = QStringLiteral(" ") + QString(75, u'=');
const QString Kreska60 = QStringLiteral(" ") + QString(60, u'=');

TEST(BookSummingReport, Book2006WithTheLimitLines)
{
    const auto l = RaportSumowania(ksiega2006());
    // Period figures: row 15 is 300 + 0 + 200 = 500, the costs add 1 000 + 0 to reach 1 500, and
    // the income is 100 000 - 1 500 = 98 500. Column 16 is printed below the income and does not
    // enter it. The document counts come out without decimals.
    const QStringList oczekiwane{
        QStringLiteral(" Handel Kowalski"),
        QStringLiteral(" SUMOWANIE KSIĘGI. \n Rok 2006.\n Dokumenty zaksięgowane"),
        QString(),
        QStringLiteral("  Kol              Określenie                01.02 - 28.02     01.01 - 28.02"),
        Kreska75,
        QStringLiteral("   7  Przychód ze sprzedaży towarów              60 000,00       100 000,00"),
        ks("8", "Pozostałe przychody", "40 000,00", "60 000,00"),
        ks("9", "Razem przychody", "100 000,00", "160 000,00"),
        ks("10", "Zakup towarów handlowych", "1 000,00", "2 000,00"),
        ks("11", "Koszty uboczne zakupu", "0,00", "10,00"),
        ks("12", "Koszty reprezentacji i reklamy", "300,00", "350,00"),
        ks("", "Limit 0.25% sumy z kolumny 9", "250,00", "400,00"),
        ks("", "Kwota przekroczenia limitu", "50,00", "0,00"),
        ks("", "Kwota niewykorzystania limitu", "0,00", "50,00"),
        ks("13", "Koszty wynagrodzenia w gotówce", "0,00", "0,00"),
        ks("14", "Pozostałe wydatki", "200,00", "400,00"),
        ks("15", "Razem wydatki (12 - 14)", "500,00", "750,00"),
        ks("", "Razem koszty (10 - 14)", "1 500,00", "2 760,00"),
        ks("", "DOCHÓD", "98 500,00", "157 240,00"),
        ks("16", "Inne", "5,00", "5,00"),
        QStringLiteral("      Ilość dokumentów                                   3                7"),
        Kreska75,
    };
    EXPECT_EQ(teksty(l), oczekiwane);
    // Bold are the title, the column heading and both rulers; the totals and the income stay
    // plain. The last index is taken from the expected list, so it follows when rows are added
    // there.
    EXPECT_EQ(pogrubione(l), (QList<int>{1, 3, 4, int(oczekiwane.size()) - 1}));
}

// The limit of a revenue that is not a whole grosz times 400 is rounded
// once, and the excess comes from the rounded limit.
TEST(BookSummingReport, TheLimitIsRoundedOnce)
{
    DaneSumowania d = ksiega2006();
    // 0.25 % of 1 000.02 is 2.50005, printed as 2,50. The period's 3 leaves an excess of 0,50, and
    // the year's 2.50 equals the limit, so both the excess and the unused amount are 0,00.
    d.Wiersze = {w(7, "1000.02", "1000.02"), w(8, "0", "0"), w(12, "3", "2.50")};
    const QStringList t = teksty(RaportSumowania(d));
    EXPECT_TRUE(t.contains(ks("", "Limit 0.25% sumy z kolumny 9", "2,50", "2,50")));
    EXPECT_TRUE(t.contains(ks("", "Kwota przekroczenia limitu", "0,50", "0,00")));
    EXPECT_TRUE(t.contains(ks("", "Kwota niewykorzystania limitu", "0,00", "0,00")));
}

TEST(BookSummingReport, Book2008HasNoColumn12)
{
    DaneSumowania d;
    d.Rodzaj = 1;
    d.Od = QDate(2008, 3, 1);
    d.Do = QDate(2008, 3, 31);
    // This flag selects the layout without the advertising column: input columns 13, 14 and 16 are
    // printed as 12, 13 and 15, and the expense total moves to 14.
    d.NowyWzor = true;
    d.Bufor = true;
    d.NazwaFirmy = QStringLiteral("Usługi");
    // The 999 in column 12 is there to be ignored. The costs are 100 + 0 + 50 + 25 = 175 and the
    // income 825; counting column 12 as well would turn the income into -174.
    d.Wiersze = {w(7, "1000", "3000"), w(8, "0", "0"),   w(10, "100", "100"), w(11, "0", "0"), w(12, "999", "999"),
                 w(13, "50", "50"),    w(14, "25", "75"), w(16, "0", "0"),     w(17, "2", "9")};
    const QStringList oczekiwane{
        QStringLiteral(" Usługi"),
        QStringLiteral(" SUMOWANIE KSIĘGI. \n Rok 2008.\n Dokumenty niezaksięgowane (w buforze)"),
        QString(),
        QStringLiteral("  Kol              Określenie                01.03 - 31.03     01.01 - 31.03"),
        Kreska75,
        ks("7", "Przychód ze sprzedaży towarów", "1 000,00", "3 000,00"),
        ks("8", "Pozostałe przychody", "0,00", "0,00"),
        ks("9", "Razem przychody", "1 000,00", "3 000,00"),
        ks("10", "Zakup towarów handlowych", "100,00", "100,00"),
        ks("11", "Koszty uboczne zakupu", "0,00", "0,00"),
        ks("12", "Koszty wynagrodzenia w gotówce", "50,00", "50,00"),
        ks("13", "Pozostałe wydatki", "25,00", "75,00"),
        ks("14", "Razem wydatki (12 - 13)", "75,00", "125,00"),
        ks("", "Razem koszty (10 - 13)", "175,00", "225,00"),
        ks("", "DOCHÓD", "825,00", "2 775,00"),
        ks("15", "Inne", "0,00", "0,00"),
        QStringLiteral("      Ilość dokumentów                                   2                9"),
        Kreska75,
    };
    EXPECT_EQ(teksty(RaportSumowania(d)), oczekiwane);
}

// Row 12 is "Koszty reklamy" without limit lines once either date lies in
// 2007 or later, in the old layout too.
TEST(BookSummingReport, AdvertisingFrom2007HasNoLimit)
{
    // The first pair crosses the new year, so only its end date lies in 2007; the second lies
    // wholly in 2007. Both must drop the limit lines.
    for (const auto& [od, doDnia] : {std::pair{QDate(2006, 12, 1), QDate(2007, 1, 31)},
                                     std::pair{QDate(2007, 2, 1), QDate(2007, 2, 28)}}) {
        DaneSumowania d = ksiega2006();
        d.Od = od;
        d.Do = doDnia;
        const QStringList t = teksty(RaportSumowania(d));
        EXPECT_TRUE(t.contains(ks("12", "Koszty reklamy", "300,00", "350,00"))) << od.toString().toStdString();
        // The filters are case-sensitive, so both spellings are needed: "limitu" finds the excess
        // and unused lines, "Limit" the line with the percentage. The sum is zero only if neither
        // finds a line.
        EXPECT_EQ(t.filter(QStringLiteral("limitu")).size() + t.filter(QStringLiteral("Limit")).size(), 0);
        // Only the limit lines go. Column 12 still counts in the total, 300 + 0 + 200 = 500, and
        // the old numbering up to 14 stays because NowyWzor is not set here.
        EXPECT_TRUE(t.contains(ks("15", "Razem wydatki (12 - 14)", "500,00", "750,00")));
    }
}

TEST(BookSummingReport, IncomeAndExpenseRecords)
{
    DaneSumowania d;
    d.Rodzaj = 2;
    d.Od = QDate(2015, 4, 1);
    d.Do = QDate(2015, 4, 30);
    d.NazwaFirmy = QStringLiteral("Najem");
    d.Wiersze = {w(1, "1500.50", "3000"), w(2, "500.25", "1000.10")};
    const auto l = RaportSumowania(d);
    // The income is the first row less the second: 1 500.50 - 500.25 = 1 000,25, and 3 000 - 1
    // 000.10 = 1 999,90 for the year. The percent sign between the dates is part of the expected
    // heading.
    const QStringList oczekiwane{
        QStringLiteral(" Najem"),
        QStringLiteral(" SUMOWANIE EWIDENCJI PRZYCHODÓW I ROZCHODÓW. \n Rok 2015.\n Dokumenty zaksięgowane"),
        QString(),
        QStringLiteral("      Określenie               01.04 % 30.04    01.01 % 30.04"),
        Kreska60,
        QStringLiteral(" Przychód                           1 500,50         3 000,00"),
        ew(QStringLiteral(" Rozchód                       "), "500,25", "1 000,10"),
        ew(QStringLiteral(" Dochód                        "), "1 000,25", "1 999,90"),
        Kreska60,
    };
    EXPECT_EQ(teksty(l), oczekiwane);
    EXPECT_EQ(pogrubione(l), (QList<int>{1, 3, 4, 8}));
}

TEST(BookSummingReport, LumpSumTaxIsRoundedPerRate)
{
    DaneSumowania d;
    d.Rodzaj = 3;
    d.Od = QDate(2021, 5, 1);
    d.Do = QDate(2021, 5, 31);
    d.NazwaFirmy = QStringLiteral("Ryczałtowiec");
    // Stawka1..Stawka6; the rows come as rates 5, 4, 1, 2, 3, 6.
    d.Stawki = {zl("3"), zl("5.5"), zl("8.5"), zl("17"), zl("10"), zl("2")};
    // A row's number picks its rate from Stawki counted from 1, so row 5 is taxed at 10 % and row
    // 4 at 17 %. The small amounts force rounding: 10 % of 0.05 is 0.005, printed as 0,01, and 3 %
    // of 0.50 is 0.015, printed as 0,02.
    d.Wiersze = {w(5, "0.05", "1000.05"), w(4, "0", "200"), w(1, "0.50", "333.33"),
                 w(2, "0.10", "100.10"),  w(3, "0", "10"),  w(6, "0", "12.34")};
    const QString p = QStringLiteral(" Przychód opodatkowany ");
    const QString s = QStringLiteral(" Podatek w stawce      ");
    // The prefixes have 23 characters, and four for the rate plus four for the percent sign and
    // spaces make the 31 that `ew` expects. A one-digit rate therefore has to be passed with a
    // leading space.
    auto st = [](const QString& opis, const char* stawka, const char* a, const char* b) {
        return opis + QString::fromLatin1(stawka) + QStringLiteral(" %  ") + QString::fromLatin1(a).rightJustified(13)
               + QStringLiteral("    ") + QString::fromLatin1(b).rightJustified(13);
    };
    // The revenue total covers the first five rows only: 1 643,48 leaves out the 12,34 of row 6.
    // The tax total does include that row's 0,25: 100,01 + 34,00 + 10,00 + 5,51 + 0,85 + 0,25 =
    // 150,62.
    const QStringList oczekiwane{
        QStringLiteral(" Ryczałtowiec"),
        QStringLiteral("  SUMOWANIE EWIDENCJI PRZYCHODÓW. \n Rok 2021.\n Dokumenty zaksięgowane"),
        QString(),
        QStringLiteral("      Określenie               01.05 % 31.05    01.01 % 31.05"),
        Kreska60,
        QStringLiteral(" Przychód opodatkowany 10,0 %           0,05         1 000,05"),
        st(p, "17,0", "0,00", "200,00"),
        st(p, " 3,0", "0,50", "333,33"),
        st(p, " 5,5", "0,10", "100,10"),
        st(p, " 8,5", "0,00", "10,00"),
        ew(QStringLiteral(" Przychód ogółem               "), "0,65", "1 643,48"),
        ew(QStringLiteral(" Przychód 10 %                 "), "0,00", "12,34"),
        Kreska60,
        st(s, "10,0", "0,01", "100,01"),
        st(s, "17,0", "0,00", "34,00"),
        st(s, " 3,0", "0,02", "10,00"),
        st(s, " 5,5", "0,01", "5,51"),
        st(s, " 8,5", "0,00", "0,85"),
        st(s, " 2,0", "0,00", "0,25"),
        // 0,04 and 150,62: the unrounded taxes would give 0,03 and 150,61.
        ew(QStringLiteral(" Podatek ogółem                "), "0,04", "150,62"),
        Kreska60,
    };
    EXPECT_EQ(teksty(RaportSumowania(d)), oczekiwane);
}

// Without rows the report is the firm, the title and the empty line; a firm
// without a kind 1-3 gets no title; short results never read past the end.
TEST(BookSummingReport, NoRowsUnknownKindAndShortResults)
{
    DaneSumowania d = ksiega2006();
    d.Wiersze.clear();
    EXPECT_EQ(teksty(RaportSumowania(d)),
              (QStringList{QStringLiteral(" Handel Kowalski"),
                           QStringLiteral(" SUMOWANIE KSIĘGI. \n Rok 2006.\n Dokumenty zaksięgowane"), QString()}));
    d = ksiega2006();
    d.Rodzaj = 0;
    // The rows are present this time, yet an unknown kind yields neither a table nor a blank title
    // entry, just the firm and the empty line.
    EXPECT_EQ(teksty(RaportSumowania(d)), (QStringList{QStringLiteral(" Handel Kowalski"), QString()}));
    EXPECT_EQ(TytulSumowania(0), QString());
    // The function returns mixed case; the report prints the same words in capitals with a full
    // stop after them.
    EXPECT_EQ(TytulSumowania(2), QStringLiteral("Sumowanie Ewidencji Przychodów i Rozchodów"));
    d.Rodzaj = 2;
    d.Wiersze = {w(1, "10", "20")};
    // Only the revenue row is given, so the missing expense counts as zero and the income equals
    // the revenue. Index 7 is the income line, after three opening lines, heading, ruler, revenue
    // and expense.
    EXPECT_EQ(teksty(RaportSumowania(d)).at(7), ew(QStringLiteral(" Dochód                        "), "10,00", "20,00"));
    d.Rodzaj = 3;
    // One row still produces the full table: three opening lines, heading and ruler, five revenue
    // rates, the total and the sixth revenue, a ruler, six taxes, then the tax total and the
    // closing ruler, 21 in all.
    EXPECT_EQ(RaportSumowania(d).size(), 3 + 2 + 5 + 2 + 1 + 6 + 2);
}

// Codes 1 and -1 each have their own refusal: the activity changed within the period, or its data
// is incomplete. For 0 and 2 the text is empty, so a caller can tell from it that there is no
// message to show.
TEST(BookSummingReport, RefusalTexts)
{
    EXPECT_EQ(OdmowaSumowania(1), QStringLiteral("W podanym okresie nastąpiła zmiana charakteru działalności. Nie można "
                                                 "dokonać sumowania w takim przedziale dat."));
    EXPECT_EQ(OdmowaSumowania(-1),
              QStringLiteral("Brak jest dokładnych informacji odnośnie charakteru działalności w zadanym okresie. Należy "
                             "je uzupełnić w formatce firmy. Nie można dokonać sumowania w takim przedziale dat."));
    EXPECT_EQ(OdmowaSumowania(0), QString());
    EXPECT_EQ(OdmowaSumowania(2), QString());
}

} // namespace
} // namespace qx::book_browse::summing_report_test
