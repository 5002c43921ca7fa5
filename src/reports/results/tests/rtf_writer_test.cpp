// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF of the results text: read back by a small reader of our own, so
// the text, the Polish letters and the styles are checked as a reader sees
// them.
#include "reports/results/rtf_writer.h"
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Read {
    QString text;           // paragraphs joined with "\n"
    QString boldText;       // the characters written under \b
    QStringList fonts;      // the font table's names
    bool balanced = true;
    bool ascii = true;
};

// Enough of RTF for what the writer writes: groups, control words with
// numbers, \uN with one fallback character, escaped symbols.
Read readRtf(const QByteArray& rtf)
{
    Read r;
    for (char c : rtf)
        if (static_cast<unsigned char>(c) > 127)
            r.ascii = false;
    struct State {
        bool bold = false;
        bool fontTable = false;
        bool colourTable = false;
    };
    QList<State> stack{State{}};
    int skip = 0;
    QString fontName;
    auto put = [&](QChar ch) {
        if (skip > 0) {
            --skip;
            return;
        }
        State& s = stack.last();
        if (s.fontTable) {
            fontName += ch;
            return;
        }
        if (s.colourTable)
            return;
        r.text += ch;
        if (s.bold)
            r.boldText += ch;
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            stack.append(stack.last());
        } else if (c == '}') {
            if (stack.last().fontTable && !fontName.isEmpty()) {
                r.fonts << fontName.chopped(fontName.endsWith(u';') ? 1 : 0).trimmed();
                fontName.clear();
            }
            stack.removeLast();
            if (stack.isEmpty()) {
                r.balanced = i == rtf.size() - 1 || rtf.mid(i + 1).trimmed().isEmpty();
                stack.append(State{});
            }
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (n == '\\' || n == '{' || n == '}') {
                put(QChar(n));
                ++i;
                continue;
            }
            if (n == '~') {
                put(QChar(0xA0));
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            QByteArray word;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                word += rtf[j++];
            QByteArray number;
            while (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j]))))
                number += rtf[j++];
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            i = j - 1;
            State& s = stack.last();
            if (word == "fonttbl")
                s.fontTable = true;
            else if (word == "colortbl")
                s.colourTable = true;
            else if (word == "b")
                s.bold = number != "0";
            else if (word == "plain")
                s.bold = false;
            else if (word == "par")
                put(u'\n');
            else if (word == "line")
                put(u'\n');
            else if (word == "tab")
                put(u'\t');
            else if (word == "u") {
                put(QChar(char16_t(number.toInt())));
                skip = 1;
            }
        } else if (c == '\n' || c == '\r') {
            continue;
        } else {
            put(QChar(c));
        }
    }
    return r;
}

TEST(RtfWriter, ReaderGetsTheTextWithPolishLettersAsUnicodeEscapes)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    const QString text = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ\n{nawias} i \\ukośnik\\\n\tkwota 1 234,56 zł\n");
    doc.setPlainText(text);
    const QByteArray rtf = qx::DokumentJakoRtf(doc);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    const Read r = readRtf(rtf);
    EXPECT_TRUE(r.ascii);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.text, doc.toPlainText());
    EXPECT_TRUE(rtf.contains("\\u380?"));   // ż
    EXPECT_TRUE(rtf.contains("\\u321?"));   // Ł
    EXPECT_TRUE(r.fonts.contains(QStringLiteral("DejaVu Sans Mono"))) << r.fonts.join(u',').toStdString();
}

TEST(RtfWriter, BoldFragmentsStayBoldAndTheRestPlain)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Suma: "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("100 zł"), bold);
    c.insertBlock();
    c.insertText(QStringLiteral("koniec"), QTextCharFormat());
    const Read r = readRtf(qx::DokumentJakoRtf(doc));
    EXPECT_EQ(r.text, QStringLiteral("Suma: 100 zł\nkoniec"));
    EXPECT_EQ(r.boldText, QStringLiteral("100 zł"));
}

TEST(RtfWriter, EmptyDocumentIsAValidFile)
{
    QTextDocument doc;
    const QByteArray rtf = qx::DokumentJakoRtf(doc);
    const Read r = readRtf(rtf);
    EXPECT_TRUE(r.balanced);
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
}

} // namespace
