// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog's table options: hidden columns of a register, the
// column numbers' styles, the refilled heading, the margins with the bands
// of a wide page, the pages confirmed one by one, and the printed sheet
// taking the same options.
#include "reports/print_settings.h"
#include "reports/report_output.h"
#include "reports/table_report.h"
#include "reports/table_sheet.h"
#include "reports/text_printer.h"
#include "support/pdf_text.h"
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

KolumnaTabeli kol(const char* nazwa, const char* numer, QStringList naglowek, int w, bool kwota = false)
{
    KolumnaTabeli k;
    k.nazwa = QString::fromUtf8(nazwa);
    k.numer = QString::fromUtf8(numer);
    k.naglowek = std::move(naglowek);
    k.szerokosc = w;
    k.kwota = kwota;
    return k;
}

// Lp., a net amount, a discount no row uses and the net + VAT sum.
TabelaRaportu rejestr()
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("T");
    KolumnaTabeli brutto = kol("BRUTTO", "4", {QStringLiteral("Brutto")}, 8, true);
    brutto.nettoVat = true;
    t.kolumny = {kol("LP", "1", {QStringLiteral("Lp.")}, 6),
                 kol("NETTO", "2", {QStringLiteral("Kwota"), QStringLiteral("netto")}, 12, true),
                 kol("RABAT", "3", {QStringLiteral("Rabat")}, 6, true), brutto};
    t.wiersze = [](const std::function<void(const WierszTabeli&)>& w) {
        w({QStringLiteral("1"), qlonglong(Currency::fromWhole(100).raw()), QVariant(),
           qlonglong(Currency::fromWhole(123).raw())});
        w({QStringLiteral("2"), qlonglong(Currency::fromWhole(5).raw()), qlonglong(0),
           qlonglong(Currency::fromWhole(6).raw())});
    };
    return t;
}

OpcjeDrukowania proste()
{
    OpcjeDrukowania o;
    o.CSums = 0;
    o.CNumbers = 0;
    o.COptimizeHeader = false;
    return o;
}

QStringList linie(const TabelaRaportu& t, const OpcjeDrukowania& o, const QString& raport, int znakow = 0,
                  const QString& strona = {})
{
    WyjscieWydruku w;
    w.Tryb = 1;
    w.Raport = raport;
    w.Strona = strona;
    QStringList l;
    LinieTabeli(t, UstawieniaWydruku(o, w)).wypisz(znakow, [&l](const QString& s) { l << s; });
    return l;
}

TEST(OpcjeTabeli, ARegisterLeavesOutItsUnusedColumnsAndTheNetVatSumAsTheOptionsSay)
{
    struct {
        const char* raport;
        bool ukryjKolumny, ukryjBrutto;
        const char* glowa;
    } przypadki[] = {
        {"RejestrZakupuVAT", true, true, "|Lp.   |Kwota       |"},
        {"RejestrZakupuVAT", false, true, "|Lp.   |Kwota       |Rabat |"},
        {"RejestrZakupuVAT", true, false, "|Lp.   |Kwota       |Brutto  |"},
        {"RejestrZakupuVAT", false, false, "|Lp.   |Kwota       |Rabat |Brutto  |"},
        // Elsewhere the dialog hides both boxes: every column stays.
        {"Ksiega", true, true, "|Lp.   |Kwota       |Rabat |Brutto  |"},
    };
    for (const auto& p : przypadki) {
        OpcjeDrukowania o = proste();
        o.CHideColumns = p.ukryjKolumny;
        o.CHideBrutto = p.ukryjBrutto;
        const QStringList l = linie(rejestr(), o, QString::fromUtf8(p.raport));
        ASSERT_GT(l.size(), 4) << p.raport;
        EXPECT_EQ(l[3], QString::fromUtf8(p.glowa)) << p.raport << p.ukryjKolumny << p.ukryjBrutto;
    }
    // The sums follow the columns shown.
    OpcjeDrukowania o = proste();
    o.CSums = 1;
    const QStringList l = linie(rejestr(), o, QStringLiteral("RejestrZakupuVAT"));
    EXPECT_EQ(l.last(), QStringLiteral("|Razem |      105,00|")) << l.join(u'\n').toStdString();
}

