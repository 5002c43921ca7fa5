// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF read back as poppler's pdftotext reads it: the text as laid out
// (-layout), page by page, and every word with its box (-bbox), for the
// prints' tests: an amount or a date whole on one line, nothing past the
// page's edge, the paper's orientation.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace qx::test {

inline QString pdfDoTekstu(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumenty);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text as laid out, a page a string; blanks of every kind read as one
// kind.
inline QStringList StronyPdf(const QString& plik)
{
    QString t = pdfDoTekstu({QStringLiteral("-layout"), plik, QStringLiteral("-")});
    t.replace(QChar(0x00A0), u' ');
    QStringList strony = t.split(u'\f');
    if (!strony.isEmpty() && strony.last().trimmed().isEmpty())
        strony.removeLast();
    return strony;
}

struct SlowoPdf {
    int strona = 0;   // from 0
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString tekst;
};

struct StronaPdf {
    double szerokosc = 0, wysokosc = 0;
};

struct UkladPdf {
    std::vector<StronaPdf> strony;
    std::vector<SlowoPdf> slowa;
};

inline UkladPdf UkladSlowPdf(const QString& plik)
{
    UkladPdf u;
    const QString x = pdfDoTekstu({QStringLiteral("-bbox"), plik, QStringLiteral("-")});
    static const QRegularExpression strona(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression slowo(QStringLiteral(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    qsizetype od = 0;
    std::vector<qsizetype> poczatki;
    for (auto it = strona.globalMatch(x); it.hasNext();) {
        const auto m = it.next();
        u.strony.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        poczatki.push_back(m.capturedStart());
    }
    for (auto it = slowo.globalMatch(x); it.hasNext();) {
        const auto m = it.next();
        int s = 0;
        while (size_t(s + 1) < poczatki.size() && poczatki[size_t(s + 1)] < m.capturedStart())
            ++s;
        u.slowa.push_back({s, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5)});
    }
    (void)od;
    return u;
}

// The words standing out of their page, as "page: word".
inline QStringList SlowaPozaStrona(const UkladPdf& u)
{
    QStringList poza;
    for (const SlowoPdf& s : u.slowa) {
        const StronaPdf& p = u.strony[size_t(s.strona)];
        if (s.xMin < 0 || s.yMin < 0 || s.xMax > p.szerokosc + 0.5 || s.yMax > p.wysokosc + 0.5)
            poza << QString::number(s.strona + 1) + QStringLiteral(": ") + s.tekst;
    }
    return poza;
}

// How many times the text stands whole on one line of the pages.
inline int IleRazy(const QStringList& strony, const QString& tekst)
{
    int n = 0;
    for (const QString& s : strony)
        for (const QString& l : s.split(u'\n')) {
            for (qsizetype i = l.indexOf(tekst); i >= 0; i = l.indexOf(tekst, i + tekst.size())) {
                // A whole word: not part of a longer number.
                const bool lewo = i == 0 || !l[i - 1].isDigit();
                const qsizetype k = i + tekst.size();
                const bool prawo = k >= l.size() || !(l[k].isDigit() || (l[k] == u',' && k + 1 < l.size() && l[k + 1].isDigit()));
                if (lewo && prawo)
                    ++n;
            }
        }
    return n;
}

} // namespace qx::test
