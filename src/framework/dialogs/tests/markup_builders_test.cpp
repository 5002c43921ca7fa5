// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_builders.h"

#include "core/errors/exception.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Writes nothing outside the test: the dump folder points at a folder that
// does not exist unless a test makes it.
class Markup : public ::testing::Test {
protected:
    // The folder "brak" is never created, and markup is dumped only into a folder that exists, so
    // the tests using this fixture write no files unless they set another folder.
    void SetUp() override { UstawKatalogZrzutuMarkup(tmp.filePath(QStringLiteral("brak"))); }
    // The dump folder is a global setting that outlives the fixture. It is cleared here so that
    // later tests do not keep a path into a temporary folder that is about to be removed.
    void TearDown() override { UstawKatalogZrzutuMarkup({}); }
    QTemporaryDir tmp;
};

// Everything style 4 writes before the heading. Styles 5 and 7 differ from it only in the two
// gradient colours, so their cases reuse this string and replace "#ffffff" and "#c9d9ef". Changing
// those two colours here would make the replacements find nothing.
const QString Styl4Przed = QStringLiteral(
    "<Border xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation' "
    "xmlns:x='http://schemas.microsoft.com/winfx/2006/xaml' VerticalAlignment=\"Center\" "
    "HorizontalAlignment=\"Center\" Padding=\"4\" BorderThickness=\"1\" BorderBrush=\"#767676\" "
    "Width=\"Auto\"><Border.Background><LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"0,1\">"
    "<GradientStop Color=\"#ffffff\" Offset=\"0\"/><GradientStop Color=\"#c9d9ef\" Offset=\"1\"/>"
    "</LinearGradientBrush></Border.Background><StackPanel TextBlock.FontFamily=\"Tahoma\">");
// Closes what the opening part left open, after two thin lines and an empty button row. It follows
// the last paragraph, or the heading when there are no paragraphs.
const QString Styl4Po = QStringLiteral(
    "<Border Height=\"1\" Background=\"#9ebbdd\" /><Border Height=\"1\" Background=\"White\" />"
    "<StackPanel Margin=\"1, 7, 0, 3\" Orientation=\"Horizontal\"></StackPanel></StackPanel>"
    "</Border>");
// Opens the heading block; the heading text and the closing tag are added in each case. A case
// with an empty heading leaves out the whole block, not just its text.
const QString Naglowek4 =
    QStringLiteral("<TextBlock TextWrapping=\"Wrap\" Padding=\"1, 3, 1, 3\" FontWeight=\"Bold\">");
// Opens one paragraph. The number, if there is one, stands inside the block in front of the text.
const QString Akapit4 = QStringLiteral("<TextBlock Padding=\"9, 6, 30, 7\" TextWrapping=\"Wrap\">");

// wynik is the complete markup, compared character by character, so attribute order, quotes and
// even odd spaces such as those around "=" are part of what is checked.
struct KomunikatCase {
    const char* name;
    QString tekst;
    int styl;
    QString wynik;
};

// Takes the parameter through WithParamInterface because Markup already derives from
// ::testing::Test. Going through Markup also gives each case the fixture's dump folder setting.
class Komunikaty : public Markup, public ::testing::WithParamInterface<KomunikatCase> {};

TEST_P(Komunikaty, GivesTheTemplate)
{
    // The four numbers passed are far from the template's own sizes, so one of them leaking into
    // the markup would break the comparison.
    const KomunikatCase& c = GetParam();
    // The sizes given are ignored: 15 and 11 always.
    EXPECT_EQ(UtworzMarkupKomunikatu(c.tekst, c.styl, 300, 200, 40, 30), c.wynik);
}

// Style 1 up to its first text. The heading and each paragraph then go into the same text block,
// each followed by two line breaks, which is why the case below ends with a pair of them before
// the closing tags.
const QString Styl1Przed = QStringLiteral(
    "<Border BorderBrush=\"Black\" BorderThickness=\"1\" Margin=\"1\"><Border.Background>"
    "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"1,0\"><GradientStop Color=\"ORANGE\" "
    "Offset=\"0\"/><GradientStop Color=\"YELLOW\" Offset=\"1\"/></LinearGradientBrush>"
    "</Border.Background><StackPanel><ScrollViewer Width= \"Auto\" Height=\"Auto\" Margin=\"2\">"
    "<TextBlock TextWrapping=\"Wrap\">");

