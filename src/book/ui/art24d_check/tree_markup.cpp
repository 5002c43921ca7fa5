// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_check/tree_markup.h"
#include <QColor>
#include <QList>

namespace qx::book_ui {

namespace {

// The colour names the tree's texts use, as TColor names them.
QString kolorNazwany(const QString& nazwa)
{
    static const QList<QPair<QString, QString>> kolory = {
        {QStringLiteral("clBlack"), QStringLiteral("#000000")}, {QStringLiteral("clMaroon"), QStringLiteral("#800000")},
        {QStringLiteral("clGreen"), QStringLiteral("#008000")}, {QStringLiteral("clOlive"), QStringLiteral("#808000")},
        {QStringLiteral("clNavy"), QStringLiteral("#000080")},  {QStringLiteral("clPurple"), QStringLiteral("#800080")},
        {QStringLiteral("clTeal"), QStringLiteral("#008080")},  {QStringLiteral("clGray"), QStringLiteral("#808080")},
        {QStringLiteral("clRed"), QStringLiteral("#ff0000")},   {QStringLiteral("clBlue"), QStringLiteral("#0000ff")},
        {QStringLiteral("clWhite"), QStringLiteral("#ffffff")},
    };
    for (const auto& k : kolory)
        if (k.first.compare(nazwa, Qt::CaseInsensitive) == 0)
            return k.second;
    return {};
}

struct Styl {
    int Pogrubienie = 0;
    int Podkreslenie = 0;
    int Kursywa = 0;
    QStringList Kolory;
};

// Calls run(text, style) for each run of text and brk() for each line
// break.
template <class Tekst, class Przerwa>
void przejdz(const QString& z, Tekst tekst, Przerwa przerwa)
{
    Styl s;
    QString biezacy;
    const auto oddaj = [&] {
        if (!biezacy.isEmpty())
            tekst(biezacy, s);
        biezacy.clear();
    };
    static const QList<QPair<QString, QChar>> encje = {{QStringLiteral("&amp;"), u'&'},
                                                      {QStringLiteral("&lt;"), u'<'},
                                                      {QStringLiteral("&gt;"), u'>'},
                                                      {QStringLiteral("&quot;"), u'"'}};
    for (int i = 0; i < z.size();) {
        const QChar c = z[i];
        if (c == u'\n') {
            oddaj();
            przerwa();
            ++i;
            continue;
        }
        if (c == u'&') {
            bool znana = false;
            for (const auto& e : encje)
                if (QStringView(z).mid(i).startsWith(e.first)) {
                    biezacy += e.second;
                    i += int(e.first.size());
                    znana = true;
                    break;
                }
            if (!znana) {
                biezacy += c;
                ++i;
            }
            continue;
        }
        if (c == u'<') {
            const int koniec = int(z.indexOf(u'>', i));
            if (koniec > i) {
                const QString tag = z.mid(i + 1, koniec - i - 1).trimmed();
                const QString t = tag.toLower();
                bool znany = true;
                Styl nowy = s;
                if (t == u"b")
                    ++nowy.Pogrubienie;
                else if (t == u"/b")
                    nowy.Pogrubienie = std::max(0, nowy.Pogrubienie - 1);
                else if (t == u"u")
                    ++nowy.Podkreslenie;
                else if (t == u"/u")
                    nowy.Podkreslenie = std::max(0, nowy.Podkreslenie - 1);
                else if (t == u"i")
                    ++nowy.Kursywa;
                else if (t == u"/i")
                    nowy.Kursywa = std::max(0, nowy.Kursywa - 1);
                else if (t == u"/color") {
                    if (!nowy.Kolory.isEmpty())
                        nowy.Kolory.removeLast();
                } else if (t.startsWith(u"color=") && !kolorNazwany(tag.mid(6).trimmed()).isEmpty())
                    nowy.Kolory << kolorNazwany(tag.mid(6).trimmed());
                else
                    znany = false;
                if (znany) {
                    oddaj();
                    s = nowy;
                    i = koniec + 1;
                    continue;
                }
            }
        }
        biezacy += c;
        ++i;
    }
    oddaj();
}

} // namespace

QString ZnacznikiDrzewaNaHtml(const QString& znaczniki)
{
    QString html;
    przejdz(
        znaczniki,
        [&](const QString& t, const Styl& s) {
            QStringList css;
            if (s.Pogrubienie)
                css << QStringLiteral("font-weight:bold");
            if (s.Kursywa)
                css << QStringLiteral("font-style:italic");
            if (s.Podkreslenie)
                css << QStringLiteral("text-decoration:underline");
            if (!s.Kolory.isEmpty())
                css << QStringLiteral("color:") + s.Kolory.last();
            if (css.isEmpty())
                html += t.toHtmlEscaped();
            else
                html += QStringLiteral("<span style=\"") + css.join(u';') + QStringLiteral("\">") + t.toHtmlEscaped()
                        + QStringLiteral("</span>");
        },
        [&] { html += QStringLiteral("<br>"); });
    // Always a tag: the tree draws a text as rich text only when it holds one.
    return QStringLiteral("<span>") + html + QStringLiteral("</span>");
}

QString ZnacznikiDrzewaNaTekst(const QString& znaczniki)
{
    QString tekst;
    przejdz(
        znaczniki, [&](const QString& t, const Styl&) { tekst += t; }, [&] { tekst += u'\n'; });
    return tekst;
}

} // namespace qx::book_ui
