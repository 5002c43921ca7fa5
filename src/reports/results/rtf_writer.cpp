// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/results/rtf_writer.h"
#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

namespace qx {

namespace {

void dopiszTekst(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028 || u == u'\n') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // RTF's \u takes a signed 16-bit number; surrogate pairs go as two.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

int indeks(QStringList& list, const QString& item)
{
    qsizetype i = list.indexOf(item);
    if (i < 0) {
        list << item;
        i = list.size() - 1;
    }
    return int(i);
}

} // namespace

QByteArray DokumentJakoRtf(const QTextDocument& document)
{
    QStringList fonts;
    QList<QColor> colours;
    const QFont base = document.defaultFont();
    indeks(fonts, base.family());

    auto kolor = [&colours](const QColor& c) {
        for (int i = 0; i < colours.size(); ++i)
            if (colours[i].rgb() == c.rgb())
                return i + 1;
        colours << c;
        return int(colours.size());
    };

    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += "\\pard\\plain ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QFont font = f.font();
            const QString family = font.family().isEmpty() ? base.family() : font.family();
            double points = font.pointSizeF();
            if (points <= 0)
                points = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
            body += "{\\f" + QByteArray::number(indeks(fonts, family));
            body += "\\fs" + QByteArray::number(int(std::lround(points * 2)));
            if (font.bold())
                body += "\\b";
            if (font.italic())
                body += "\\i";
            if (font.underline())
                body += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                body += "\\cf" + QByteArray::number(kolor(f.foreground().color()));
            body += ' ';
            dopiszTekst(body, fragment.text());
            body += '}';
        }
        if (block.next().isValid())
            body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fmodern\\fcharset238 ";
        dopiszTekst(out, fonts[i]);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
               + "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\n\\uc1\n";
    out += body;
    out += "}\n";
    return out;
}

} // namespace qx