TEST(OpcjeTabeli, ColumnNumbersFramedSmallOrLargeAndTheHeadingRefilledToItsWidth)
{
    TabelaRaportu t = rejestr();
    t.kolumny.resize(2);
    t.kolumny[1].numer = QStringLiteral("12");
    struct {
        int numery;
        bool optymalizuj;
        QStringList glowa;
    } przypadki[] = {
        {0, false, {"=====================", "|Lp.   |Kwota       |", "|      |netto       |", "---------------------"}},
        {1, false,
         {"=====================", "|Lp.   |Kwota       |", "|      |netto       |", "---------------------",
          "|  1   |     12     |", "---------------------"}},
        {2, false,
         {"=====================", "|Lp.   |Kwota       |", "|      |netto       |", "|  1   |     12     |",
          "---------------------"}},
        {3, false,
         {"=====================", "|Lp.   |Kwota       |", "|      |netto       |", "|  1   |    1 2     |",
          "---------------------"}},
        {0, true, {"=====================", "|Lp.   |Kwota netto |", "---------------------"}},
    };
    for (const auto& p : przypadki) {
        OpcjeDrukowania o = proste();
        o.CNumbers = p.numery;
        o.COptimizeHeader = p.optymalizuj;
        const QStringList l = linie(t, o, QStringLiteral("Ksiega"));
        EXPECT_EQ(l.mid(2, p.glowa.size()), p.glowa) << p.numery << l.join(u'\n').toStdString();
        EXPECT_EQ(l[2 + p.glowa.size()], QStringLiteral("|1     |      100,00|")) << p.numery;
    }
}

TEST(OpcjeTabeli, TheFollowingPagesHeadTakesItsNumbersSmallOrLarge)
{
    TabelaRaportu t = rejestr();
    t.kolumny.resize(2);
    t.kolumny[1].numer = QStringLiteral("12");
    OpcjeDrukowania o = proste();
    o.CMakePages = true;
    o.CVertDensity = 0;
    o.CPaperSize = 1;
    o.CSums = 2;
    o.EDolny = 49 - 10;   // 10 lines, the head and the sums 11: one row a page
    struct {
        int naglowek;
        QStringList glowa;
    } przypadki[] = {
        {0, {"=====================", "|2     |        5,00|"}},
        {1, {"=====================", "|  1   |     12     |", "---------------------", "|2     |        5,00|"}},
        {2, {"=====================", "|  1   |    1 2     |", "---------------------", "|2     |        5,00|"}},
    };
    for (const auto& p : przypadki) {
        o.CTableHeaders = p.naglowek;
        const QStringList l = linie(t, o, QStringLiteral("Ksiega"));
        const qsizetype ff = l.indexOf(QStringLiteral("\f"));
        ASSERT_GT(ff, 0) << l.join(u'\n').toStdString();
        EXPECT_EQ(l.mid(ff + 1, p.glowa.size()), p.glowa) << p.naglowek << l.join(u'\n').toStdString();
    }
}

TEST(OpcjeTabeli, TheOptimisedHeadingJoinsWholeLinesThatFitTogether)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("T");
    t.kolumny = {kol("A", "1", {QStringLiteral("Szczegółowe określenie"), QStringLiteral("towaru")}, 30),
                 kol("B", "2", {QStringLiteral("Wartość"), QStringLiteral("(4 x 5)"), QString()}, 14),
                 kol("C", "3", {QString(), QString(), QString()}, 5)};
    OpcjeDrukowania o = proste();
    o.COptimizeHeader = true;
    EXPECT_EQ(linie(t, o, QStringLiteral("SpisZNatury")).mid(3, 3),
              (QStringList{"|Szczegółowe określenie towaru |Wartość       |     |",
                           "|                              |(4 x 5)       |     |",
                           "-----------------------------------------------------"}));
    o.COptimizeHeader = false;
    EXPECT_EQ(linie(t, o, QStringLiteral("SpisZNatury")).mid(3, 4),
              (QStringList{"|Szczegółowe określenie        |Wartość       |     |",
                           "|towaru                        |(4 x 5)       |     |",
                           "|                              |              |     |",
                           "-----------------------------------------------------"}));
}

