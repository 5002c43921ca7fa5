// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_builders.h"

#include <QRegularExpression>

namespace qx {

// Assembles message and table markup by joining strings. For a message, the text is split into
// lines, kopertaPrzed opens the style's frame, naglowekStylu and akapitStylu fill it, and
// kopertaPo closes it; an element opened by one may be closed by another, so a style's pieces must
// be changed together. Texts go in unescaped. UtworzMarkupZListy and OpakujWScrollViewer also pass
// their result to ZrzucMarkupDoPliku. This global is read each time a style 0 message is built, so
// a change affects later messages only.
TKoloryLiniiSiatki KoloryLiniiSiatki;

namespace {

// Both pointers refer to zero-terminated literals, which KolorStyluMarkup relies on when it calls
// fromUtf16 without a length.
struct KoloryStylu {
    const char16_t* gora;
    const char16_t* dol;
};

// Styles 4 to 8.
constexpr KoloryStylu KoloryStylowMarkup[] = {
    {u"#ffffff", u"#c9d9ef"},
    {u"#FFFFEA", u"#FFFF80"},
    {u"#FFCECE", u"#FF5757"},
    {u"#FFFFFF", u"#D2FFFF"},
    {u"#F8F0FF", u"#E8CEFF"},
};

QString kolorSiatki(quint32 kolor)
{
    // Padding to 8 digits keeps the leading zero byte: 0x00F4E8DC becomes "#00F4E8DC".
    return u'#' + QStringLiteral("%1").arg(kolor, 8, 16, QLatin1Char('0')).toUpper();
}

QString numer(int indeks, bool numerowac)
{
    // The number is the line's index, and the heading has index 0, so the first paragraph gets "1.
    // ".
    return numerowac ? QString::number(indeks) + QStringLiteral(". ") : QString();
}

// Style 1 and 3 share everything but the order of the two colours and the
// inner part.
QString kopertaPoziomegoGradientu(const QString& od, const QString& doKoloru)
{
    // Leaves the Border and the StackPanel open; kopertaPo closes them for styles 1 and 3.
    return QStringLiteral("<Border BorderBrush=\"Black\" BorderThickness=\"1\" Margin=\"1\">"
                          "<Border.Background>"
                          "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"1,0\">"
                          "<GradientStop Color=\"")
        + od + QStringLiteral("\" Offset=\"0\"/><GradientStop Color=\"") + doKoloru
        + QStringLiteral("\" Offset=\"1\"/>"
                         "</LinearGradientBrush>"
                         "</Border.Background>"
                         "<StackPanel>");
}

// Returns the heading in the form its style's frame expects. rozmiarNaglowka reaches style 2 only;
// the other styles have a fixed size or none.
QString naglowekStylu(int styl, const QString& linia, int rozmiarNaglowka)
{
    switch (styl) {
    case 0:
        return QStringLiteral("<TextBlock TextWrapping=\"Wrap\" VerticalAlignment=\"Top\" "
                              "Margin=\"3\" FontWeight=\"Bold\">")
            + linia + QStringLiteral("</TextBlock>");
    case 1:
    case 3:
        // A Run, not a TextBlock, because kopertaPrzed has already opened one TextBlock around the
        // whole message; the line breaks make the gap that separate blocks would give.
        return QStringLiteral("<Run FontSize = \"15\" Foreground=\"BLUE\">") + linia
            + QStringLiteral("</Run><LineBreak/><LineBreak/>");
    case 2:
        // Besides the heading text, this closes the heading Border left open by kopertaPrzed and
        // opens the StackPanel in row 1 that takes the paragraphs and is closed by kopertaPo.
        return QStringLiteral("<TextBlock TextWrapping=\"Wrap\" Margin=\"4\" FontSize=\"")
            + QString::number(rozmiarNaglowka)
            + QStringLiteral("\" HorizontalAlignment=\"LEFT\" Foreground=\"SLATEGRAY\" "
                             "FontWeight=\"Bold\">")
            + linia
            + QStringLiteral("</TextBlock></Border><StackPanel Grid.Row=\"1\" Margin=\"3\">");
    default:
        return QStringLiteral("<TextBlock TextWrapping=\"Wrap\" Padding=\"1, 3, 1, 3\" "
                              "FontWeight=\"Bold\">")
            + linia + QStringLiteral("</TextBlock>");
    }
}

// Returns one paragraph, with nr already formatted or empty. As with headings, the size argument
// is used by style 2 alone.
QString akapitStylu(int styl, const QString& nr, const QString& linia, int rozmiarAkapitu)
{
    switch (styl) {
    case 0:
        // The line becomes an attribute value here, not element content as in the other styles. nr
        // is left out, in step with numerowac, which is false for style 0.
        return QStringLiteral("<TextBlock TextWrapping=\"Wrap\" VerticalAlignment=\"Top\" "
                              "Margin=\"3\" TextWrapping=\"Wrap\" Text=\"")
            + linia + QStringLiteral("\"> </TextBlock>");
    case 1:
    case 3:
        // Still inside the shared TextBlock, so paragraphs are parted by line breaks.
        return nr + linia + QStringLiteral("<LineBreak/><LineBreak/>");
    case 2:
        return QStringLiteral("<TextBlock TextWrapping=\"Wrap\" FontSize=\"")
            + QString::number(rozmiarAkapitu) + QStringLiteral("\" TextWrapping=\"Wrap\">") + nr
            + linia + QStringLiteral("</TextBlock>");
    default:
        return QStringLiteral("<TextBlock Padding=\"9, 6, 30, 7\" TextWrapping=\"Wrap\">") + nr
            + linia + QStringLiteral("</TextBlock>");
    }
}

// Opens the style's frame up to the point where the heading goes. What stays open here must match
// kopertaPo and, for style 2, the heading step as well.
QString kopertaPrzed(int styl)
{
    switch (styl) {
    case 0:
        // The second stop is at 0.5, so the colour blends over the left half and stays at
        // OddLineColor over the right half.
        return QStringLiteral("<Border BorderBrush=\"DARKBLUE\" BorderThickness=\"1\">"
                              "<Border.Background>"
                              "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"1,0\">"
                              "<GradientStop Color=\"")
            + kolorSiatki(KoloryLiniiSiatki.EvenLineColor)
            + QStringLiteral("\" Offset=\"0\"/><GradientStop Color=\"")
            + kolorSiatki(KoloryLiniiSiatki.OddLineColor)
            + QStringLiteral("\" Offset=\"0.5\"/>"
                             "</LinearGradientBrush>"
                             "</Border.Background>"
                             "<StackPanel>");
    case 1:
        return kopertaPoziomegoGradientu(QStringLiteral("ORANGE"), QStringLiteral("YELLOW"))
            + QStringLiteral("<ScrollViewer Width= \"Auto\" Height=\"Auto\" Margin=\"2\">"
                             "<TextBlock TextWrapping=\"Wrap\">");
    case 2:
        // Three rows: the heading Border in row 0, the paragraphs in row 1 and the grid from
        // kopertaPo in row 2. The heading Border is left open, so something must close it even
        // when there is no heading.
        return QStringLiteral("<Border Margin=\"2, 10, 2, 2\" Background=\"white\" "
                              "BorderBrush=\"#16538c\" BorderThickness=\"1\" >"
                              "<Grid>"
                              "<Grid.RowDefinitions>"
                              "<RowDefinition Height=\"Auto\"/>"
                              "<RowDefinition Height=\"Auto\"/>"
                              "<RowDefinition Height=\"Auto\"/>"
                              "</Grid.RowDefinitions>"
                              "<Border Margin=\"4, -6, 4, 0\" BorderThickness=\"2\" "
                              "BorderBrush=\"#16538c\" >"
                              "<Border.Background>"
                              "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"0, 1\">"
                              "<GradientStop Offset=\"0\" Color=\"AZURE\"/>"
                              "<GradientStop Offset=\"1\" Color=\"LAVENDER\"/>"
                              "</LinearGradientBrush>"
                              "</Border.Background>");
    case 3:
        return kopertaPoziomegoGradientu(QStringLiteral("YELLOW"), QStringLiteral("ORANGE"))
            + QStringLiteral("<TextBlock FontSize = \"15\" Margin = \"10\" TextWrapping=\"Wrap\">");
    default:
        // Styles 4 to 8 differ only in the two colours; the end point "0,1" makes the gradient run
        // from top to bottom.
        return QStringLiteral(
                   "<Border "
                   "xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation' "
                   "xmlns:x='http://schemas.microsoft.com/winfx/2006/xaml' "
                   "VerticalAlignment=\"Center\" HorizontalAlignment=\"Center\" Padding=\"4\" "
                   "BorderThickness=\"1\" BorderBrush=\"#767676\" Width=\"Auto\">"
                   "<Border.Background>"
                   "<LinearGradientBrush StartPoint=\"0, 0\" EndPoint=\"0,1\">"
                   "<GradientStop Color=\"")
            + KolorStyluMarkup(styl, 0) + QStringLiteral("\" Offset=\"0\"/><GradientStop Color=\"")
            + KolorStyluMarkup(styl, 1)
            + QStringLiteral("\" Offset=\"1\"/>"
                             "</LinearGradientBrush>"
                             "</Border.Background>"
                             "<StackPanel TextBlock.FontFamily=\"Tahoma\">");
    }
}

// Closes, innermost first, what kopertaPrzed and the heading step left open.
QString kopertaPo(int styl)
{
    switch (styl) {
    case 0:
        return QStringLiteral("</StackPanel></Border>");
    case 1:
        return QStringLiteral("</TextBlock></ScrollViewer></StackPanel></Border>");
    case 2:
        return QStringLiteral("</StackPanel>"
                              "<Grid Grid.Row=\"2\" Margin=\"10, 0, 10, 10\">"
                              "<Grid.RowDefinitions>"
                              "<RowDefinition />"
                              "<RowDefinition/>"
                              "</Grid.RowDefinitions>"
                              "<Grid.ColumnDefinitions>"
                              "<ColumnDefinition />"
                              "<ColumnDefinition />"
                              "</Grid.ColumnDefinitions>"
                              "</Grid>"
                              "</Grid>"
                              "</Border>");
    case 3:
        return QStringLiteral("</TextBlock></StackPanel></Border>");
    default:
        // Two lines of height 1, the coloured one above the white one, and an empty horizontal
        // panel finish the message before the frame closes.
        return QStringLiteral("<Border Height=\"1\" Background=\"#9ebbdd\" />"
                              "<Border Height=\"1\" Background=\"White\" />"
                              "<StackPanel Margin=\"1, 7, 0, 3\" Orientation=\"Horizontal\">"
                              "</StackPanel></StackPanel></Border>");
    }
}

// Like a string list's text: CR, LF or CRLF end a line; a text ending in a
// line break has no empty last line.
QStringList podzielNaLinie(const QString& tekst)
{
    // CRLF must come first among the alternatives; otherwise its CR and LF would match as two
    // breaks with an empty line between them.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QStringList linie = tekst.split(koniecLinii);
    // Only one empty last line is dropped: "a\n\n" gives "a" and an empty line. An empty text
    // splits into one empty string and so ends up as no lines at all.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

} // namespace

QString KolorStyluMarkup(int styl, int indeks)
{
    // This check keeps the table index styl - 4 within 0 to 4, the five entries of
    // KoloryStylowMarkup.
    if (styl < 4 || styl > 8 || indeks < 0 || indeks > 1)
        return {};
    const KoloryStylu& k = KoloryStylowMarkup[styl - 4];
    return QString::fromUtf16(indeks == 0 ? k.gora : k.dol);
}

QString UtworzMarkupKomunikatu(const QString& tekst, int styl, int, int, int, int)
{
    QString t = tekst;
    // After this, a bar and a real line break are split alike, so "A|B|" gives the two lines A and
    // B.
    t.replace(u'|', QStringLiteral("\r\n"));
    return UtworzMarkupZListy(podzielNaLinie(t), styl, 0, 0, 15, 11);
}

// Builds the whole message from lines already split. Unlike UtworzMarkupKomunikatu, it passes the
// caller's sizes on, though they show in style 2 only.
QString UtworzMarkupZListy(const QStringList& linie, int styl, int, int, int rozmiarNaglowka,
                           int rozmiarAkapitu)
{
    QString wynik;
    // For a style outside 0 to 8 wynik stays empty, but it still goes to the dump below.
    if (styl >= 0 && styl <= 8) {
        // Styles that may go without a heading leave out an empty first
        // line instead of drawing an empty (or "0.") paragraph for it.
        const bool naglowekOpcjonalny = styl == 2 || styl >= 4;
        // The heading counts towards the three, even when it is empty: H, a, b gives "1. a" and
        // "2. b", while H, a leaves a unnumbered.
        const bool numerowac = styl != 0 && linie.size() >= 3;
        QString tresc;
        for (int i = 0; i < linie.size(); ++i) {
            if (i == 0) {
                // Styles 0, 1 and 3 draw the heading even when it is empty. Style 2 may skip it,
                // but must still close the heading Border and open the paragraphs' StackPanel, as
                // naglowekStylu would have done.
                if (!(naglowekOpcjonalny && linie[0].isEmpty()))
                    tresc += naglowekStylu(styl, linie[0], rozmiarNaglowka);
                else if (styl == 2)
                    tresc += QStringLiteral("</Border><StackPanel Grid.Row=\"1\" Margin=\"3\">");
                continue;
            }
            tresc += akapitStylu(styl, numer(i, numerowac), linie[i], rozmiarAkapitu);
        }
        // With no lines the loop never runs, so style 2 needs the same closing and opening here
        // for kopertaPo to match.
        if (styl == 2 && linie.isEmpty())
            tresc += QStringLiteral("</Border><StackPanel Grid.Row=\"1\" Margin=\"3\">");
        wynik = kopertaPrzed(styl) + tresc + kopertaPo(styl);
    }
    // A failed dump throws, and the caller then gets no markup.
    ZrzucMarkupDoPliku(wynik);
    return wynik;
}

// The horizontal alignment comes first in the arguments but second in the markup; both are
// strings, so swapped arguments would compile.
QString OpakujWStroneMarkup(const QString& tresc, const QString& poziomo, const QString& pionowo)
{
    return QStringLiteral(" <Page VerticalAlignment=\"") + pionowo
        + QStringLiteral("\" HorizontalAlignment=\"") + poziomo + QStringLiteral("\">") + tresc
        + QStringLiteral("</Page>");
}

QString UtworzSiatkeMarkup(int wierszeDanych, int kolumny, const QString& komorki,
                           const QString& poziomo, const QString& pionowo)
{
    QString s = QStringLiteral(" <Grid VerticalAlignment=\"") + pionowo
        + QStringLiteral("\" HorizontalAlignment=\"") + poziomo + QStringLiteral("\">");
    s += QStringLiteral("<Grid.ColumnDefinitions>");
    for (int i = 0; i < kolumny; ++i)
        s += QStringLiteral("<ColumnDefinition Width=\"Auto\" />");
    s += QStringLiteral("</Grid.ColumnDefinitions><Grid.RowDefinitions>");
    // One row more than the records, for the header: 3 records give rows 0 to 3, and an empty
    // result still has row 0.
    for (int i = 0; i < wierszeDanych + 1; ++i)
        s += QStringLiteral("<RowDefinition Height=\"Auto\"/>");
    s += QStringLiteral("</Grid.RowDefinitions>");
    // The cells go in as they are; their row and column numbers must fit the definitions written
    // above.
    return s + komorki + QStringLiteral("</Grid>");
}

QString UtworzRamkeZPrzewijaniem(const QString& tresc, const QString& margines, const QString& tlo,
                                 const QString& kolorRamki, const QString& grubosc,
                                 const QString& promien)
{
    // The height limit of 100 and the centring are fixed; the arguments style the outer Border
    // only. Unlike OpakujWScrollViewer, this makes no dump.
    return QStringLiteral("<Border Margin=\"") + margines + QStringLiteral("\" Background=\"") + tlo
        + QStringLiteral("\" BorderBrush=\"") + kolorRamki
        + QStringLiteral("\" BorderThickness=\"") + grubosc + QStringLiteral("\" CornerRadius=\"")
        + promien
        + QStringLiteral("\"><ScrollViewer MaxHeight=\"100\" Margin=\"2\" "
                         "HorizontalAlignment=\"CENTER\" VerticalAlignment=\"CENTER\">")
        + tresc + QStringLiteral(" </ScrollViewer></Border>");
}

QString OpakujWScrollViewer(const QString& tresc, const QString& szerokosc,
                            const QString& wysokosc)
{
    const QString wynik = QStringLiteral("<ScrollViewer Width=\"") + szerokosc
        + QStringLiteral("\" Height=\"") + wysokosc + QStringLiteral("\" Margin=\"2\" >") + tresc
        + QStringLiteral("</ScrollViewer>");
    // If the message inside came from UtworzMarkupZListy, it was already dumped there. When both
    // calls fall in the same second, this wrapped form replaces it under the same file name.
    ZrzucMarkupDoPliku(wynik);
    return wynik;
}

} // namespace qx
