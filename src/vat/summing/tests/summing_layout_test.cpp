// SPDX-License-Identifier: GPL-3.0-or-later
// The summing window's layout as data: anchors, legend, depths, and the
// fixed-width text of the print preview.
#include "vat/summing/register_report.h"
#include "vat/summing/summing_layout.h"
#include <gtest/gtest.h>

namespace qx::vat {
namespace {

// The arguments after the label are its level, the cell width and the blanks per level. The indent
// is level times step and counts toward the width: 2 * 3 + 6 letters + 18 dots = 30. The last case
// has 14 characters for a width of 12, and there the three-blank indent of level 1 is dropped as
// well.
TEST(SummingPrint, TowaryAtLevelTwo)
{
    EXPECT_EQ(KomorkaOpisu(QStringLiteral("Towary"), 2, 30, 3),
              QStringLiteral("      Towary..................")); // 6 blanks, "Towary", 18 dots
    EXPECT_EQ(KomorkaOpisu(QStringLiteral("Towary"), 0, 10, 3), QStringLiteral("Towary...."));
    // Too long: no dots and nothing cut.
    EXPECT_EQ(KomorkaOpisu(QStringLiteral("Sprzedaż razem"), 1, 12, 3), QStringLiteral("Sprzedaż razem"));
}

TEST(SummingPrint, GoldenTextWithAHiddenColumn)
{
    DaneWydrukuSumowania d;
    d.Firma = QStringLiteral("Alfa");
    d.Rejestr = QStringLiteral("Sprzedaż");
    d.Od = QDate(2013, 3, 1);
    d.Do = QDate(2013, 3, 31);
    d.Podpisy = {QStringLiteral("Opis"), QStringLiteral("Netto"), QStringLiteral("VAT")};
    // A width of 0 takes out both the caption and the amounts of a column. The rulers follow the
    // widths that remain: 20 + 10 = 30 characters.
    d.Szerokosci = {20, 0, 10};   // "Netto" hidden: all its amounts are zero
    d.Wciecie = 2;
    // A row holds its label, its level and its amounts. The amounts have no entry for the
    // description, so amount i belongs to width i + 1, and a hidden column still has to supply its
    // amount to keep the rest aligned.
    d.Wiersze = {{QStringLiteral("Razem"), 0, {QStringLiteral("0,00"), QStringLiteral("23,00")}},
                 {QStringLiteral("23%"), 3, {QStringLiteral("0,00"), QStringLiteral("23,00")}}};
    d.Legenda = {QStringLiteral("Uwaga")};
    QString tekst;
    // Blank lines and bold type are not part of Tekst, so they are written into the text here, as
    // newlines before the line and as a star. The star makes the "Razem" line one character longer
    // than its 30.
    for (const LiniaWydruku& l : WydrukSumowania(d))
        tekst += QString(l.PustePrzed, QLatin1Char('\n')) + (l.Pogrubiona ? QStringLiteral("*") : QString()) + l.Tekst
                 + QLatin1Char('\n');
    EXPECT_EQ(tekst, QStringLiteral("==============================\n"
                                    "Firma   :\tAlfa\n"
                                    "Rejestr :\tSprzedaż\n"
                                    "Okres od 01.03.2013 do 31.03.2013\n"
                                    "==============================\n"
                                    "\n"
                                    "Opis                       VAT\n"
                                    "\n"
                                    "*Razem...............     23,00\n"
                                    "      23%...........     23,00\n"
                                    "------------------------------\n"
                                    "Uwaga\n"));
}

// An amount as wide as its column gets one blank in front, so that it cannot run into its
// neighbour: 10 + 1 + 8 + 1 + 6 = 26 characters for "Razem", against 24 for the captions. In the
// second row the overlong label pushes the amounts right, and these keep their plain widths of 8
// and 6 because their padding already separates them.
TEST(SummingPrint, AmountsThatFillTheirColumnsStayApart)
{
    DaneWydrukuSumowania d;
    d.Podpisy = {QStringLiteral("Opis"), QStringLiteral("Netto"), QStringLiteral("VAT")};
    d.Szerokosci = {10, 8, 6};   // as wide as the amounts themselves
    d.Wiersze = {{QStringLiteral("Razem"), 0, {QStringLiteral("1 500,00"), QStringLiteral("345,00")}},
                 {QStringLiteral("Sprzedaż krajowa"), 0, {QStringLiteral("10,00"), QStringLiteral("2,30")}}};
    QStringList linie;
    for (const LiniaWydruku& l : WydrukSumowania(d))
        linie << l.Tekst;
    EXPECT_TRUE(linie.contains(QStringLiteral("Opis         Netto   VAT"))) << linie.join(u'\n').toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral("Razem..... 1 500,00 345,00"))) << linie.join(u'\n').toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral("Sprzedaż krajowa   10,00  2,30"))) << linie.join(u'\n').toStdString();
}

