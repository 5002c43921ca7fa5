// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/markup_rich_text.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace qx {
namespace {

// ---- Reading -------------------------------------------------------------

struct Wezel {
    // Holds the spelling from znaneElementy(), not the one typed, so later code can compare it
    // case-sensitively.
    QString nazwa;  // empty: a text
    QString tekst;
    QList<std::pair<QString, QString>> atrybuty;
    // Nodes are owned here and live on the heap, so the raw pointers in Czytnik::stos_ stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<Wezel>> dzieci;

    bool jestTekstem() const { return nazwa.isEmpty(); }
    // Ignores letter case. A missing attribute and an empty one both give an empty string; callers
    // that must tell them apart ask maAtr().
    QString atr(QStringView n) const
    {
        for (const auto& [k, v] : atrybuty)
            if (k.compare(n, Qt::CaseInsensitive) == 0)
                return v;
        return {};
    }
    bool maAtr(QStringView n) const
    {
        for (const auto& a : atrybuty)
            if (a.first.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

// Tags outside this list are shown as typed text. A name added here must also be placed in
// blokowy() or wlasciwosc() if it is a block or a property; otherwise wLinii() treats it as an
// inline span.
const QStringList& znaneElementy()
{
    static const QStringList nazwy = {
        QStringLiteral("Border"),           QStringLiteral("Border.Background"),
        QStringLiteral("LinearGradientBrush"), QStringLiteral("GradientStop"),
        QStringLiteral("SolidColorBrush"),  QStringLiteral("StackPanel"),
        QStringLiteral("ScrollViewer"),     QStringLiteral("Grid"),
        QStringLiteral("Grid.RowDefinitions"), QStringLiteral("RowDefinition"),
        QStringLiteral("Grid.ColumnDefinitions"), QStringLiteral("ColumnDefinition"),
        QStringLiteral("TextBlock"),        QStringLiteral("Run"),
        QStringLiteral("LineBreak"),        QStringLiteral("Page"),
        QStringLiteral("Bold"),             QStringLiteral("Italic"),
        QStringLiteral("Underline"),        QStringLiteral("Span"),
    };
    return nazwy;
}

// The element's own spelling, or empty when it is not one we know.
QString znanaNazwa(QStringView nazwa)
{
    // Returns the list's spelling, so "textblock" comes back as "TextBlock". This is what lets
    // zamknij() pair tags typed in different letter case.
    for (const QString& n : znaneElementy())
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

bool znakNazwy(QChar c)
{
    // Serves both tag and attribute names. The dot is needed for names such as "Grid.Row" and
    // "Border.Background".
    return c.isLetterOrNumber() || c == u'.' || c == u':' || c == u'_' || c == u'-';
}

// Entities we know become their characters; any other "&" stays as typed.
QString dekoduj(QStringView s)
{
    // Works in one pass and never rereads its own output: "&amp;lt;" gives "&lt;", not "<".
    // EscapujTekstMarkup() relies on this to get its text back unchanged.
    QString wynik;
    wynik.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            wynik += s[i];
            continue;
        }
        const qsizetype koniec = s.indexOf(u';', i);
        // The name between "&" and ";" must have 1 to 9 characters. That leaves room for
        // "#x10FFFF", which has 8, while an "&" with a distant ";" or none at all (koniec is -1)
        // stays plain text.
        if (koniec > i + 1 && koniec - i <= 10) {
            const QStringView nazwa = s.mid(i + 1, koniec - i - 1);
            QString znak;
            if (nazwa == u"amp")
                znak = QStringLiteral("&");
            else if (nazwa == u"lt")
                znak = QStringLiteral("<");
            else if (nazwa == u"gt")
                znak = QStringLiteral(">");
            else if (nazwa == u"quot")
                znak = QStringLiteral("\"");
            else if (nazwa == u"apos")
                znak = QStringLiteral("'");
            else if (nazwa == u"nbsp")
                znak = QChar(0xA0);
            else if (nazwa.startsWith(u'#')) {
                bool ok = false;
                // Both "&#65;" and "&#x41;" give "A". The size test comes first because "&#;"
                // leaves only "#", which has no second character to look at; its conversion then
                // fails and the text stays as typed.
                const uint kod = nazwa.size() > 1 && (nazwa[1] == u'x' || nazwa[1] == u'X')
                    ? nazwa.mid(2).toUInt(&ok, 16)
                    : nazwa.mid(1).toUInt(&ok, 10);
                // Zero, surrogate halves and values above the Unicode range are not characters, so
                // such references also stay as typed.
                if (ok && kod > 0 && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF)) {
                    const char32_t c = kod;
                    znak = QString::fromUcs4(&c, 1);
                }
            }
            if (!znak.isEmpty()) {
                wynik += znak;
                i = koniec;
                continue;
            }
        }
        wynik += u'&';
    }
    return wynik;
}

// One tag as read from the source, before its name is checked against the known elements.
struct Znacznik {
    QString nazwa;
    QList<std::pair<QString, QString>> atrybuty;
    bool zamykajacy = false;
    bool pusty = false;
    qsizetype koniec = 0;  // just past ">"
};

// Expects s[i] to be "<". Returns nothing when what follows does not form a complete tag, and the
// caller then treats the "<" as text; it never moves the caller's position itself, only reports
// the end in koniec.
std::optional<Znacznik> czytajZnacznik(const QString& s, qsizetype i)
{
    Znacznik z;
    qsizetype p = i + 1;
    if (p < s.size() && s[p] == u'/') {
        z.zamykajacy = true;
        ++p;
    }
    if (p >= s.size() || !s[p].isLetter())
        return std::nullopt;
    const qsizetype poczatek = p;
    while (p < s.size() && znakNazwy(s[p]))
        ++p;
    z.nazwa = s.mid(poczatek, p - poczatek);
    for (;;) {
        while (p < s.size() && s[p].isSpace())
            ++p;
        if (p >= s.size())
            return std::nullopt;
        if (s[p] == u'>') {
            z.koniec = p + 1;
            return z;
        }
        // "/>" is accepted only on an opening tag; "</Border/>" falls through to the next test and
        // is refused.
        if (s[p] == u'/' && p + 1 < s.size() && s[p + 1] == u'>' && !z.zamykajacy) {
            z.pusty = true;
            z.koniec = p + 2;
            return z;
        }
        // A closing tag may hold only spaces after its name; attributes are read for opening tags
        // only.
        if (z.zamykajacy || !s[p].isLetter())
            return std::nullopt;
        const qsizetype pa = p;
        while (p < s.size() && znakNazwy(s[p]))
            ++p;
        const QString atr = s.mid(pa, p - pa);
        while (p < s.size() && s[p].isSpace())
            ++p;
        if (p >= s.size() || s[p] != u'=')
            return std::nullopt;
        ++p;
        while (p < s.size() && s[p].isSpace())
            ++p;
        if (p >= s.size() || (s[p] != u'"' && s[p] != u'\''))
            return std::nullopt;
        const QChar cudzyslow = s[p];
        // The value runs to the same kind of quote that opened it, so it may contain ">" or the
        // other quote. Without a closing quote the whole tag is refused.
        const qsizetype koniecWartosci = s.indexOf(cudzyslow, p + 1);
        if (koniecWartosci < 0)
            return std::nullopt;
        const QString wartosc = dekoduj(QStringView(s).mid(p + 1, koniecWartosci - p - 1));
        p = koniecWartosci + 1;
        // A repeated attribute is taken once, as its first occurrence.
        bool jest = false;
        for (const auto& a : z.atrybuty)
            jest = jest || a.first.compare(atr, Qt::CaseInsensitive) == 0;
        if (!jest)
            z.atrybuty.append({atr, wartosc});
    }
}

// The stack this is compared with also counts the root, so 64 elements can be open at once. An
// opening tag met below them, even a self-closing one, is kept as text.
constexpr size_t MaksGlebokosc = 64;

// Builds the node tree in one walk over the source. stos_ holds the open elements from the root to
// the innermost; new nodes go under its last entry. It points at korzen_ inside this object, so
// the reader must stay where it was built.
class Czytnik {
public:
    explicit Czytnik(const QString& s) : s_(s) { stos_.push_back(&korzen_); }