TEST(OpcjeTabeli, BothMarginsNarrowTheBandsOfAWidePageAndTheChosenPartIsPrintedAlone)
{
    TabelaRaportu t = rejestr();
    t.kolumny.resize(2);
    OpcjeDrukowania o = proste();
    o.ELewy = 2;
    o.EPrawy = 3;
    WyjscieWydruku w;
    w.Tryb = 1;
    w.Raport = QStringLiteral("Ksiega");
    EXPECT_EQ(LinieTabeli(t, UstawieniaWydruku(o, w)).szerokosc, 2 + 21 + 3);

    const QStringList cale = linie(t, o, QStringLiteral("Ksiega"));
    EXPECT_EQ(cale[3], QStringLiteral("  |Lp.   |Kwota       |"));
    EXPECT_EQ(cale[1], QString());
    // 16 characters of paper less 2 + 3 of margins: bands of 11.
    const QStringList pasy = linie(t, o, QStringLiteral("Ksiega"), 16);
    const qsizetype ff = pasy.indexOf(QStringLiteral("\f"));
    ASSERT_EQ(ff, cale.size());
    EXPECT_EQ(pasy.size(), 2 * cale.size() + 1);
    EXPECT_EQ(pasy[3], QStringLiteral("  |Lp.   |Kwo"));
    EXPECT_EQ(pasy[ff + 1 + 3], QStringLiteral("  ta       |"));
    for (const QString& l : pasy)
        EXPECT_LE(l.size(), 16 - 3) << l.toStdString();

    EXPECT_EQ(linie(t, o, QStringLiteral("Ksiega"), 16, QStringLiteral("1/b")), pasy.mid(ff + 1));
    EXPECT_EQ(linie(t, o, QStringLiteral("Ksiega"), 16, QStringLiteral("1/a")), pasy.mid(0, ff));
    // A page that fits has its part a only.
    EXPECT_EQ(linie(t, o, QStringLiteral("Ksiega"), 0, QStringLiteral("1/a")), cale);
    EXPECT_TRUE(linie(t, o, QStringLiteral("Ksiega"), 0, QStringLiteral("1/b")).isEmpty());
    EXPECT_TRUE(linie(t, o, QStringLiteral("Ksiega"), 16, QStringLiteral("2/a")).isEmpty());
}

TEST(OpcjeTabeli, TheChosenPageAsTyped)
{
    struct {
        const char* tekst;
        int strona, pas;
    } przypadki[] = {{"", 0, -1}, {"3", 3, -1}, {"3/a", 3, 0}, {" 12 / C ", 12, 2}, {"3/ab", 3, -1}};
    for (const auto& p : przypadki) {
        const StronaWybrana s = WybranaStrona(QString::fromUtf8(p.tekst));
        EXPECT_EQ(s.strona, p.strona) << p.tekst;
        EXPECT_EQ(s.pas, p.pas) << p.tekst;
    }
}

TEST(OpcjeTabeli, TheTextPrintersLineTakesThePapersWidthAtTheCondensedPitch)
{
    struct {
        int papier, zageszczenie, znakow;
    } przypadki[] = {{0, 0, 140}, {1, 1, 233}, {2, 0, 281}};
    for (const auto& p : przypadki) {
        OpcjeDrukowania o;
        o.CPaperSize = p.papier;
        o.CHorDensity = p.zageszczenie;
        EXPECT_EQ(ZnakowWLinii(o), p.znakow) << p.papier;
    }
}