TEST(SummingLayout, AnchorsInTheirOrder)
{
    // Reduces a layout to its keys, so that one comparison checks both which anchors exist and
    // their order.
    auto klucze = [](const UkladDrzewaSumowania& u) {
        QList<int> k;
        for (const KotwicaKategorii& a : u.Kotwice)
            k << a.Klucz;
        return k;
    };
    // The parentheses around the braced lists keep their commas from splitting the macro's
    // arguments.
    EXPECT_EQ(klucze(UkladSumowania(TrybNaliczony, true)), (QList<int>{11000, 12000, 21000, 22000, 41000, 42000}));
    EXPECT_EQ(klucze(UkladSumowania(TrybNalezny, true)), (QList<int>{1000, 2100}));
    EXPECT_EQ(klucze(UkladSumowania(TrybSprzedaz, true)), (QList<int>{1000, 2000}));
    const UkladDrzewaSumowania pion = UkladSumowania(TrybNaliczony, false);
    // Must be an ASSERT: the checks below index into this list, up to 18.
    ASSERT_EQ(pion.Kotwice.size(), 36);
    EXPECT_EQ(pion.Kotwice[0].Klucz, 1101);
    EXPECT_EQ(pion.Kotwice[18].Klucz, 2101);
    // Each suffix takes a net and VAT pair, in the order C, P, B that the legend explains.
    EXPECT_EQ(pion.Kotwice[0].Kolumny, (QStringList{"N23C", "V23C", "N23P", "V23P", "N23B", "V23B"}));
    // A single rate keeps its amounts under the net columns.
    EXPECT_EQ(pion.Kotwice[10].Kolumny, (QStringList{"TFC", KolumnaPusta, "TFP", KolumnaPusta, "TFB", KolumnaPusta}));
    EXPECT_EQ(UkladSumowania(TrybSprzedaz, false).Kotwice[17].Kolumny, QStringList{"NArt28Art100"});
    EXPECT_EQ(UkladSumowania(TrybNalezny, false).Kotwice.size(), 8);
    // Horizontal: sales read TF in the tax-free column, input VAT NTF + suffix.
    const UkladDrzewaSumowania s = UkladSumowania(TrybSprzedaz, true);
    EXPECT_EQ(s.Podpisy.size(), 24);
    EXPECT_EQ(s.Kotwice[0].Kolumny[22], QStringLiteral("TF"));
    EXPECT_EQ(s.KolumnyStawek[22], QStringLiteral("NTF"));
    const UkladDrzewaSumowania z = UkladSumowania(TrybNaliczony, true);
    EXPECT_EQ(z.Podpisy.size(), 23);   // no "SPZ"
    // Anchor 2 is key 21000 in the order checked above, and its suffix is P.
    EXPECT_EQ(z.Kotwice[2].Kolumny[22], QStringLiteral("NTFP"));
}

TEST(SummingLayout, LegendAndDepths)
{
    auto teksty = [](const QList<LiniaLegendy>& l) {
        QStringList t;
        for (const LiniaLegendy& x : l)
            t << (x.Naglowek ? QStringLiteral("# ") : QString()) + x.Tekst;
        return t;
    };
    // The second argument picks the line about posted or buffered documents, the third adds the
    // line about the tax date. The column marks appear here for input VAT and not for output VAT
    // below.
    EXPECT_EQ(teksty(LegendaSumowania(TrybNaliczony, false, true)),
              (QStringList{"# Uwaga", "Pokazano tylko stawki, dla których wartość kwot netto lub VAT jest różna od zera.",
                           "# Oznaczenia kolumn", "[C] - odliczenie całkowite", "[P] - odliczenie proporcjonalne",
                           "[B] - bez odliczenia", "Uwzględniono tylko dokumenty niezaksięgowane (w buforze)",
                           "Uwzględniono tylko dokumenty ze wskazaną datą obowiązku podatkowego"}));
    EXPECT_EQ(teksty(LegendaSumowania(TrybNalezny, true, false)),
              (QStringList{"# Uwaga", "Pokazano tylko stawki, dla których wartość kwot netto lub VAT jest różna od zera.",
                           "C2.12 - dostawa towarów, dla której podatnikiem jest nabywca.",
                           "Uwzględniono tylko dokumenty zaksięgowane"}));
    // The index is the menu tag. Only tags 1 and 2 depend on the orientation: 4 and 3 vertically,
    // 2 and 1 horizontally.
    const int pionowo[] = {-1, 4, 3, 1, -2}, poziomo[] = {-1, 2, 1, 1, -2};
    for (int tag = 0; tag < 5; ++tag) {
        EXPECT_EQ(PoziomDlaPozycjiMenu(tag, false), pionowo[tag]) << tag;
        EXPECT_EQ(PoziomDlaPozycjiMenu(tag, true), poziomo[tag]) << tag;
    }
    EXPECT_EQ(TrybSumowania(1, true), TrybSprzedaz);
    EXPECT_EQ(TrybSumowania(5, false), TrybNalezny);
    EXPECT_EQ(TrybSumowania(4, true), TrybNaliczony);
    EXPECT_EQ(TrybSumowania(3, false), TrybNaliczony);
}

} // namespace
} // namespace qx::vat
