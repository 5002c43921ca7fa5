// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/text_helpers.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

TEST(TextHelpers, MonthNames)
{
    ASSERT_EQ(NazwyMiesiecy.size(), 13u);
    EXPECT_EQ(NazwyMiesiecy[0], u"Rok");
    EXPECT_EQ(NazwyMiesiecy[1], u"Styczeń");
    EXPECT_EQ(NazwyMiesiecy[4], u"Kwiecień");
    EXPECT_EQ(NazwyMiesiecy[10], u"Październik");
    EXPECT_EQ(NazwyMiesiecy[12].toString(), QString::fromUtf8("Grudzień"));
}

TEST(TextHelpers, ReplaceCharacters)
{
    EXPECT_EQ(ZamienZnaki("a/b\\c:d*e?", "/\\:*?", "_____"), "a_b_c_d_e_");
    EXPECT_EQ(ZamienZnaki("abc", "", ""), "abc");
    // Pairs apply in turn: "a" becomes "b", then every "b" becomes "c".
    EXPECT_EQ(ZamienZnaki("ab", "ab", "bc"), "cc");
    EXPECT_EQ(ZamienZnaki("ab", "a", "xyz"), "xb");
    EXPECT_THROW(ZamienZnaki("ab", "ab", "x"), std::invalid_argument);
}

TEST(TextHelpers, TextBefore)
{
    EXPECT_EQ(TekstPrzed("klucz=wartość", "="), "klucz");
    EXPECT_EQ(TekstPrzed("a::b::c", "::"), "a");
    EXPECT_EQ(TekstPrzed("bez", "="), "bez");
    EXPECT_EQ(TekstPrzed("=x", "="), "");
    EXPECT_EQ(TekstPrzed("abc", ""), "abc");
}

TEST(TextHelpers, ContainsCharacter)
{
    EXPECT_TRUE(ZawieraZnak(u'ż', QString::fromUtf8("różyczka")));
    EXPECT_FALSE(ZawieraZnak(u'x', "abc"));
    EXPECT_FALSE(ZawieraZnak(u'x', ""));
}

TEST(TextHelpers, CutEndsOnAWholeCharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");        // a surrogate pair
    const QString a_ogonek = QStringLiteral("a") + QChar(0x0328);           // a + combining ogonek
    const QString lonePair = QString(QChar(0xD83D));
    struct Case {
        QString text;
        qsizetype width;
        QString expected;
    } cases[] = {
        {QStringLiteral("abcd"), 4, QStringLiteral("abcd")},
        {QStringLiteral("abcd"), 2, QStringLiteral("ab")},
        {QStringLiteral("abcd"), 0, QString()},
        {QStringLiteral("abcd"), -1, QString()},
        {QStringLiteral("abc") + emoji, 4, QStringLiteral("abc")},
        {QStringLiteral("abc") + emoji, 5, QStringLiteral("abc") + emoji},
        {QStringLiteral("ab") + emoji + QStringLiteral("x"), 4, QStringLiteral("ab") + emoji},
        {QString::fromUtf8("abcł"), 4, QString::fromUtf8("abcł")},
        {QString::fromUtf8("abcłd"), 4, QString::fromUtf8("abcł")},
        {QStringLiteral("abc") + a_ogonek, 4, QStringLiteral("abc")},
        {QStringLiteral("abc") + lonePair, 10, QStringLiteral("abc")},
        {emoji, 1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.width));
        EXPECT_EQ(UtnijTekst(c.text, c.width), c.expected);
    }
}

TEST(TextHelpers, CharactersXmlDoesNotAllow)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct {
        QString tekst;
        qsizetype pozycja;
        const char* kod;
    } przypadki[] = {
        {QStringLiteral("Łódź\tok\r\n"), -1, ""},
        {QStringLiteral("Ab") + QChar(0x01) + QStringLiteral("cd"), 2, "U+0001"},
        {QString(QChar(0x0B)), 0, "U+000B"},
        {QStringLiteral("x") + QChar(0x1F), 1, "U+001F"},
        {QStringLiteral("x") + QChar(0xFFFE), 1, "U+FFFE"},
        {QStringLiteral("a") + emoji + QStringLiteral("b"), -1, ""},
        // Half of a pair alone, either half.
        {QStringLiteral("a") + emoji.left(1), 1, "U+D83D"},
        {emoji.right(1) + QStringLiteral("a"), 0, "U+DE00"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PierwszyNiedozwolonyWXml(p.tekst), p.pozycja) << p.kod;
        if (p.pozycja >= 0)
            EXPECT_EQ(KodZnaku(p.tekst, p.pozycja), QString::fromLatin1(p.kod));
    }
    EXPECT_EQ(ZnakNa(QStringLiteral("a") + emoji, 1), emoji);
    EXPECT_EQ(KodZnaku(emoji, 0), QStringLiteral("U+1F600"));
}

// A long run of years becomes one range; runs of two and single years stay.
TEST(TextHelpers, YearsInARowBecomeARange)
{
    const struct {
        QList<int> lata;
        const char* tekst;
    } przypadki[] = {
        {{}, ""},
        {{2023}, "2023"},
        {{2012, 2013}, "2012, 2013"},
        {{2021, 2022, 2024}, "2021, 2022, 2024"},
        {{2000, 2001, 2002}, "2000–2002"},
        {{1999, 2000, 2001, 2002, 2003, 2005, 2007, 2008, 2009}, "1999–2003, 2005, 2007–2009"},
        {{2024, 2023, 2022}, "2024, 2023, 2022"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ListaLat(p.lata), QString::fromUtf8(p.tekst)) << p.tekst;
}

TEST(TextHelpers, Bits)
{
    EXPECT_TRUE(BitUstawiony(0b1010, 1));
    EXPECT_FALSE(BitUstawiony(0b1010, 2));
    EXPECT_TRUE(BitUstawiony(-1, 31));
    EXPECT_FALSE(BitUstawiony(0x7FFFFFFF, 31));
    EXPECT_EQ(UstawBit(0, 0), 1);
    EXPECT_EQ(UstawBit(0b1010, 1), 0b1010);
    EXPECT_EQ(UstawBit(0b1010, 2), 0b1110);
    EXPECT_EQ(UstawBit(0, 31), std::numeric_limits<int>::min());
    EXPECT_THROW(BitUstawiony(1, 32), std::invalid_argument);
    EXPECT_THROW(UstawBit(1, -1), std::invalid_argument);
}

} // namespace
