// SPDX-License-Identifier: GPL-3.0-or-later
// The line splitter: one line for a short title, several for a long one,
// none wider than the memo, and each splitter with its own frame.
#include "framework/controls/line_splitter.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Builds a TDzielnikLinii on a plain QWidget and compares its lines, line count and memo with the
// title it was given. The cases go from a title that fits, through wrapping between and inside
// words, to how long the frame and memo live. In all but the last case the widget is declared
// before the splitter, so the splitter is destroyed first; the last case reverses that order.
TEST(LineSplitter, ShortTitleGivesOneLine)
{
    QWidget okno;
    TDzielnikLinii d(&okno, QStringLiteral("Faktura FV 12/2024"));
    EXPECT_EQ(d.LiczbaLinii(), 1);
    EXPECT_EQ(d.Linie(), QStringList{QStringLiteral("Faktura FV 12/2024")});
    EXPECT_EQ(d.Memo()->toPlainText(), QStringLiteral("Faktura FV 12/2024"));
}

TEST(LineSplitter, LongTitleWrapsAtWordsWithinTheWidth)
{
    QWidget okno;
    const QString tytul = QStringLiteral(
        "Zapłata za faktury FV 12/2024, FV 13/2024 i FV 14/2024 z dnia 31.05.2024 "
        "wraz z odsetkami za opóźnienie oraz kosztami upomnienia wysłanego pocztą");
    TDzielnikLinii d(&okno, tytul);
    ASSERT_GT(d.LiczbaLinii(), 1);
    // Measured in the memo's own font, as widths in another font would not compare with
    // SzerokoscLinii.
    const QFontMetrics miara(d.Memo()->font());
    QStringList slowa;
    for (const QString& l : d.Linie()) {
        EXPECT_LE(miara.horizontalAdvance(l), d.SzerokoscLinii()) << l.toStdString();
        // A space left at a line's edge would also add an empty word to slowa and fail the
        // comparison below.
        EXPECT_FALSE(l.startsWith(u' ') || l.endsWith(u' '));
        slowa << l.split(u' ');
    }
    // Breaks fall between words: the words come back whole and in order.
    EXPECT_EQ(slowa, tytul.split(u' '));
}

TEST(LineSplitter, WordLongerThanALineIsBrokenInside)
{
    QWidget okno;
    // With no space among the 200 letters, a break can only fall inside the word.
    const QString slowo(200, u'W');
    TDzielnikLinii d(&okno, slowo);
    ASSERT_GT(d.LiczbaLinii(), 1);
    // Joining with nothing between shows that no character is lost or added at a break.
    EXPECT_EQ(d.Linie().join(QString()), slowo);
}

TEST(LineSplitter, EachSplitterOwnsItsFrame)
{
    QWidget okno;
    // QPointer turns null when the memo is destroyed, so it can still be tested after the block.
    QPointer<QPlainTextEdit> pierwszy;
    {
        TDzielnikLinii a(&okno, QStringLiteral("jeden"));
        TDzielnikLinii b(&okno, QStringLiteral("dwa trzy"));
        pierwszy = a.Memo();
        EXPECT_NE(a.Memo(), b.Memo());
        EXPECT_EQ(a.Linie(), QStringList{QStringLiteral("jeden")});
        EXPECT_EQ(b.Linie(), QStringList{QStringLiteral("dwa trzy")});
        // The memo sits in the frame and the frame in okno, hence two steps up.
        EXPECT_EQ(a.Memo()->parentWidget()->parentWidget(), &okno);
        EXPECT_EQ(a.Memo()->parentWidget()->height(), 0);
    }
    EXPECT_TRUE(pierwszy.isNull());
    // This also covers the memo of b, which pierwszy does not follow.
    EXPECT_TRUE(okno.findChildren<QPlainTextEdit*>().isEmpty());
}

TEST(LineSplitter, ParentFreedFirstLeavesNothingToFree)
{
    auto* okno = new QWidget;
    TDzielnikLinii d(okno, QStringLiteral("tekst"));
    // Deleting okno deletes its child widgets too; the destructor of d runs later, at the end of
    // the test, and must not delete them again.
    delete okno;
    EXPECT_EQ(d.Memo(), nullptr);
}

} // namespace
} // namespace qx