    // Meant to be called once per reader, since a second call would append the same nodes again.
    // The returned root belongs to the reader and must not outlive it.
    Wezel& czytaj()
    {
        qsizetype i = 0;
        while (i < s_.size()) {
            if (s_[i] != u'<') {
                const qsizetype nastepny = s_.indexOf(u'<', i);
                const qsizetype koniec = nastepny < 0 ? s_.size() : nastepny;
                dodajTekst(dekoduj(QStringView(s_).mid(i, koniec - i)));
                i = koniec;
                continue;
            }
            // Must come before czytajZnacznik(), which refuses "<!" and would let the comment
            // through as text. An unclosed comment swallows the rest of the source.
            if (QStringView(s_).mid(i).startsWith(u"<!--")) {
                const qsizetype koniec = s_.indexOf(QStringLiteral("-->"), i + 4);
                i = koniec < 0 ? s_.size() : koniec + 3;
                continue;
            }
            const std::optional<Znacznik> z = czytajZnacznik(s_, i);
            const QString nazwa = z ? znanaNazwa(z->nazwa) : QString();
            // Past a sane depth a tag is text: the layout recurses per level.
            const bool zaGleboko = z && !z->zamykajacy && stos_.size() > MaksGlebokosc;
            if (!z || nazwa.isEmpty() || zaGleboko) {
                // Not ours: the text as it was typed, up to the tag's end.
                const qsizetype koniec = z ? z->koniec : i + 1;
                dodajTekst(s_.mid(i, koniec - i));
                i = koniec;
                continue;
            }
            i = z->koniec;
            if (z->zamykajacy) {
                zamknij(nazwa);
                continue;
            }
            auto w = std::make_unique<Wezel>();
            w->nazwa = nazwa;
            w->atrybuty = z->atrybuty;
            Wezel* dodany = w.get();
            stos_.back()->dzieci.push_back(std::move(w));
            // These four never hold children, so they are not opened even when written without
            // "/>". Otherwise "<LineBreak>" would take in all the text after it; a later
            // "</LineBreak>" finds nothing open and is dropped.
            if (!z->pusty && nazwa != u"LineBreak" && nazwa != u"GradientStop"
                && nazwa != u"RowDefinition" && nazwa != u"ColumnDefinition")
                stos_.push_back(dodany);
        }
        return korzen_;
    }

private:
    void dodajTekst(const QString& t)
    {
        // Joins text to a preceding text node. In "a < b" the "<" is no tag and arrives
        // separately, yet the three pieces end as one node, so the spaces are not mistaken for
        // blank nodes between blocks.
        if (t.isEmpty())
            return;
        Wezel* gora = stos_.back();
        if (!gora->dzieci.empty() && gora->dzieci.back()->jestTekstem()) {
            gora->dzieci.back()->tekst += t;
            return;
        }
        auto w = std::make_unique<Wezel>();
        w->tekst = t;
        gora->dzieci.push_back(std::move(w));
    }

