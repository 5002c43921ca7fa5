// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/context_switch.h"
#include "shell/context/date_format.h"
#include "shell/context/month_year.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks the date arithmetic and the texts of the month picker, the normalising of date formats
// and the month text of the status bar. No database or window is needed: each test sets a date or
// passes a value and compares the result.
TEST(MiesiacRok, MonthsQuartersAndYearsMoveTheDateShown)
{
    TMiesiacRok r;
    r.Ustaw(2011, 5);
    r.ZmienMiesiac(1);
    r.ZmienMiesiac(1);
    EXPECT_EQ(r.Data(), QDate(2011, 7, 1));
    EXPECT_FALSE(r.ZmianaRoku());
    r.ZmienRok(1);
    EXPECT_EQ(r.Data(), QDate(2012, 7, 1));
    EXPECT_TRUE(r.ZmianaRoku());
    // Back in 2011 the flag falls again, so it compares the date shown with the year given to
    // Ustaw and does not remember that a move took place.
    r.ZmienRok(-1);
    EXPECT_FALSE(r.ZmianaRoku());

    r.Ustaw(2011, 2);
    // A quarter step lands on the first month of the new quarter: February 2011 goes to April, not
    // to May.
    r.ZmienKwartal(1);
    EXPECT_EQ(r.Data(), QDate(2011, 4, 1));
    r.Ustaw(2011, 2);
    // One quarter back from the first one crosses the year: February 2011 goes to October 2010.
    r.ZmienKwartal(-1);
    EXPECT_EQ(r.Data(), QDate(2010, 10, 1));
    EXPECT_TRUE(r.ZmianaRoku());
    r.Ustaw(2011, 12);
    r.ZmienMiesiac(1);
    EXPECT_EQ(r.Data(), QDate(2012, 1, 1));
    EXPECT_EQ(r.Rok(), 2012);
    EXPECT_EQ(r.Miesiac(), 1);
}

TEST(MiesiacRok, LabelsOfMay2011)
{
    TMiesiacRok r;
    r.Ustaw(2011, 5);
    // The label has two lines parted by CR LF; May falls in the second quarter, hence II.
    EXPECT_EQ(r.Biezacy(), QStringLiteral("05.2011\r\n II .kw"));
    EXPECT_EQ(r.PoprzedniMiesiac(), QStringLiteral("04.2011"));
    EXPECT_EQ(r.NastepnyMiesiac(), QStringLiteral("06.2011"));
    EXPECT_EQ(r.NastepnyRok(), QStringLiteral("05.2012"));
    EXPECT_EQ(r.PoprzedniRok(), QStringLiteral("05.2010"));
}

TEST(MiesiacRok, SeasonPictureOfTheDay)
{
    // Several dates sit at the edge of a range, such as 5 and 7 January or 31 October and 1
    // November. An invalid date also has a picture, the one of the Christmas days.
    const struct {
        QDate dzien;
        const char* obraz;
    } przypadki[] = {
        {QDate(2011, 2, 14), "imWalentynki"}, {QDate(2011, 12, 20), "imChoinka"}, {QDate(2011, 1, 5), "imChoinka"},
        {QDate(2011, 12, 1), "imBalwan"},     {QDate(2011, 1, 7), "imGwiazdka"},  {QDate(2011, 3, 21), "imLiscMocnoZielony"},
        {QDate(2011, 7, 1), "imSlonce"},      {QDate(2011, 9, 1), "imTablica"},   {QDate(2011, 10, 31), "imJesien"},
        {QDate(2011, 11, 1), "imJesienPozna"}, {QDate(), "imChoinka"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TMiesiacRok::ObrazPoryRoku(p.dzien), QString::fromLatin1(p.obraz)) << p.dzien.toString().toStdString();
}

TEST(FormatDaty, ShortDateFormatGetsAFourDigitYearAndSlashes)
{
    // One kind of separator is replaced, wherever it occurs: "d,M,yy" loses both commas, while in
    // "dd-MM.yyyy" the dash becomes a slash and the dot stays.
    const struct {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"dd-MM-yy", "dd/MM/yyyy"},  {"yyyy-MM-dd", "yyyy/MM/dd"}, {"dd.MM.yyyy", "dd/MM/yyyy"},
        {"dd/MM/yyyy", "dd/MM/yyyy"}, {"dd-MM.yyyy", "dd/MM.yyyy"}, {"d,M,yy", "d/M/yyyy"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NormalizujFormatDaty(QString::fromLatin1(p.wejscie)), QString::fromLatin1(p.wynik)) << p.wejscie;
}

TEST(FormatDaty, MonthOfTheStatusBar)
{
    EXPECT_EQ(TKontekstPracy::OpisMiesiaca(QDate(2011, 10, 1)), QStringLiteral("październik 2011"));
    EXPECT_EQ(TKontekstPracy::OpisMiesiaca(QDate(2024, 3, 1)), QStringLiteral("marzec 2024"));
    EXPECT_TRUE(TKontekstPracy::OpisMiesiaca(QDate()).isEmpty());
}

} // namespace
} // namespace qx
