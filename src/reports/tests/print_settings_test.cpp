// SPDX-License-Identifier: GPL-3.0-or-later
// The print options' file section, the text printers' bytes and the flexible
// table's pages with their sums.
#include "core/settings/ini_file.h"
#include "reports/print_settings.h"
#include "reports/table_report.h"
#include "reports/text_printer.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

QString czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(OpcjeDrukowania, TheTextKindWritesEveryKeyTheStandardKindOnlyThreeAndMissingKeysGiveTheDefaults)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("Konfiguracje.ini")));
    EXPECT_EQ(WczytajOpcjeDrukowania(ini, QStringLiteral("Ksiega")), OpcjeDrukowania{});

    OpcjeDrukowania o;
    o.GRodzaj = false;
    ZapiszOpcjeDrukowania(ini, QStringLiteral("ListaPlac"), o, false);
    EXPECT_EQ(czytaj(ini.FileName()),
              QStringLiteral("[ListaPlac]\nGRodzaj=0\ncbPodsumowaniaNaKoncu=1\ncbWylaczWyszarzaniaWydruku=1\n"));

    o.GRodzaj = true;
    o.CPDF = false;
    o.CPolish = 1;
    o.ELewy = 4;
    ZapiszOpcjeDrukowania(ini, QStringLiteral("Ksiega"), o, true);
    EXPECT_EQ(czytaj(ini.FileName()).section(QStringLiteral("[Ksiega]\n"), 1),
              QStringLiteral("CTypDrukarki=2\nCPaperSize=1\nCPolish=1\nCHorDensity=1\nCVertDensity=1\nCMakePages=0\n"
                             "CApply=0\nCHideColumns=1\nCHideBrutto=1\nCPDF=0\nCNumbers=3\nCTableHeaders=3\nCSums=2\n"
                             "CSeparateSums=0\nCOptimizeHeader=1\nELewy=4\nEPrawy=0\nEGorny=0\nEDolny=0\n"
                             "rgSzerokosciKolumn=0\nGRodzaj=1\ncbPodsumowaniaNaKoncu=1\ncbWylaczWyszarzaniaWydruku=1\n"));
    EXPECT_EQ(WczytajOpcjeDrukowania(ini, QStringLiteral("KSIEGA")), o);
}

