// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts by kind and the exact order of the result tree's rows.
#include "framework/tree_grid/field_texts.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace qx {
namespace {

QString plainField(QString s)
{
    return s.replace(QChar(0x00A0), u' ');
}

TEST(FieldTexts, ByKind)
{
    struct Case { QVariant value; TypPola kind; QString text; };
    const Case cases[] = {
        {qlonglong(42), TypPola::Calkowite, QStringLiteral("42")},
        {true, TypPola::Logiczne, QStringLiteral("TAK")},
        {false, TypPola::Logiczne, QStringLiteral("NIE")},
        {1234567.891, TypPola::Rzeczywiste, QStringLiteral("1 234 567,89")},
        {qlonglong(-12345000), TypPola::Kwota, QStringLiteral("-1 234,50")},
        {QDate(2024, 3, 5), TypPola::Data, QStringLiteral("2024-03-05")},
        {QStringLiteral("2024-03-05"), TypPola::Data, QStringLiteral("2024-03-05")},
        {QTime(7, 8, 9), TypPola::Czas, QStringLiteral("07:08:09")},
        {QDateTime(QDate(2024, 3, 5), QTime(23, 59)), TypPola::DataICzas, QStringLiteral("2024-03-05")},
        {QStringLiteral("2024-03-05 23:59:00"), TypPola::DataICzas, QStringLiteral("2024-03-05")},
        {QStringLiteral("Zażółć"), TypPola::Tekst, QStringLiteral("Zażółć")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(plainField(TekstPola(c.value, c.kind)), c.text);
        EXPECT_EQ(plainField(TekstPolaLubNull(c.value, c.kind)), c.text);
    }
}

TEST(FieldTexts, NullShowsTheKindsNullValueOrNullMark)
{
    struct Case { TypPola kind; QString text; };
    const Case cases[] = {
        {TypPola::Calkowite, QStringLiteral("0")},      {TypPola::Logiczne, QStringLiteral("NIE")},
        {TypPola::Rzeczywiste, QStringLiteral("0,00")}, {TypPola::Kwota, QStringLiteral("0,00")},
        {TypPola::Data, QStringLiteral("1899-12-30")},  {TypPola::Czas, QStringLiteral("00:00:00")},
        {TypPola::Tekst, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TekstPola(QVariant(), c.kind), c.text);
        EXPECT_EQ(TekstPolaLubNull(QVariant(), c.kind), QStringLiteral("<NULL>"));
    }
}

TEST(FieldTexts, KindsFromValuesAndTheirAlignment)
{
    EXPECT_EQ(TypWartosci(QVariant()), std::nullopt);
    EXPECT_EQ(TypWartosci(qlonglong(1)), TypPola::Calkowite);
    EXPECT_EQ(TypWartosci(true), TypPola::Logiczne);
    EXPECT_EQ(TypWartosci(1.5), TypPola::Rzeczywiste);
    EXPECT_EQ(TypWartosci(QStringLiteral("2024-02-29")), TypPola::Data);
    EXPECT_EQ(TypWartosci(QStringLiteral("2023-02-29")), TypPola::Tekst);
    EXPECT_EQ(TypWartosci(QStringLiteral("2024-02-29T10:00:00")), TypPola::DataICzas);
    EXPECT_EQ(TypWartosci(QStringLiteral("10:00:00")), TypPola::Czas);
    EXPECT_EQ(TypWartosci(QStringLiteral("FV 1/2024")), TypPola::Tekst);

    EXPECT_EQ(WyrownanieDlaTypu(TypPola::Tekst), WyrownanieKolumny::Lewo);
    EXPECT_EQ(WyrownanieDlaTypu(TypPola::Logiczne), WyrownanieKolumny::Srodek);
    EXPECT_EQ(WyrownanieDlaTypu(TypPola::DataICzas), WyrownanieKolumny::Srodek);
    EXPECT_EQ(WyrownanieDlaTypu(TypPola::Kwota), WyrownanieKolumny::Prawo);
    EXPECT_EQ(FormatDlaTypu(TypPola::Rzeczywiste), QStringLiteral("# ### ##0.00"));
    EXPECT_EQ(FormatDlaTypu(TypPola::Calkowite), QStringLiteral("0"));
    EXPECT_EQ(FormatDlaTypu(TypPola::Tekst), QString());
    EXPECT_FALSE(SortowanieLiczbowe(TypPola::Logiczne));
    EXPECT_FALSE(SortowanieLiczbowe(TypPola::Tekst));
    EXPECT_TRUE(SortowanieLiczbowe(TypPola::Data));
    EXPECT_TRUE(SortowanieLiczbowe(TypPola::Kwota));
}

TEST(RowOrder, NumbersCompareExactly)
{
    struct Case { const char* a; const char* b; int order; };
    const Case cases[] = {
        {" -1 234,50 ", " 12,00 ", -1},
        {"1 000,00", "999,99", 1},
        // Equal in single precision; exact here.
        {"16 777 217,00", "16 777 216,00", 1},
        {"16777216.00", "16 777 216,00", 0},
        {"0,10", "0,1", 0},
        {"-0,00", "", 0},
        {"-2", "-10", 1},
        {"123456789012345678901,5", "123456789012345678901,4", 1},
        {"2024-01-31", "2024-02-01", -1},
        {"09:59:59", "10:00:00", -1},
        {"abc", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(PorownajLiczbowo(a, b), c.order);
        EXPECT_EQ(PorownajLiczbowo(b, a), -c.order);
    }
}

TEST(RowOrder, TextsCompareByCharacterCode)
{
    EXPECT_EQ(PorownajTekstowo(QStringLiteral("NIE"), QStringLiteral("TAK")), -1);
    EXPECT_EQ(PorownajTekstowo(QStringLiteral("b"), QStringLiteral("B")), 1);
    EXPECT_EQ(PorownajTekstowo(QStringLiteral("x"), QStringLiteral("x")), 0);
}

} // namespace
} // namespace qx