int stronPdf(const QString& plik)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {plik});
    p.waitForFinished();
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

TEST(OpcjeTabeli, EachNextPageIsAskedForAndANoEndsThePrintoutThere)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("s.pdf"));
    const LinieSzerokie tekst = LinieTekstu(QStringLiteral("a\n\f\nb\n\f\nc"));
    int pytan = 0;
    {
        QPdfWriter writer(plik);
        EXPECT_TRUE(DrukujLinie(writer, 0, 0, tekst, [&pytan] { return ++pytan < 2; }));
    }
    EXPECT_EQ(pytan, 2);
    EXPECT_EQ(stronPdf(plik), 2);
    {
        QPdfWriter writer(plik);
        EXPECT_TRUE(DrukujLinie(writer, 0, 0, tekst));
    }
    EXPECT_EQ(stronPdf(plik), 3);
}

// The printed sheet: the shown columns, a number row when the style asks
// for one and the margins in the text's characters.
struct Arkusz {
    QStringList kolumny;
    bool numery = false;
    QString tekst;
    UkladArkusza uklad;
};

Arkusz arkusz(const OpcjeDrukowania& o, const QString& raport, const TabelaRaportu& tabela = rejestr())
{
    WyjscieWydruku w;
    w.Raport = raport;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("a.pdf"));
    Arkusz a;
    if (!ZapiszArkuszPdf(tabela, UstawieniaWydruku(o, w), plik, QStringLiteral("T"), &a.uklad))
        return a;
    for (size_t i : a.uklad.kolumny)
        a.kolumny << tabela.kolumny[i].nazwa;
    a.tekst = qx::test::StronyPdf(plik).join(u'\f');
    static const QRegularExpression wiersz(QStringLiteral(R"((^|\n)\s*1(\s+\d+)+\s*(\n|$))"));
    a.numery = wiersz.match(a.tekst).hasMatch();
    return a;
}

TEST(OpcjeTabeli, TheSheetTakesTheMarginsNumbersAndHiddenColumnsOfTheText)
{
    struct {
        const char* raport;
        bool ukryj;
        int numery;
        QStringList kolumny;
    } przypadki[] = {
        {"RejestrZakupuVAT", true, 0, {"LP", "NETTO"}},
        {"RejestrZakupuVAT", false, 2, {"LP", "NETTO", "RABAT", "BRUTTO"}},
        {"Ksiega", true, 1, {"LP", "NETTO", "RABAT", "BRUTTO"}},
    };
    for (const auto& p : przypadki) {
        OpcjeDrukowania o = proste();
        o.CHideColumns = o.CHideBrutto = p.ukryj;
        o.CNumbers = p.numery;
        const Arkusz a = arkusz(o, QString::fromUtf8(p.raport));
        EXPECT_EQ(a.kolumny, p.kolumny) << p.raport << p.ukryj;
        EXPECT_EQ(a.numery, p.numery != 0) << p.raport << a.tekst.toStdString();
        // The rows and the sum of the shown amounts.
        EXPECT_TRUE(a.tekst.contains(QStringLiteral("100,00"))) << a.tekst.toStdString();
        EXPECT_TRUE(a.tekst.contains(QRegularExpression(QStringLiteral(R"(Razem\s+105,00)")))) << a.tekst.toStdString();
    }
    // The left margin: characters of the text's font, on the sheet's paper.
    OpcjeDrukowania o = proste();
    const double bez = arkusz(o, QStringLiteral("Ksiega")).uklad.lewy;
    o.ELewy = 4;
    const double z = arkusz(o, QStringLiteral("Ksiega")).uklad.lewy;
    EXPECT_DOUBLE_EQ(bez, 0);
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(300);
    EXPECT_NEAR(z, 4 * QFontMetricsF(CzcionkaTekstuRaportu(), &writer).horizontalAdvance(u'M'), 0.01);
}

} // namespace
} // namespace qx
