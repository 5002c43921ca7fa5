// SPDX-License-Identifier: GPL-3.0-or-later
// Column kinds, patterns, zero cells, print lines and check states.
#include "framework/tree_grid/tree_grid_rules.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(ColumnKinds, TableOfSixAndUnknownCodesReadAsText)
{
    struct Case { int code; WyrownanieKolumny align; int width; };
    const Case cases[] = {
        {0, WyrownanieKolumny::Lewo, 0},   {1, WyrownanieKolumny::Prawo, 80},
        {2, WyrownanieKolumny::Lewo, 60},  {3, WyrownanieKolumny::Lewo, 0},
        {4, WyrownanieKolumny::Srodek, 30}, {5, WyrownanieKolumny::Prawo, 30},
        {6, WyrownanieKolumny::Lewo, 0},   {-1, WyrownanieKolumny::Lewo, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FormatyKolumn(c.code).Wyrownanie, c.align);
        EXPECT_EQ(FormatyKolumn(c.code).MinimalnaSzerokosc, c.width);
        EXPECT_TRUE(FormatyKolumn(c.code).TylkoDoOdczytu);
    }
}

TEST(FloatPatterns, GroupingAndDecimalsFollowThePattern)
{
    const QString blank(QChar(0x00A0));
    struct Case { qint64 raw; const char* pattern; QString text; };
    const Case cases[] = {
        {12345678900, "# ##0.00", QStringLiteral("1 234 567,89")},
        {12345678950, "# ### ##0.00", QStringLiteral("1 234 567,90")},
        {-12345000, "# ##0.00", QStringLiteral("-1 234,50")},
        {0, "# ##0.00", QStringLiteral("0,00")},
        {12345678, "0", QStringLiteral("1235")},
        {12345678, "0.0", QStringLiteral("1234,6")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        QString got = FormatujWgWzorca(Currency::fromRaw(c.raw), QString::fromLatin1(c.pattern));
        got.replace(blank, QStringLiteral(" "));
        EXPECT_EQ(got, c.text);
    }
    EXPECT_EQ(FormatujWgWzorca(2.5, QStringLiteral("0")), QStringLiteral("3"));
}

TEST(FloatPatterns, AmountColumnsHoldMoneyInTenThousandths)
{
    EXPECT_EQ(KwotaZWartosci(QVariant(qlonglong(1234500))), Currency::fromGrosze(12345));
    EXPECT_EQ(KwotaZWartosci(QVariant(1234500.0)), Currency::fromGrosze(12345));
    EXPECT_EQ(KwotaZWartosci(QVariant(QStringLiteral("-100"))), Currency::fromRaw(-100));
    EXPECT_EQ(KwotaZWartosci(QVariant()), Currency());
}

TEST(ZeroCells, EmptyOrZeroUnderThePattern)
{
    const QString f = QStringLiteral("# ##0.00");
    EXPECT_EQ(TekstZera(f), QStringLiteral("0,00"));
    EXPECT_TRUE(KomorkaPustaLubZerowa(QString(), f));
    EXPECT_TRUE(KomorkaPustaLubZerowa(QStringLiteral("  0,00 "), f));
    EXPECT_FALSE(KomorkaPustaLubZerowa(QStringLiteral("0,01"), f));
    EXPECT_FALSE(KomorkaPustaLubZerowa(QStringLiteral("0"), f));
    EXPECT_TRUE(KomorkaPustaLubZerowa(QStringLiteral("0"), QStringLiteral("0")));
}

TEST(PrintLines, WidthsAlignCellsAndNeverCutThem)
{
    EXPECT_EQ(LiniaStalejSzerokosci({{QStringLiteral("Razem"), -8}, {QStringLiteral("12,50"), 8},
                                     {QStringLiteral("ukryta"), 0}, {QStringLiteral("1,00"), 6}}),
              QStringLiteral("Razem      12,50  1,00"));
    EXPECT_EQ(LiniaStalejSzerokosci({{QStringLiteral("1 234 567,89"), 5}, {QStringLiteral("x"), -3}}),
              QStringLiteral("1 234 567,89x  "));
    EXPECT_EQ(LiniaStalejSzerokosci({}), QString());
}

TEST(CheckStates, CellTexts)
{
    struct Case { const char* text; StanZaznaczenia state; };
    const Case cases[] = {
        {"1", StanZaznaczenia::Zaznaczony},    {"True", StanZaznaczenia::Zaznaczony},
        {"0", StanZaznaczenia::Niezaznaczony}, {"False", StanZaznaczenia::Niezaznaczony},
        {"", StanZaznaczenia::Niezaznaczony},  {"2", StanZaznaczenia::Mieszany},
        {"true", StanZaznaczenia::Inny},       {"x", StanZaznaczenia::Inny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StanKomorki(QString::fromLatin1(c.text)), c.state);
    }
}

} // namespace
} // namespace qx
