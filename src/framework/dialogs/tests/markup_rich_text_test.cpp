// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_rich_text.h"

#include "framework/dialogs/markup_builders.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qx {
namespace {

// What a user reads: the rich text laid out by Qt, as plain text.
QString naEkranie(const QString& markup)
{
    // Reading the result back through Qt decodes entities and drops tags, so markup that
    // MarkupNaRichText passed on unescaped would disappear here and make the comparison in the
    // cases fail.
    QTextDocument doc;
    doc.setHtml(MarkupNaRichText(markup));
    return doc.toPlainText();
}

struct TekstCase {
    const char* name;
    QString markup;
    QString widac;  // what the laid-out text holds, blanks collapsed
};

class Widoczny : public ::testing::TestWithParam<TekstCase> {};

TEST_P(Widoczny, ShowsTheWordsAsTyped)
{
    const TekstCase& c = GetParam();
    QString t = naEkranie(c.markup);
    t.replace(QChar(0x2028), u'\n');
    t.replace(QChar::Nbsp, u' ');
    // Trims the ends and folds each run of white space to one space, so paragraphs, line breaks
    // and table cells all count as one blank. A heading over two numbered lines thus compares as
    // "Uwaga 1. raz 2. dwa": the cases check words and their order, not the layout.
    t = t.simplified();
    // The generated HTML is printed on failure, since the laid-out text alone does not show which
    // tag or entity went wrong.
    EXPECT_EQ(t, c.widac) << MarkupNaRichText(c.markup).toStdString();
}

// Unknown tags and entities must stay readable as typed, while stray closing tags of known
// elements leave no trace and an unclosed element ends with the input, which gives "ab". In style
// 4 the parts after the first "|" are numbered; in style 0 the paragraph gets no number. Each case
// name becomes part of a test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Widoczny,
    ::testing::Values(
        TekstCase{"Style4Message", UtworzMarkupKomunikatu(QStringLiteral("Uwaga|raz|dwa"), 4),
                  QStringLiteral("Uwaga 1. raz 2. dwa")},
        TekstCase{"Style0TakesTheTextAttribute", UtworzMarkupKomunikatu(QStringLiteral("T|akapit"), 0),
                  QStringLiteral("T akapit")},
        TekstCase{"LoneAmpersandAndLessThan", QStringLiteral("<TextBlock>A & B < C</TextBlock>"),
                  QStringLiteral("A & B < C")},
        TekstCase{"UnknownTagShowsAsTyped",
                  QStringLiteral("<TextBlock>Firma <Sp. z o.o.> i <img src=\"x\"></TextBlock>"),
                  QStringLiteral("Firma <Sp. z o.o.> i <img src=\"x\">")},
        TekstCase{"EntitiesAreDecoded", QStringLiteral("<TextBlock>a &lt;b&gt; &amp; &#261;</TextBlock>"),
                  QStringLiteral("a <b> & ą")},
        TekstCase{"UnknownEntityStays", QStringLiteral("<TextBlock>&nic; &</TextBlock>"),
                  QStringLiteral("&nic; &")},
        TekstCase{"EscapedNameRoundTrips",
                  QStringLiteral("<TextBlock><Bold>") + EscapujTekstMarkup(QStringLiteral("<Bold>\"A&B\"'"))
                      + QStringLiteral("</Bold></TextBlock>"),
                  QStringLiteral("<Bold>\"A&B\"'")},
        TekstCase{"UnclosedAndStrayClosingTags",
                  QStringLiteral("<StackPanel><TextBlock>a</Run></Border>b"), QStringLiteral("ab")},
        TekstCase{"TableCellsInTheirRows",
                  [] {
                      TDaneMarkup d;
                      d.Pola = {{QStringLiteral("Nazwa"), TypPolaMarkup::Tekst}};
                      d.Rekordy = {{QStringLiteral("A<B")}, {QStringLiteral("C&D")}};
                      // The dump folder is a setting outside this lambda, so it is set for this
                      // one table and cleared again before the lambda returns. The table has to be
                      // built between the two calls.
                      UstawKatalogZrzutuMarkup(QStringLiteral("/nonexistent-qx-dump"));
                      const QString m = UtworzTabeleMarkupZTytulem(d, QStringLiteral("Tytuł"));
                      UstawKatalogZrzutuMarkup({});
                      return m;
                  }(),
                  QStringLiteral("Tytuł Nazwa A<B C&D")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, WritesNoMarkupOfTheInput)
{
    // The Foreground value tries to add a second CSS property after the colour. The attribute must
    // not be copied into the style as it stands.
    const QString html = MarkupNaRichText(QStringLiteral(
        "<TextBlock Foreground=\"red;background:url(x)\" FontSize=\"12px\">"
        "<a href=\"file:///etc/passwd\">x</a><img src=\"/etc/passwd\"/></TextBlock>"));
    EXPECT_FALSE(html.contains(QStringLiteral("<a ")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("url(")));
    // The picture tag has to survive as escaped text, so dropping it would fail here just as
    // writing it out would.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;img")));
}

TEST(RichText, DeepNestingStaysText)
{
    // The 100000 elements are opened and never closed. A converter that followed each level with a
    // recursive call could run out of stack.
    QString m;
    for (int i = 0; i < 100000; ++i)
        m += QStringLiteral("<Span>");
    m += QStringLiteral("x");
    const QString tekst = MarkupNaTekst(m);
    // The innermost tag comes out as typed, which shows that beyond some depth tags are no longer
    // opened as elements but kept as words.
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("<Span>x"))) << tekst.right(20).toStdString();
    EXPECT_FALSE(MarkupNaRichText(m).isEmpty());
}