// The text is split at bars and line breaks; the first part is the heading and the rest are
// paragraphs. Paragraphs are numbered only when there are at least two: "Uwaga|Brak danych" keeps
// "Brak danych" as it is, while "Nagłówek|pierwszy|drugi" gives "1. pierwszy" and "2. drugi".
// Style 0 never numbers, and it puts paragraphs into a Text attribute instead of the block's
// content. Inline tags pass through unescaped, so callers must escape plain text themselves. A
// style outside the known range gives an empty string, not an error.
INSTANTIATE_TEST_SUITE_P(
    Style, Komunikaty,
    ::testing::Values(
        KomunikatCase{"Style4HeadingAndOneParagraph", QStringLiteral("Uwaga|Brak danych"), 4,
                      Styl4Przed + Naglowek4 + "Uwaga</TextBlock>" + Akapit4 + "Brak danych</TextBlock>"
                          + Styl4Po},
        KomunikatCase{"Style4TwoParagraphsAreNumbered", QStringLiteral("Nagłówek|pierwszy|drugi"), 4,
                      Styl4Przed + Naglowek4 + "Nagłówek</TextBlock>" + Akapit4
                          + "1. pierwszy</TextBlock>" + Akapit4 + "2. drugi</TextBlock>" + Styl4Po},
        KomunikatCase{"LineBreaksSplitLikeBars", QStringLiteral("Nagłówek\r\npierwszy|drugi"), 4,
                      Styl4Przed + Naglowek4 + "Nagłówek</TextBlock>" + Akapit4
                          + "1. pierwszy</TextBlock>" + Akapit4 + "2. drugi</TextBlock>" + Styl4Po},
        KomunikatCase{"OneLineIsOnlyTheHeading", QStringLiteral("Sam nagłówek"), 4,
                      Styl4Przed + Naglowek4 + "Sam nagłówek</TextBlock>" + Styl4Po},
        KomunikatCase{"InlineMarkupPassesUnchanged",
                      QStringLiteral("<Bold>Firma</Bold>|a<LineBreak/>b"), 4,
                      Styl4Przed + Naglowek4 + "<Bold>Firma</Bold></TextBlock>" + Akapit4
                          + "a<LineBreak/>b</TextBlock>" + Styl4Po},
        KomunikatCase{"EmptyHeadingOfStyle7IsLeftOut", QStringLiteral("|jeden|dwa"), 7,
                      QString(Styl4Przed)
                              .replace(QStringLiteral("#ffffff"), QStringLiteral("#FFFFFF"))
                              .replace(QStringLiteral("#c9d9ef"), QStringLiteral("#D2FFFF"))
                          + Akapit4 + "1. jeden</TextBlock>" + Akapit4 + "2. dwa</TextBlock>"
                          + Styl4Po},
        KomunikatCase{"Style5Colours", QStringLiteral("A"), 5,
                      QString(Styl4Przed)
                              .replace(QStringLiteral("#ffffff"), QStringLiteral("#FFFFEA"))
                              .replace(QStringLiteral("#c9d9ef"), QStringLiteral("#FFFF80"))
                          + Naglowek4 + "A</TextBlock>" + Styl4Po},
        KomunikatCase{"Style1", QStringLiteral("Tytuł|raz|dwa"), 1,
                      Styl1Przed
                          + "<Run FontSize = \"15\" Foreground=\"BLUE\">Tytuł</Run><LineBreak/>"
                            "<LineBreak/>1. raz<LineBreak/><LineBreak/>2. dwa<LineBreak/><LineBreak/>"
                            "</TextBlock></ScrollViewer></StackPanel></Border>"},
        KomunikatCase{"Style3SwapsColoursWithoutScrollViewer", QStringLiteral("Tytuł|raz"), 3,
                      QStringLiteral(
                          "<Border BorderBrush=\"Black\" BorderThickness=\"1\" Margin=\"1\">"
                          "<Border.Background><LinearGradientBrush StartPoint=\"0, 0\" "
                          "EndPoint=\"1,0\"><GradientStop Color=\"YELLOW\" Offset=\"0\"/>"
                          "<GradientStop Color=\"ORANGE\" Offset=\"1\"/></LinearGradientBrush>"
                          "</Border.Background><StackPanel><TextBlock FontSize = \"15\" "
                          "Margin = \"10\" TextWrapping=\"Wrap\"><Run FontSize = \"15\" "
                          "Foreground=\"BLUE\">Tytuł</Run><LineBreak/><LineBreak/>raz<LineBreak/>"
                          "<LineBreak/></TextBlock></StackPanel></Border>")},
        KomunikatCase{"Style0NumbersNothing", QStringLiteral("Tytuł|raz|dwa"), 0,
                      QStringLiteral(
                          "<Border BorderBrush=\"DARKBLUE\" BorderThickness=\"1\"><Border.Background>"
                          "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"1,0\"><GradientStop "
                          "Color=\"#00FFFFFF\" Offset=\"0\"/><GradientStop Color=\"#00F4E8DC\" "
                          "Offset=\"0.5\"/></LinearGradientBrush></Border.Background><StackPanel>"
                          "<TextBlock TextWrapping=\"Wrap\" VerticalAlignment=\"Top\" Margin=\"3\" "
                          "FontWeight=\"Bold\">Tytuł</TextBlock>"
                          "<TextBlock TextWrapping=\"Wrap\" VerticalAlignment=\"Top\" Margin=\"3\" "
                          "TextWrapping=\"Wrap\" Text=\"raz\"> </TextBlock>"
                          "<TextBlock TextWrapping=\"Wrap\" VerticalAlignment=\"Top\" Margin=\"3\" "
                          "TextWrapping=\"Wrap\" Text=\"dwa\"> </TextBlock></StackPanel></Border>")},
        KomunikatCase{"Style2UsesTheFixedSizes", QStringLiteral("Tytuł|raz"), 2,
                      QStringLiteral(
                          "<Border Margin=\"2, 10, 2, 2\" Background=\"white\" "
                          "BorderBrush=\"#16538c\" BorderThickness=\"1\" ><Grid><Grid.RowDefinitions>"
                          "<RowDefinition Height=\"Auto\"/><RowDefinition Height=\"Auto\"/>"
                          "<RowDefinition Height=\"Auto\"/></Grid.RowDefinitions>"
                          "<Border Margin=\"4, -6, 4, 0\" BorderThickness=\"2\" BorderBrush=\"#16538c\" >"
                          "<Border.Background><LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"0, 1\">"
                          "<GradientStop Offset=\"0\" Color=\"AZURE\"/><GradientStop Offset=\"1\" "
                          "Color=\"LAVENDER\"/></LinearGradientBrush></Border.Background>"
                          "<TextBlock TextWrapping=\"Wrap\" Margin=\"4\" FontSize=\"15\" "
                          "HorizontalAlignment=\"LEFT\" Foreground=\"SLATEGRAY\" FontWeight=\"Bold\">"
                          "Tytuł</TextBlock></Border><StackPanel Grid.Row=\"1\" Margin=\"3\">"
                          "<TextBlock TextWrapping=\"Wrap\" FontSize=\"11\" TextWrapping=\"Wrap\">raz"
                          "</TextBlock></StackPanel><Grid Grid.Row=\"2\" Margin=\"10, 0, 10, 10\">"
                          "<Grid.RowDefinitions><RowDefinition /><RowDefinition/></Grid.RowDefinitions>"
                          "<Grid.ColumnDefinitions><ColumnDefinition /><ColumnDefinition />"
                          "</Grid.ColumnDefinitions></Grid></Grid></Border>")},
        KomunikatCase{"Style9IsEmpty", QStringLiteral("A|B"), 9, QString()},
        KomunikatCase{"NegativeStyleIsEmpty", QStringLiteral("A|B"), -1, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Markup, ListTakesTheSizesItIsGiven)
{
    // Unlike the message function above, the list function uses the last two numbers: 20 for the
    // heading and 9 for the paragraph. The list is already split, so its first item is the
    // heading.
    const QString m = UtworzMarkupZListy({QStringLiteral("T"), QStringLiteral("p")}, 2, 0, 0, 20, 9);
    EXPECT_TRUE(m.contains(QStringLiteral("FontSize=\"20\" HorizontalAlignment=\"LEFT\"")));
    EXPECT_TRUE(m.contains(QStringLiteral("FontSize=\"9\" TextWrapping=\"Wrap\">p<")));
}

TEST_F(Markup, EmptyHeadingOfStyle2KeepsTheBandClosed)
{
    const QString m = UtworzMarkupKomunikatu(QStringLiteral("|a"), 2);
    // In style 2 this colour is used only by the heading's text block, so its absence shows that
    // the block was left out.
    EXPECT_FALSE(m.contains(QStringLiteral("SLATEGRAY")));
    // The coloured band itself stays: its border is closed directly after the background. Dropping
    // the closing tag together with the heading would leave the markup unbalanced.
    EXPECT_TRUE(m.contains(QStringLiteral("</Border.Background></Border><StackPanel Grid.Row=\"1\" "
                                          "Margin=\"3\"><TextBlock")));
}

TEST_F(Markup, StyleColours)
{
    // The second argument picks the gradient end: 0 for the first colour and 1 for the last.
    EXPECT_EQ(KolorStyluMarkup(6, 0), QStringLiteral("#FFCECE"));
    EXPECT_EQ(KolorStyluMarkup(6, 1), QStringLiteral("#FF5757"));
    EXPECT_EQ(KolorStyluMarkup(8, 1), QStringLiteral("#E8CEFF"));
    // Style 3 has a gradient too, but its colours are not available through this function. An
    // unknown style or an index past 1 gives an empty string, so a caller has to be ready for no
    // colour.
    EXPECT_EQ(KolorStyluMarkup(3, 0), QString());
    EXPECT_EQ(KolorStyluMarkup(4, 2), QString());
}

TEST_F(Markup, Wrappers)
{
    // The horizontal alignment is passed first but written second, so swapping the two arguments
    // would still give well-formed markup with the wrong placement. The leading space is part of
    // the result, and the framed table below repeats it.
    EXPECT_EQ(OpakujWStroneMarkup(QStringLiteral("X"), QStringLiteral("LEFT"), QStringLiteral("TOP")),
              QStringLiteral(" <Page VerticalAlignment=\"TOP\" HorizontalAlignment=\"LEFT\">X</Page>"));
    // The numbers 1 and 2 give two columns and two rows, so the first number is not a plain count.
    // The content goes in after both lists of definitions, just before the closing tag.
    EXPECT_EQ(UtworzSiatkeMarkup(1, 2, QStringLiteral("C"), QStringLiteral("CENTER"),
                                 QStringLiteral("TOP")),
              QStringLiteral(" <Grid VerticalAlignment=\"TOP\" HorizontalAlignment=\"CENTER\">"
                             "<Grid.ColumnDefinitions><ColumnDefinition Width=\"Auto\" />"
                             "<ColumnDefinition Width=\"Auto\" /></Grid.ColumnDefinitions>"
                             "<Grid.RowDefinitions><RowDefinition Height=\"Auto\"/>"
                             "<RowDefinition Height=\"Auto\"/></Grid.RowDefinitions>C</Grid>"));
    // The height limit of 100 and the centring are not among the arguments; the function adds them
    // itself. So is the space after the content, which has to stay for the exact comparison.
    EXPECT_EQ(UtworzRamkeZPrzewijaniem(QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("red"),
                                       QStringLiteral("blue"), QStringLiteral("2"), QStringLiteral("3")),
              QStringLiteral("<Border Margin=\"1\" Background=\"red\" BorderBrush=\"blue\" "
                             "BorderThickness=\"2\" CornerRadius=\"3\"><ScrollViewer MaxHeight=\"100\" "
                             "Margin=\"2\" HorizontalAlignment=\"CENTER\" VerticalAlignment=\"CENTER\">X "
                             "</ScrollViewer></Border>"));
    // Only the width and height come from the caller; the margin is fixed. Sizes are passed as
    // strings so that "Auto" can stand beside a number.
    EXPECT_EQ(OpakujWScrollViewer(QStringLiteral("X"), QStringLiteral("200"), QStringLiteral("Auto")),
              QStringLiteral("<ScrollViewer Width=\"200\" Height=\"Auto\" Margin=\"2\" >X</ScrollViewer>"));
}

// Two fields and two records, with a null in the second record, so one set covers number formats,
// an empty value and the counting of rows.
TDaneMarkup dane()
{
    TDaneMarkup d;
    d.Pola = {{QStringLiteral("Nr"), TypPolaMarkup::Calkowite},
              {QStringLiteral("Kwota"), TypPolaMarkup::Rzeczywiste}};
    d.Rekordy = {{7, 1234567.891}, {QVariant(), 0.5}};
    return d;
}

// The row comes first in the parameters, but the template numbers the column first, hence the
// swapped order of the arg calls. The last call fills both texts in one pass, so a percent sign
// with a digit in the alignment would not be replaced by the value.
QString komorka(int wiersz, int kolumna, const QString& wyrownanie, const QString& wartosc)
{
    return QStringLiteral("<Border Margin=\"4, 2, 4, 2\" Grid.Column='%1' Grid.Row='%2' "
                          "Background=\"WHITE\"><TextBlock TextAlignment=\"%3\" Foreground=\"BLACK\">"
                          "%4</TextBlock></Border>")
        .arg(kolumna)
        .arg(wiersz)
        .arg(wyrownanie, wartosc);
}

// The header sits in row 0, bold and centred whatever the type of its field, so only the column
// and the name vary.
QString naglowek(int kolumna, const QString& nazwa)
{
    return QStringLiteral("<Border Margin=\"4, 2, 4, 2\" Grid.Column='%1' Grid.Row='0' "
                          "Background=\"WHITE\"><TextBlock FontWeight=\"Bold\" TextAlignment=\"CENTER\" "
                          "Foreground=\"BLACK\">%2</TextBlock></Border>")
        .arg(kolumna)
        .arg(nazwa);
}

TEST_F(Markup, CellsAreTheHeaderThenEveryRecord)
{
    int licznik = 0;
    // The header takes row 0, so the first record is written to row 1. 1234567.891 is rounded to
    // two decimals, grouped in threes and given a decimal comma, and 0.5 is padded to "0,50". The
    // null still gets its cell, only with no text, so the columns stay aligned.
    EXPECT_EQ(UtworzKomorkiMarkupZDanych(dane(), licznik),
              naglowek(0, "Nr") + naglowek(1, "Kwota") + komorka(1, 0, "RIGHT", "7")
                  + komorka(1, 1, "RIGHT", "1 234 567,89") + komorka(2, 0, "RIGHT", "")
                  + komorka(2, 1, "RIGHT", "0,50"));
    // The counter comes back as the number of rows, header included: 1 + 2 records = 3.
    EXPECT_EQ(licznik, 3);
}

TEST_F(Markup, EmptyResultHasNoCellsButItsColumns)
{
    TDaneMarkup d = dane();
    // Only the records go; the field list stays, and the grid takes its columns from it.
    d.Rekordy.clear();
    int licznik = 0;
    const QString komorki = UtworzKomorkiMarkupZDanych(d, licznik);
    // Without records not even the header is written, so the caller gets an empty string and not a
    // lone title row.
    EXPECT_EQ(komorki, QString());
    const QString siatka = UtworzSiatkeMarkupZDanych(d, komorki, QStringLiteral("CENTER"),
                                                     QStringLiteral("CENTER"));
    // The columns follow the two fields even though there are no cells, and one row definition
    // remains, so the grid keeps a valid shape.
    EXPECT_EQ(siatka.count(QStringLiteral("<ColumnDefinition ")), 2);
    EXPECT_EQ(siatka.count(QStringLiteral("<RowDefinition ")), 1);
}

// wyrownanie and tekst are what the cell must show; wartosc is the raw value as a query might
// deliver it, which need not have the type the field's kind suggests.
struct PoleCase {
    const char* name;
    TypPolaMarkup typ;
    QVariant wartosc;
    QString wyrownanie;
    QString tekst;
};

// Built like Komunikaty: the fixture comes from Markup and the parameter from the interface class.
class Pola : public Markup, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(Pola, ValueAndAlignmentByKind)
{
    const PoleCase& c = GetParam();
    // One field and one record are enough; the cell is expected in row 1 because row 0 belongs to
    // the header.
    TDaneMarkup d;
    d.Pola = {{QStringLiteral("P"), c.typ}};
    d.Rekordy = {{c.wartosc}};
    EXPECT_EQ(UtworzKomorkeMarkup(d, 0, 1, 0), komorka(1, 0, c.wyrownanie, c.tekst));
}

// The field's kind decides both format and alignment, not the type held by the value: an integer 0
// in a logical field gives "NIE", and a date that arrives as text is shown unchanged. Currency is
// a whole number of ten-thousandths, so 123456789 is 12345.6789 and shows as "12 345,68". Date
// with time keeps only the day. An unknown kind gets an empty alignment. Text is escaped here,
// unlike in the messages. A null gives an empty text but keeps the alignment of its kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Pola,
    ::testing::Values(
        PoleCase{"Integer", TypPolaMarkup::Calkowite, 42, "RIGHT", "42"},
        PoleCase{"True", TypPolaMarkup::Logiczne, true, "CENTER", "TAK"},
        PoleCase{"FalseFromSqliteInteger", TypPolaMarkup::Logiczne, 0, "CENTER", "NIE"},
        PoleCase{"Float", TypPolaMarkup::Rzeczywiste, -1234.5, "RIGHT", "-1 234,50"},
        PoleCase{"Currency", TypPolaMarkup::Kwota, qlonglong(123456789), "RIGHT", "12 345,68"},
        PoleCase{"Date", TypPolaMarkup::Data, QDate(2024, 3, 5), "CENTER", "2024-03-05"},
        PoleCase{"DateAsText", TypPolaMarkup::Data, QStringLiteral("2024-03-05"), "CENTER", "2024-03-05"},
        PoleCase{"Time", TypPolaMarkup::Czas, QTime(7, 5, 9), "CENTER", "07:05:09"},
        PoleCase{"DateTimeDropsTheTime", TypPolaMarkup::DataICzas,
                 QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "CENTER", "2024-12-31"},
        PoleCase{"Unknown", TypPolaMarkup::Nieznane, QStringLiteral("x"), "", "x"},
        PoleCase{"Text", TypPolaMarkup::Tekst, QStringLiteral("Kowalski"), "LEFT", "Kowalski"},
        PoleCase{"TextIsEscaped", TypPolaMarkup::Tekst, QStringLiteral("A&B <Sp>"), "LEFT",
                 "A&amp;B &lt;Sp&gt;"},
        PoleCase{"NullDateIsEmpty", TypPolaMarkup::Data, QVariant(), "CENTER", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Markup, FramedTable)
{
    TDaneMarkup d;
    d.Pola = {{QStringLiteral("A"), TypPolaMarkup::Tekst}};
    d.Rekordy = {{QStringLiteral("x")}};
    // One field and one record make one column and two rows, the extra row being the header. The
    // expected text is assembled from the inside out: cells into the grid, grid into the page,
    // page into the frame.
    const QString siatka = QStringLiteral(
        " <Grid VerticalAlignment=\"CENTER\" HorizontalAlignment=\"CENTER\"><Grid.ColumnDefinitions>"
        "<ColumnDefinition Width=\"Auto\" /></Grid.ColumnDefinitions><Grid.RowDefinitions>"
        "<RowDefinition Height=\"Auto\"/><RowDefinition Height=\"Auto\"/></Grid.RowDefinitions>")
        + naglowek(0, "A") + komorka(1, 0, "LEFT", "x") + QStringLiteral("</Grid>");
    // Both outer forms tested below contain this same page, so it is built once.
    const QString strona = QStringLiteral(" <Page VerticalAlignment=\"CENTER\" HorizontalAlignment=\"CENTER\">")
        + siatka + QStringLiteral("</Page>");
    // The plain table is the page inside the scrolling frame, with the frame's colours and sizes
    // chosen by the function. The space before the closing tag is the one the frame adds after its
    // content.
    EXPECT_EQ(UtworzTabeleMarkupZDanych(d),
              QStringLiteral("<Border Margin=\"2, 2, 2, 2\" Background=\"white\" BorderBrush=\"#16538c\" "
                             "BorderThickness=\"2\" CornerRadius=\"4,4,4,4\"><ScrollViewer MaxHeight=\"100\" "
                             "Margin=\"2\" HorizontalAlignment=\"CENTER\" VerticalAlignment=\"CENTER\">")
                  + strona + QStringLiteral(" </ScrollViewer></Border>"));
    // The titled form does not reuse that frame. It has a grid of its own with the title in row 0
    // and the page in row 1, placed inside a text block. The two empty borders only draw the boxes
    // behind the rows and come before the texts.
    EXPECT_EQ(UtworzTabeleMarkupZTytulem(d, QStringLiteral("Wyniki")),
              QStringLiteral(
                  "<Border BorderBrush=\"Black\" BorderThickness=\"1\" Margin=\"20\" Width=\"Auto\" "
                  "HorizontalAlignment=\"CENTER\"><ScrollViewer><Grid ><Grid.ColumnDefinitions>"
                  "<ColumnDefinition Width=\"Auto\"/></Grid.ColumnDefinitions><Grid.RowDefinitions>"
                  "<RowDefinition Height = \"Auto\"/><RowDefinition Height = \"*\"/>"
                  "</Grid.RowDefinitions><Border BorderBrush=\"GRAY\" BorderThickness=\"1\" "
                  "Background = \"WHITE\" Grid.Row=\"0\"></Border><Border BorderBrush=\"GRAY\" "
                  "BorderThickness=\"1\" Background = \"WHITE\" Grid.Row=\"1\"></Border>"
                  "<TextBlock FontWeight = \"Bold\" Grid.Row = \"0\" TextWrapping = \"Wrap\" "
                  "VerticalAlignment=\"Center\" HorizontalAlignment=\"Center\" "
                  "Margin = \"15,15,15,15\" >Wyniki</TextBlock><TextBlock Margin =\"10,10,10,10\" "
                  "Grid.Row = \"1\" >")
                  + strona + QStringLiteral("</TextBlock></Grid></ScrollViewer></Border>"));
}

TEST_F(Markup, DumpOnlyIntoAnExistingFolder)
{
    const QString katalog = tmp.filePath(QStringLiteral("xml"));
    UstawKatalogZrzutuMarkup(katalog);
    // The result is not needed; the call is made only for its side effect, which must neither
    // write a file nor create the missing folder.
    UtworzMarkupKomunikatu(QStringLiteral("A"), 4);
    EXPECT_FALSE(QDir(katalog).exists());

    // Once the folder exists, the next call writes into it with no further setting, so the check
    // for the folder happens on each dump.
    ASSERT_TRUE(QDir().mkpath(katalog));
    const QString m = UtworzMarkupKomunikatu(QStringLiteral("A|B"), 4);
    const QStringList pliki = QDir(katalog).entryList(QDir::Files);
    // Stops the test here if the count is wrong, because the lines below read the first entry.
    ASSERT_EQ(pliki.size(), 1);
    // The name ends in a timestamp of 14 digits: four for the year and two each for month, day,
    // hour, minute and second. Its exact value depends on the clock, so only the form is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^PlikXML\\d{14}\\.xml$")).match(pliki[0]).hasMatch())
        << pliki[0].toStdString();
    QFile f(QDir(katalog).filePath(pliki[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds exactly the returned markup in UTF-8, followed by one line break.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), m + QStringLiteral("\r\n"));
}

TEST_F(Markup, DumpThatCannotBeWrittenReachesTheCaller)
{
    // A folder where the file name is taken by a folder: the write fails.
    const QString katalog = tmp.filePath(QStringLiteral("xml"));
    UstawKatalogZrzutuMarkup(katalog);
    ASSERT_TRUE(QDir().mkpath(katalog));
    // The file name carries the current second, which may change between this loop and the call.
    // Folders are therefore made for this second and the next two, so the name is taken in each
    // case. A file cannot be opened for writing where a folder of that name stands, and this works
    // whatever rights the user has.
    for (int s = 0; s <= 2; ++s)
        QDir().mkpath(QDir(katalog).filePath(
            QStringLiteral("PlikXML")
            + QDateTime::currentDateTime().addSecs(s).toString(QStringLiteral("yyyyMMddHHmmss"))
            + QStringLiteral(".xml")));
    // Wrapping functions dump their result as well, not only the message builder. A failed write
    // is not swallowed: the caller gets an Exception instead of the markup, so setting a dump
    // folder can make these functions throw.
    EXPECT_THROW(OpakujWScrollViewer(QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("1")),
                 Exception);
}

} // namespace
} // namespace qx