    // Closes up to the open element of that name; a stray closing tag of an
    // element that is not open is dropped.
    void zamknij(const QString& nazwa)
    {
        // The loop stops at index 1, so the root is never closed. With root, Border, TextBlock and
        // Bold open, "</Border>" matches at k = 1 and the resize closes all three elements at
        // once.
        for (size_t k = stos_.size(); k-- > 1;) {
            if (stos_[k]->nazwa == nazwa) {
                stos_.resize(k);
                return;
            }
        }
    }

    // Only a reference: the source string must live as long as the reader.
    const QString& s_;
    Wezel korzen_;
    std::vector<Wezel*> stos_;
};

// ---- Values --------------------------------------------------------------

struct Rgb {
    int r, g, b;
};

std::optional<Rgb> rgbNazwy(const QString& nazwa)
{
    // Keys are lower case because the lookup below lowers the name first.
    static const QHash<QString, Rgb> nazwy = {
        {QStringLiteral("black"), {0, 0, 0}},        {QStringLiteral("white"), {255, 255, 255}},
        {QStringLiteral("darkblue"), {0, 0, 139}},   {QStringLiteral("orange"), {255, 165, 0}},
        {QStringLiteral("yellow"), {255, 255, 0}},   {QStringLiteral("azure"), {240, 255, 255}},
        {QStringLiteral("lavender"), {230, 230, 250}}, {QStringLiteral("slategray"), {112, 128, 144}},
        {QStringLiteral("blue"), {0, 0, 255}},       {QStringLiteral("gray"), {128, 128, 128}},
        {QStringLiteral("grey"), {128, 128, 128}},   {QStringLiteral("red"), {255, 0, 0}},
        {QStringLiteral("green"), {0, 128, 0}},      {QStringLiteral("silver"), {192, 192, 192}},
        {QStringLiteral("navy"), {0, 0, 128}},       {QStringLiteral("lightgray"), {211, 211, 211}},
    };
    const auto it = nazwy.find(nazwa.toLower());
    if (it == nazwy.end())
        return std::nullopt;
    return *it;
}

// A colour we understand, as "#rrggbb"; nothing for anything else.
std::optional<Rgb> kolor(const QString& wartosc)
{
    const QString v = wartosc.trimmed();
    if (v.startsWith(u'#')) {
        QString hex = v.mid(1);
        static const QRegularExpression tylkoHex(QStringLiteral("^[0-9A-Fa-f]+$"));
        if (!tylkoHex.match(hex).hasMatch())
            return std::nullopt;
        // "#abc" doubles to "aabbcc", and "#80FF0000" loses its first two digits and becomes
        // "FF0000". Any other length is refused just below.
        if (hex.size() == 3)
            hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
        else if (hex.size() == 8)
            hex = hex.mid(2);  // #AARRGGBB: the alpha is not drawn
        if (hex.size() != 6)
            return std::nullopt;
        // For "#2492FF" the shifts give 0x24, 0x92 and 0xFF, that is 36, 146 and 255.
        const uint x = hex.toUInt(nullptr, 16);
        return Rgb{int((x >> 16) & 0xFF), int((x >> 8) & 0xFF), int(x & 0xFF)};
    }
    return rgbNazwy(v);
}

QString html(const Rgb& c)
{
    // Each part is padded to two hex digits, so 9 becomes "09" and the result always has six.
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

// The first solid brush decides, even if its colour cannot be read. A gradient with no readable
// stop is passed over and the search goes on.
std::optional<Rgb> kolorPedzla(const Wezel& w)
{
    for (const auto& d : w.dzieci) {
        if (d->nazwa == u"SolidColorBrush")
            return kolor(d->atr(u"Color"));
        if (d->nazwa != u"LinearGradientBrush")
            continue;
        // Rich text has no gradients: the mean of the stops.
        int n = 0;
        Rgb suma{0, 0, 0};
        for (const auto& stop : d->dzieci) {
            if (stop->nazwa != u"GradientStop")
                continue;
            if (const auto c = kolor(stop->atr(u"Color"))) {
                suma.r += c->r;
                suma.g += c->g;
                suma.b += c->b;
                ++n;
            }
        }
        // Whole-number division drops the fraction: black and white stops give 255 / 2 = 127 in
        // each channel.
        if (n > 0)
            return Rgb{suma.r / n, suma.g / n, suma.b / n};
    }
    return std::nullopt;
}

std::optional<Rgb> tlo(const Wezel& w)
{
    // An attribute that is present settles the matter: an unreadable colour there means no
    // background, and the child element is not consulted.
    if (w.maAtr(u"Background"))
        return kolor(w.atr(u"Background"));
    for (const auto& d : w.dzieci)
        if (d->nazwa.endsWith(QStringLiteral(".Background")))
            return kolorPedzla(*d);
    return std::nullopt;
}

// "4" or "1, 3, 1, 3" as left, top, right, bottom in whole pixels 0..200.
std::optional<std::array<int, 4>> grubosci(const QString& wartosc)
{
    // Empty parts are skipped, so "4," counts as one number. One unreadable part rejects the whole
    // value.
    const QStringList czesci = wartosc.split(u',', Qt::SkipEmptyParts);
    QList<int> liczby;
    for (const QString& c : czesci) {
        bool ok = false;
        const double d = c.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        // Rounds to the nearest pixel first and then limits: "2.5" gives 3 and "-5" gives 0.
        liczby.append(std::clamp(int(std::lround(d)), 0, 200));
    }
    if (liczby.size() == 1)
        return std::array<int, 4>{liczby[0], liczby[0], liczby[0], liczby[0]};
    // Two numbers are horizontal, then vertical: "1, 3" gives left 1, top 3, right 1, bottom 3.
    // Three numbers, or more than four, have no meaning here and give nothing.
    if (liczby.size() == 2)
        return std::array<int, 4>{liczby[0], liczby[1], liczby[0], liczby[1]};
    if (liczby.size() == 4)
        return std::array<int, 4>{liczby[0], liczby[1], liczby[2], liczby[3]};
    return std::nullopt;
}

// Nothing means "not a number", which includes a missing attribute. A negative number is still a
// value and comes back as 0.
std::optional<int> liczba(const QString& wartosc, int maks)
{
    bool ok = false;
    const double d = wartosc.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return std::clamp(int(std::lround(d)), 0, maks);
}

// Lowers the case, so the "CENTER" and "RIGHT" written by the table builders are accepted. Any
// other word, such as "Stretch", gives an empty string, which callers read as "not set".
QString wyrownanie(const QString& wartosc)
{
    const QString v = wartosc.trimmed().toLower();
    if (v == u"left" || v == u"center" || v == u"right" || v == u"justify")
        return v;
    return {};
}

// ---- Writing -------------------------------------------------------------

struct Czcionka {
    QString rodzina;
};

// Splits the writers in two: block elements go to blok(), the others to wLinii(). tekst() also
// uses it to decide where a line ends.
bool blokowy(const Wezel& w)
{
    static const QStringList bloki = {
        QStringLiteral("Border"),    QStringLiteral("StackPanel"), QStringLiteral("ScrollViewer"),
        QStringLiteral("Grid"),      QStringLiteral("TextBlock"),  QStringLiteral("Page"),
    };
    return bloki.contains(w.nazwa);
}

// Elements that describe their parent rather than show anything. The writers skip them as content;
// tlo() reads the background ones separately.
bool wlasciwosc(const Wezel& w)
{
    return w.nazwa.contains(u'.') || w.nazwa == u"LinearGradientBrush"
        || w.nazwa == u"SolidColorBrush" || w.nazwa == u"GradientStop"
        || w.nazwa == u"RowDefinition" || w.nazwa == u"ColumnDefinition";
}

QString tekstHtml(const QString& t)
{
    // Line breaks and indentation in the source shrink to one space, so only LineBreak or a new
    // block starts a new line.
    static const QRegularExpression biale(QStringLiteral("\\s+"));
    QString s = t;
    s.replace(biale, QStringLiteral(" "));
    return s.toHtmlEscaped();
}

// Returns declarations joined by ";" with none at the end, so a caller that appends one must add
// the separator. Attributes that cannot be read are left out one by one, without losing the rest.
QString stylCzcionki(const Wezel& w)
{
    QStringList s;
    const QString waga = w.atr(u"FontWeight").trimmed().toLower();
    if (waga == u"bold" || waga == u"semibold" || waga == u"extrabold" || waga == u"black")
        s << QStringLiteral("font-weight:bold");
    else if (waga == u"normal")
        s << QStringLiteral("font-weight:normal");
    if (w.atr(u"FontStyle").trimmed().compare(u"Italic", Qt::CaseInsensitive) == 0)
        s << QStringLiteral("font-style:italic");
    // Sizes are limited to 96; 0, which is also what a negative size becomes, sets no size.
    if (const auto r = liczba(w.atr(u"FontSize"), 96); r && *r > 0)
        s << QStringLiteral("font-size:%1px").arg(*r);
    if (const auto c = kolor(w.atr(u"Foreground")))
        s << QStringLiteral("color:") + html(*c);
    // The name goes inside single quotes within a double-quoted style attribute, so only letters,
    // digits and spaces are let through; a quote would end the value early.
    static const QRegularExpression nazwaCzcionki(QStringLiteral("^[A-Za-z0-9 ]{1,40}$"));
    const QString rodzina = w.atr(u"FontFamily").trimmed();
    if (nazwaCzcionki.match(rodzina).hasMatch())
        s << QStringLiteral("font-family:'") + rodzina + u'\'';
    return s.join(u';');
}

QString otoczSpanem(const QString& styl, const QString& tresc)
{
    if (tresc.isEmpty() || styl.isEmpty())
        return tresc;
    return QStringLiteral("<span style=\"") + styl + QStringLiteral("\">") + tresc
        + QStringLiteral("</span>");
}

// Declared ahead because wLinii() and blok() call each other: blocks may sit inside inline
// elements and the other way round.
QString blok(const Wezel& w, const Czcionka& cz);

// Writes one node as part of a line. Returns an empty string when there is nothing to show, which
// callers use to leave out the wrapping tags or the cell.
QString wLinii(const Wezel& w, const Czcionka& cz)
{
    if (w.jestTekstem())
        return tekstHtml(w.tekst);
    if (w.nazwa == u"LineBreak")
        return QStringLiteral("<br/>");
    if (blokowy(w))
        return blok(w, cz);
    if (wlasciwosc(w))
        return {};
    QString tresc;
    // A Run may carry its words in the Text attribute, between its tags, or both; the attribute
    // comes first.
    if (w.nazwa == u"Run")
        tresc += tekstHtml(w.atr(u"Text"));
    for (const auto& d : w.dzieci)
        tresc += wLinii(*d, cz);
    if (tresc.isEmpty())
        return {};
    if (w.nazwa == u"Bold")
        return QStringLiteral("<b>") + tresc + QStringLiteral("</b>");
    if (w.nazwa == u"Italic")
        return QStringLiteral("<i>") + tresc + QStringLiteral("</i>");
    if (w.nazwa == u"Underline")
        return QStringLiteral("<u>") + tresc + QStringLiteral("</u>");
    return otoczSpanem(stylCzcionki(w), tresc);
}

// Adds both sets side by side, because a div here gets a single spacing. Margin "4" with Padding
// "1,3" gives left 5, top 7, right 5, bottom 7. An unreadable set counts as zero.
QString marginesy(const QString& margin, const QString& padding)
{
    std::array<int, 4> m{0, 0, 0, 0};
    for (const QString* wartosc : {&margin, &padding})
        if (const auto g = grubosci(*wartosc))
            for (int k = 0; k < 4; ++k)
                m[k] += (*g)[k];
    if (m == std::array<int, 4>{0, 0, 0, 0})
        return {};
    return QStringLiteral("margin-left:%1px;margin-top:%2px;margin-right:%3px;margin-bottom:%4px")
        .arg(m[0])
        .arg(m[1])
        .arg(m[2])
        .arg(m[3]);
}

QString marginesy(const Wezel& w)
{
    return marginesy(w.atr(u"Margin"), w.atr(u"Padding"));
}

// Starts from the inherited font, so a panel without a usable "TextBlock.FontFamily" passes on
// what it received, and an inner panel overrides an outer one.
Czcionka czcionkaPanelu(const Wezel& w, const Czcionka& cz)
{
    Czcionka wynik = cz;
    static const QRegularExpression nazwaCzcionki(QStringLiteral("^[A-Za-z0-9 ]{1,40}$"));
    const QString rodzina = w.atr(u"TextBlock.FontFamily").trimmed();
    if (nazwaCzcionki.match(rodzina).hasMatch())
        wynik.rodzina = rodzina;
    return wynik;
}

// Writes the children of a container. Blank text between them is only source indentation and is
// dropped, as are property elements; other loose text is kept as inline content.
QString dzieciBlokowo(const Wezel& w, const Czcionka& cz)
{
    QString s;
    for (const auto& d : w.dzieci) {
        if (d->jestTekstem() && d->tekst.trimmed().isEmpty())
            continue;
        if (!d->jestTekstem() && wlasciwosc(*d))
            continue;
        s += blokowy(*d) ? blok(*d, cz) : wLinii(*d, cz);
    }
    return s;
}

// Left and justify give no attribute at all.
QString atrybutWyrownania(const Wezel& w)
{
    const QString a = wyrownanie(w.atr(u"HorizontalAlignment"));
    return a == u"center" || a == u"right" ? QStringLiteral(" align=\"") + a + u'"' : QString();
}

QString textBlock(const Wezel& w, const Czcionka& cz)
{
    QString styl = stylCzcionki(w);
    // The inherited family applies only when the block has no FontFamily of its own. It is
    // appended by hand, hence the separator if styl already holds something.
    if (!cz.rodzina.isEmpty() && !w.maAtr(u"FontFamily"))
        styl += (styl.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("font-family:'")
            + cz.rodzina + u'\'';
    QString tresc;
    if (w.maAtr(u"Text"))
        tresc += otoczSpanem(styl, tekstHtml(w.atr(u"Text")));
    for (const auto& d : w.dzieci) {
        // The font style is put on each inline piece in its own span. Block children stay outside
        // the spans and bring their own style, which is how a whole table can sit in a TextBlock.
        if (d->jestTekstem() || !blokowy(*d))
            tresc += otoczSpanem(styl, wLinii(*d, cz));
        else
            tresc += blok(*d, cz);
    }
    // TextAlignment comes first; HorizontalAlignment is used only when the first is missing or not
    // recognised.
    QString wyr = wyrownanie(w.atr(u"TextAlignment"));
    if (wyr.isEmpty())
        wyr = wyrownanie(w.atr(u"HorizontalAlignment"));
    const QString m = marginesy(w);
    QString div = QStringLiteral("<div");
    if (!wyr.isEmpty())
        div += QStringLiteral(" align=\"") + wyr + u'"';
    if (!m.isEmpty())
        div += QStringLiteral(" style=\"") + m + u'"';
    // The div is written even with no content, so an empty TextBlock still makes its surrounding
    // Border or grid cell count as filled.
    return div + u'>' + tresc + QStringLiteral("</div>");
}

QString border(const Wezel& w, const Czcionka& cz)
{
    // A Border with nothing to show disappears, frame and background included.
    const QString tresc = dzieciBlokowo(w, cz);
    if (tresc.isEmpty())
        return {};
    QString t = QStringLiteral("<table cellspacing=\"0\"");
    const auto wypelnienie = grubosci(w.atr(u"Padding"));
    // A table has one cell padding for all sides, so the left value stands for the four of them.
    t += QStringLiteral(" cellpadding=\"%1\"").arg(wypelnienie ? (*wypelnienie)[0] : 0);
    const auto ramka = kolor(w.atr(u"BorderBrush"));
    const auto grubosc = grubosci(w.atr(u"BorderThickness"));
    // A frame needs both a readable brush and a thickness. The table has one border width, so the
    // widest side is used, up to 10: "1,2,3,20" draws 10.
    if (ramka && grubosc) {
        const int g = std::min(10, std::max({(*grubosc)[0], (*grubosc)[1], (*grubosc)[2], (*grubosc)[3]}));
        t += QStringLiteral(" border=\"%1\" style=\"border-color:%2;border-style:solid")
                 .arg(g)
                 .arg(html(*ramka));
    } else {
        t += QStringLiteral(" border=\"0\" style=\"border-style:none");
    }
    if (const QString m = marginesy(w.atr(u"Margin"), QString()); !m.isEmpty())
        t += u';' + m;
    t += u'"';
    if (const auto b = tlo(w))
        t += QStringLiteral(" bgcolor=\"") + html(*b) + u'"';
    t += atrybutWyrownania(w);
    return t + QStringLiteral("><tr><td>") + tresc + QStringLiteral("</td></tr></table>");
}

// Collects the content by cell first, because children may come in any order, then writes a full
// table. Its size follows the filled cells, not the row and column definitions.
QString grid(const Wezel& w, const Czcionka& cz)
{
    QHash<std::pair<int, int>, QString> komorki;
    int wiersze = 0;
    int kolumny = 0;
    for (const auto& d : w.dzieci) {
        if (d->jestTekstem() || wlasciwosc(*d))
            continue;
        const QString tresc = blokowy(*d) ? blok(*d, cz) : wLinii(*d, cz);
        if (tresc.isEmpty())
            continue;
        // A missing or unreadable position means row or column 0. Indexes stop at 199, which
        // bounds the table at 200 by 200.
        const int r = liczba(d->atr(u"Grid.Row"), 199).value_or(0);
        const int c = liczba(d->atr(u"Grid.Column"), 199).value_or(0);
        // Children sharing a cell are joined in source order.
        komorki[{r, c}] += tresc;
        wiersze = std::max(wiersze, r + 1);
        kolumny = std::max(kolumny, c + 1);
    }
    if (komorki.isEmpty())
        return {};
    QString t = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"")
        + atrybutWyrownania(w) + u'>';
    // Cells without content are still written, so that later ones keep their column. A single
    // child at row 2, column 1 makes 3 rows of 2 cells.
    for (int r = 0; r < wiersze; ++r) {
        t += QStringLiteral("<tr>");
        for (int c = 0; c < kolumny; ++c)
            t += QStringLiteral("<td>") + komorki.value({r, c}) + QStringLiteral("</td>");
        t += QStringLiteral("</tr>");
    }
    return t + QStringLiteral("</table>");
}

QString stackPanel(const Wezel& w, const Czcionka& cz)
{
    // The panel's own font is settled first and passed to the children in both directions of
    // layout.
    const Czcionka c = czcionkaPanelu(w, cz);
    if (w.atr(u"Orientation").trimmed().compare(u"Horizontal", Qt::CaseInsensitive) == 0) {
        QString wiersz;
        for (const auto& d : w.dzieci) {
            if ((d->jestTekstem() && d->tekst.trimmed().isEmpty())
                || (!d->jestTekstem() && wlasciwosc(*d)))
                continue;
            // Each child gets a cell of its own in one table row, since block elements would
            // otherwise stack vertically.
            const QString tresc = blokowy(*d) ? blok(*d, c) : wLinii(*d, c);
            if (!tresc.isEmpty())
                wiersz += QStringLiteral("<td>") + tresc + QStringLiteral("</td>");
        }
        return wiersz.isEmpty() ? QString()
                                : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>")
                + wiersz + QStringLiteral("</tr></table>");
    }
    const QString tresc = dzieciBlokowo(w, c);
    if (tresc.isEmpty())
        return {};
    const QString m = marginesy(w);
    return (m.isEmpty() ? QStringLiteral("<div>") : QStringLiteral("<div style=\"") + m + QStringLiteral("\">"))
        + tresc + QStringLiteral("</div>");
}

// Expects an element for which blokowy() is true; whatever has no branch of its own ends as a
// plain container.
QString blok(const Wezel& w, const Czcionka& cz)
{
    if (w.nazwa == u"TextBlock")
        return textBlock(w, cz);
    if (w.nazwa == u"Border")
        return border(w, cz);
    if (w.nazwa == u"Grid")
        return grid(w, cz);
    if (w.nazwa == u"StackPanel")
        return stackPanel(w, cz);
    // Page and ScrollViewer: their content, aligned as they ask.
    const QString tresc = dzieciBlokowo(w, cz);
    if (tresc.isEmpty())
        return {};
    const QString wyr = atrybutWyrownania(w);
    return wyr.isEmpty() ? tresc : QStringLiteral("<div") + wyr + u'>' + tresc + QStringLiteral("</div>");
}

// ---- Plain text ----------------------------------------------------------

void tekst(const Wezel& w, QString& wynik)
{
    // Appends to wynik rather than returning a string. Line ends may repeat here, because
    // MarkupNaTekst() removes the blank lines afterwards.
    if (w.jestTekstem()) {
        static const QRegularExpression biale(QStringLiteral("\\s+"));
        QString t = w.tekst;
        wynik += t.replace(biale, QStringLiteral(" "));
        return;
    }
    if (wlasciwosc(w))
        return;
    if (w.nazwa == u"LineBreak") {
        wynik += u'\n';
        return;
    }
    if (w.nazwa == u"TextBlock" || w.nazwa == u"Run")
        wynik += w.atr(u"Text");
    for (const auto& d : w.dzieci)
        tekst(*d, wynik);
    // Ends the line after each block, so neighbouring cells and nested blocks land on separate
    // lines.
    if (blokowy(w))
        wynik += u'\n';
}

} // namespace

QString MarkupNaRichText(const QString& markup)
{
    Czytnik czytnik(markup);
    const Wezel& korzen = czytnik.czytaj();
    return dzieciBlokowo(korzen, Czcionka{});
}

QString MarkupNaTekst(const QString& markup)
{
    Czytnik czytnik(markup);
    const Wezel& korzen = czytnik.czytaj();
    QString surowy;
    // Starts from the root's children: the root has no name, so tekst() would take it for an empty
    // text node and stop.
    for (const auto& d : korzen.dzieci)
        tekst(*d, surowy);
    QStringList linie;
    // Trims each line and drops blank ones, including those left by nested blocks that each added
    // their own line end.
    for (const QString& l : surowy.split(u'\n')) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            linie << t;
    }
    return linie.join(u'\n');
}

QString TekstLubMarkupNaRichText(const QString& t)
{
    // The first visible character alone decides: "<" means markup, anything else is plain text.
    // TekstLubMarkupNaTekst() uses the same test, so both outputs agree on the kind.
    if (t.trimmed().startsWith(u'<'))
        return MarkupNaRichText(t);
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    // Escapes before adding the breaks, or the "<br/>" tags would be escaped too. "\r\n" is tried
    // first so that a pair makes one break, not two.
    return t.toHtmlEscaped().replace(koniecLinii, QStringLiteral("<br/>"));
}

QString TekstLubMarkupNaTekst(const QString& t)
{
    if (t.trimmed().startsWith(u'<'))
        return MarkupNaTekst(t);
    QString s = t;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The counterpart of dekoduj(), for text placed between tags or in an attribute value. It goes
// character by character, so the "&" of an entity it has just written is not escaped again.
QString EscapujTekstMarkup(const QString& t)
{
    QString s;
    s.reserve(t.size());
    for (const QChar c : t) {
        switch (c.unicode()) {
        case u'&': s += QStringLiteral("&amp;"); break;
        case u'<': s += QStringLiteral("&lt;"); break;
        case u'>': s += QStringLiteral("&gt;"); break;
        case u'"': s += QStringLiteral("&quot;"); break;
        case u'\'': s += QStringLiteral("&apos;"); break;
        default: s += c;
        }
    }
    return s;
}

} // namespace qx