TEST(RichText, StylesBecomeRichText)
{
    // The blank before "=" in "Foreground =" is deliberate input: the main instruction of the task
    // dialog is written with the same spelling, so the parser has to accept it. Colours come out
    // in lower case and the bare size 14 gets its px unit.
    const QString html = MarkupNaRichText(QStringLiteral(
        "<Border BorderBrush=\"#16538c\" BorderThickness=\"2\" Background=\"#FF0000\">"
        "<TextBlock FontSize=\"14\" Foreground =\"#2492FF\" FontWeight=\"Bold\">x</TextBlock></Border>"));
    EXPECT_TRUE(html.contains(QStringLiteral("bgcolor=\"#ff0000\""))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("border=\"2\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-color:#16538c")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:14px")));
    EXPECT_TRUE(html.contains(QStringLiteral("color:#2492ff")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold")));
}

TEST(RichText, GradientBecomesTheMeanOfItsStops)
{
    const QString html = MarkupNaRichText(QStringLiteral(
        "<Border><Border.Background><LinearGradientBrush><GradientStop Color=\"#000000\" Offset=\"0\"/>"
        "<GradientStop Color=\"WHITE\" Offset=\"1\"/></LinearGradientBrush></Border.Background>"
        "<TextBlock>x</TextBlock></Border>"));
    // Per channel the mean of 0 and 255 is 127.5, cut to 127, which is 7f in hexadecimal. The stop
    // colour WHITE also shows that names are matched whatever their case.
    EXPECT_TRUE(html.contains(QStringLiteral("bgcolor=\"#7f7f7f\""))) << html.toStdString();
}

TEST(RichText, PlainTextOfMarkup)
{
    // The line break inside the first item starts a new line without a number of its own, so
    // "dalej" stays part of item 1 and the next part is still number 2.
    EXPECT_EQ(MarkupNaTekst(UtworzMarkupKomunikatu(QStringLiteral("Uwaga|raz<LineBreak/>dalej|dwa"), 4)),
              QStringLiteral("Uwaga\n1. raz\ndalej\n2. dwa"));
    // This input is plain text, so its "<" is kept. The CR LF pair counts as one line break, here
    // and in the rich text below, where it gives a single br.
    EXPECT_EQ(TekstLubMarkupNaTekst(QStringLiteral("a < b\r\nc")), QStringLiteral("a < b\nc"));
    EXPECT_EQ(TekstLubMarkupNaRichText(QStringLiteral("a < b\r\nc")), QStringLiteral("a &lt; b<br/>c"));
}

} // namespace
} // namespace qx