TEST(OpcjeDrukowania, TheSettingsBlockHoldsTheOptionsInTheirSlots)
{
    OpcjeDrukowania o;
    o.CSums = 1;
    o.EDolny = 3;
    WyjscieWydruku w{2, QStringLiteral("/tmp/a.txt"), QStringLiteral("Ksiega"), 7, 7, {}, QStringLiteral("HP")};
    const QVariantList s = UstawieniaWydruku(o, w);
    ASSERT_EQ(s.size(), 37);
    EXPECT_EQ(s[UwSumy], 1);
    EXPECT_EQ(s[UwTrybWydruku], 2);
    EXPECT_EQ(s[UwPlik], QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(s[UwNazwaRaportu], QStringLiteral("Ksiega"));
    EXPECT_EQ(s[UwMarginesDolny], 3);
    EXPECT_EQ(s[UwStronaDo], 7);
    EXPECT_FALSE(s[26].isValid());
    EXPECT_EQ(OpcjeZUstawien(s).CSums, 1);
}

TEST(TextPrinter, PolishLettersInEachCoding)
{
    const QString t = QStringLiteral("Łódź ąę");
    struct {
        int kodowanie;
        QByteArray bajty;
    } przypadki[] = {
        {0, "Lodz ae"},
        {1, QByteArray("\x9C\xA2" "d\xA6 \x86\x91")},
        {2, QByteArray("\x9D\xA2" "d\xAB \xA5\xA9")},
        {3, QByteArray("L\b-o\b'dz\b' a\b,e\b,")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KodujDlaDrukarki(t, p.kodowanie), p.bajty) << p.kodowanie;
    EXPECT_EQ(KodujDlaDrukarki(QStringLiteral("€"), 1), QByteArray("?"));
}

TEST(TextPrinter, TheStreamCarriesTheDensityCodesLinesAndFormFeeds)
{
    OpcjeDrukowania o;
    o.CTypDrukarki = 0;
    o.CHorDensity = 1;
    o.CVertDensity = 1;
    o.CPolish = 1;
    EXPECT_EQ(StrumienDrukarki({QStringLiteral("Ż"), QStringLiteral("\f"), QStringLiteral("b")}, o),
              QByteArray("\x1B@\x1BM\x0F\x1B" "0" "\xA1\r\n\x0C" "b\r\n\x0C"));
    o.CTypDrukarki = 1;
    o.CHorDensity = 0;
    o.CVertDensity = 0;
    EXPECT_EQ(StrumienDrukarki({QStringLiteral("a")}, o), QByteArray("\x0F\x1B" "2a\r\n\x0C"));
    EXPECT_EQ(ArgumentyLp(QStringLiteral("-x")), (QStringList{"-d", "-x", "-o", "raw"}));
    QByteArray wyslane;
    auto poprzedni = UstawWysylaczSurowy([&](const QString&, const QByteArray& d) {
        wyslane = d;
        return 0;
    });
    EXPECT_EQ(WyslijDoDrukarki(QStringLiteral("Epson"), "abc"), 0);
    EXPECT_EQ(wyslane, QByteArray("abc"));
    UstawWysylaczSurowy(poprzedni);
}

TabelaRaportu tabela(int wierszy)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("TEST");
    t.naglowek = {QStringLiteral("Firma")};
    KolumnaTabeli a{QStringLiteral("A"), QStringLiteral("1"), {QStringLiteral("Lp.")}, 16, false};
    KolumnaTabeli b{QStringLiteral("B"), QStringLiteral("2"), {QStringLiteral("Kwota")}, 10, true};
    t.kolumny = {a, b};
    t.narastajaco = true;
    t.przedOkresem = {Currency::fromWhole(100)};
    t.wiersze = [wierszy](const std::function<void(const WierszTabeli&)>& w) {
        for (int i = 1; i <= wierszy; ++i)
            w({QString::number(i), qlonglong(Currency::fromWhole(i).raw())});
    };
    return t;
}

TEST(TabelaRaportu, PagesCarryTheirSumsOverAndTheYearToDateAddsTheEarlierMonths)
{
    OpcjeDrukowania o;
    o.CMakePages = true;
    o.CNumbers = 0;
    o.EGorny = 0;
    o.EDolny = 49 - 10;   // A4 across at 6 lines an inch: 49 lines, 10 left
    o.CVertDensity = 0;
    o.CPaperSize = 1;
    QVariantList s = UstawieniaWydruku(o, WyjscieWydruku{1});
    // 10 lines: 3 heading lines, 3 of the table's head, 5 sums, 1 rule: one row a page.
    const QString t = TekstTabeli(tabela(2), s);
    const QString strona1 = QStringLiteral(
        "=============================\n|Lp.             |Kwota     |\n-----------------------------\n"
        "|1               |      1,00|\n-----------------------------\n"
        "|Razem strona    |      1,00|\n|Z przeniesienia |      0,00|\n"
        "|Razem           |      1,00|\n|Od początku roku|    101,00|\n");
    const QString strona2 = QStringLiteral(
        "=============================\n|Lp.             |Kwota     |\n-----------------------------\n"
        "|2               |      2,00|\n-----------------------------\n"
        "|Razem strona    |      2,00|\n|Z przeniesienia |      1,00|\n"
        "|Razem           |      3,00|\n|Od początku roku|    103,00|\n");
    EXPECT_EQ(t, QStringLiteral("TEST\nFirma\n\n") + strona1 + QStringLiteral("\f\n") + strona2)
        << t.toStdString();
}

} // namespace
} // namespace qx
