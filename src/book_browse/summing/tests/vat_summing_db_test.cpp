// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT register summings on both engines: the purchase report (C/P/B,
// 0 % and exempt without VAT, a correction) and the sales report as golden
// texts, both purchase procedures giving the same body for the same
// entries, the buffer by the negated identifier, and the VAT due of
// variants 4 and 5 with art. 33a by the end date.
#include "../../../vat/summing/tests/summing_fixture.h"
#include "book_browse/summing/vat_summing.h"

namespace qx::book_browse::vat_summing_db_test {
namespace {

using P = QPair<QString, qint64>;
using qx::vat::summing_test::Zapis;

// The lines, bold ones marked "B|", the others " |".
QString Tekst(const QList<LiniaRaportu>& l)
{
    QString s;
    for (const LiniaRaportu& x : l)
        s += (x.ZastepujeOstatnia ? QStringLiteral("R") : QString()) + (x.Pogrubiona ? QStringLiteral("B|") : QStringLiteral(" |"))
             + x.Tekst + u'\n';
    return s;
}

// The lines between the heading and the closing note.
QString Cialo(const QList<LiniaRaportu>& l, int naglowek)
{
    return Tekst(l.mid(naglowek, l.size() - naglowek - 3));
}

class VatSumming : public qx::vat::summing_test::SummingDb {
protected:
    ZadanieSumowaniaVAT zadanie(int rejestr, const QString& nazwa, int wariant, QDate od, QDate doDnia)
    {
        ZadanieSumowaniaVAT z;
        z.IdFirmy = 1;
        z.NazwaFirmy = QStringLiteral("Firma Testowa");
        z.IdRejestru = rejestr;
        z.NazwaRejestru = nazwa;
        z.WariantVat7 = wariant;
        z.Od = od;
        z.Do = doDnia;
        return z;
    }
    // Purchases of one month: full, proportional and no deduction, 0 % and
    // exempt, a correction, one entry of the next month.
    void zakupy(const QDate& m)
    {
        rejestr(2, 2, QStringLiteral("Zakupy"));
        zapis({.id = 21, .rejestr = 2, .odliczenie = m, .odliczenieVat = 1, .kwoty = {P("N23", 100000), P("V23", 23000)}});
        zapis({.id = 22, .rejestr = 2, .odliczenie = m, .odliczenieVat = 2, .kwoty = {P("N8", 10000), P("V8", 800)}});
        zapis({.id = 23, .rejestr = 2, .odliczenie = m, .odliczenieVat = 4, .kwoty = {P("N23", 5000), P("V23", 1150)}});
        zapis({.id = 24, .rejestr = 2, .odliczenie = m, .odliczenieVat = 1, .kwoty = {P("N0", 20000), P("NZW", 4000)}});
        zapis({.id = 25, .rejestr = 2, .odliczenie = m, .korekta = 1, .odliczenieVat = 1,
               .kwoty = {P("N23", -1000), P("V23", -230)}});
        zapis({.id = 26, .rejestr = 2, .odliczenie = m.addMonths(1), .odliczenieVat = 1, .kwoty = {P("N23", 1)}});
        zapis({.id = 27, .rejestr = 2, .odliczenie = m, .odliczenieVat = 1, .kwoty = {P("N23", 700), P("V23", 161)},
               .firma = -1});
    }
};

const QString ZakupyMarzec =
    QStringLiteral("B|     Dokumenty pierwotne                     \n"
                   " |                       23%..........  1 000,00    230,00      0,00      0,00     50,00     11,50\n"
                   " |                        8%..........      0,00      0,00    100,00      8,00      0,00      0,00\n"
                   "B|       Stawki opodatkowane..........  1 000,00    230,00    100,00      8,00     50,00     11,50\n"
                   " |\n"
                   " |                        0%..........    200,00                0,00                0,00\n"
                   " |                 Zwolnione..........     40,00                0,00                0,00\n"
                   "B|Stawki 0%, zwolnione i niepodlegające..........    240,00      0,00      0,00      0,00      0,00      0,00\n"
                   " |\n"
                   "B| Razem dokumenty pierwotne..........  1 240,00    230,00    100,00      8,00     50,00     11,50\n"
                   " |\n"
                   "B|     Dokumenty korygujące                    \n"
                   " |                       23%..........    -10,00     -2,30      0,00      0,00      0,00      0,00\n"
                   "B|       Stawki opodatkowane..........    -10,00     -2,30      0,00      0,00      0,00      0,00\n"
                   " |\n"
                   "B|             Razem korekty..........    -10,00     -2,30      0,00      0,00      0,00      0,00\n"
                   " |\n"
                   "B|              Zakupy razem..........  1 230,00    227,70    100,00      8,00     50,00     11,50\n"
                   " |\n");

TEST_P(VatSumming, PurchaseReportBeforeTwoThousandFourteen)
{
    zakupy(QDate(2013, 3, 1));
    const auto l = SumujRejestrZakupu(c(), zadanie(2, QStringLiteral("Zakupy"), 2, QDate(2013, 3, 1), QDate(2013, 3, 31)));
    ASSERT_GT(l.size(), 10);
    EXPECT_EQ(Tekst(l.mid(0, 7)),
              QStringLiteral("B| Firma Testowa\n"
                             "B| zakres dat od 01.03.2013 do 31.03.2013\n"
                             "B| Rejestr VAT: Zakupy\n"
                             "B| ") + QString(98, u'=') + QStringLiteral(" \n"
                             "B|    ZAKUPY W STAWKACH Z ODLICZENIEM           CAŁKOWITYM     PROPORCJONALNYM      BEZ ODLICZENIA\n"
                             "B|                                         NETTO       VAT     NETTO       VAT     NETTO       VAT\n"
                             "B| ") + QString(99, u'=') + QStringLiteral(" \n"));
    EXPECT_EQ(Cialo(l, 7), ZakupyMarzec);
    EXPECT_EQ(Tekst(l.mid(l.size() - 3)), QStringLiteral(" |\n"
                                                         "B|Uwaga:\traport nie zawiera stawek podatku VAT,\n"
                                                         "B|\tdla których kwota netto i podatku jest równa zero\n"));
}

TEST_P(VatSumming, BothPurchaseProceduresGiveTheSameReport)
{
    // The same month's entries summed from 31.12.2013 (the older procedure)
    // and from 1.01.2014 (the register report).
    zakupy(QDate(2014, 1, 1));
    const auto stara = SumujRejestrZakupu(c(), zadanie(2, QStringLiteral("Zakupy"), 2, QDate(2013, 12, 31), QDate(2014, 1, 31)));
    const auto nowa = SumujRejestrZakupu(c(), zadanie(2, QStringLiteral("Zakupy"), 2, QDate(2014, 1, 1), QDate(2014, 1, 31)));
    EXPECT_EQ(Cialo(nowa, 7), ZakupyMarzec);
    EXPECT_EQ(Cialo(stara, 7), Cialo(nowa, 7));
    // The buffer: only the buffered entry, on either side of the boundary.
    auto bufor = zadanie(2, QStringLiteral("Zakupy"), 2, QDate(2014, 1, 1), QDate(2014, 1, 31));
    bufor.Bufor = true;
    const QString b = Cialo(SumujRejestrZakupu(c(), bufor), 7);
    EXPECT_TRUE(b.contains(QStringLiteral("B|              Zakupy razem..........      7,00      1,61      0,00      0,00      0,00      0,00\n")))
        << b.toStdString();
    bufor.Od = QDate(2013, 12, 31);
    EXPECT_EQ(Cialo(SumujRejestrZakupu(c(), bufor), 7), b);
    // Variants 4 and 5 on the input side read the same layout.
    EXPECT_EQ(Cialo(SumujRejestrZakupu(c(), zadanie(2, QStringLiteral("Zakupy"), 5, QDate(2014, 1, 1), QDate(2014, 1, 31))), 7),
              ZakupyMarzec);
}

TEST_P(VatSumming, SalesReportGolden)
{
    rejestr(1, 1, QStringLiteral("Sprzedaż"));
    const QDate m(2013, 3, 5);
    zapis({.id = 1, .naliczenie = m, .kwoty = {P("N23", 100000), P("V23", 23000), P("N8", 20001), P("V8", 1600)}});
    zapis({.id = 2, .naliczenie = m.addDays(5), .kwoty = {P("N0", 30000), P("NZW", 5000)}});
    zapis({.id = 3, .naliczenie = m.addDays(15), .korekta = 1, .kwoty = {P("N23", -10000), P("V23", -2300)}});
    zapis({.id = 4, .naliczenie = QDate(2013, 4, 1), .kwoty = {P("N23", 99900), P("V23", 22977)}});
    zapis({.id = 5, .kwoty = {P("N23", 77700), P("V23", 17871)}});   // no tax point
    zapis({.id = 6, .naliczenie = m, .kwoty = {P("N23", 55500), P("V23", 12765)}, .firma = -1});
    auto z = zadanie(1, QStringLiteral("Sprzedaż"), 1, QDate(2013, 3, 1), QDate(2013, 3, 31));
    const auto l = SumujRejestrSprzedazy(c(), z);
    ASSERT_GT(l.size(), 10);
    EXPECT_EQ(Tekst(l.mid(0, 7)), QStringLiteral("B| Firma Testowa\n"
                                                 "B| zakres dat od 01.03.2013 do 31.03.2013\n"
                                                 "B| Rejestr VAT: Sprzedaż\n"
                                                 "B| ") + QString(61, u'=') + QStringLiteral(" \n"
                                                 " |\n"
                                                 "B| SPRZEDAŻ W STAWKACH                    WARTOŚĆ SPRZED.  PODATEK NALEŻNY\n"
                                                 "B| ") + QString(71, u'-') + QStringLiteral(" \n"));
    EXPECT_EQ(Cialo(l, 7),
              QStringLiteral("B|     Dokumenty pierwotne                     \n"
                             " |                 23%     ...............       1 000,00         230,00\n"
                             " |                  8%     ...............         200,01          16,00\n"
                             "B|               Stawki opodatkowane......       1 200,01         246,00\n"
                             " |\n"
                             " |                  0%     ...............         300,00\n"
                             " |           Zwolnione     ...............          50,00\n"
                             "B|     Stawki 0%, zwolnione i niepodlegające         350,00           0,00\n"
                             " |\n"
                             "B|          Razem dokumenty pierwotne.....       1 550,01         246,00\n"
                             "B|     Dokumenty korygujące                    \n"
                             " |                 23%     ...............        -100,00         -23,00\n"
                             "B|               Stawki opodatkowane......        -100,00         -23,00\n"
                             " |\n"
                             "B|          Razem korekty.................        -100,00         -23,00\n"
                             " |")
                  + QString(60, u'=')
                  + QStringLiteral("\n"
                                   "B|          Sprzedaż razem................       1 450,01         223,00\n"));
    // The buffer: the negated firm, the buffered entry alone.
    z.Bufor = true;
    const QString b = Cialo(SumujRejestrSprzedazy(c(), z), 7);
    EXPECT_TRUE(b.endsWith(QStringLiteral("B|          Sprzedaż razem................         555,00         127,65\n"))) << b.toStdString();
}

class VatDue : public VatSumming {
protected:
    void wpisy()
    {
        rejestr(3, 5, QStringLiteral("Import"));
        const QDate m(2008, 11, 10);
        zapis({.id = 31, .rejestr = 3, .naliczenie = m, .typ = 5, .kwoty = {P("N23", 10000), P("V23", 2200)}});
        zapis({.id = 32, .rejestr = 3, .naliczenie = m, .typ = 6, .kwoty = {P("N8", 5000), P("V8", 350)}});
        zapis({.id = 33, .rejestr = 3, .naliczenie = m, .typ = 9, .kwoty = {P("N23", 100), P("V23", 22)}});
        zapis({.id = 34, .rejestr = 3, .naliczenie = m, .typ = 7, .kwoty = {P("N23", 2000), P("V23", 440)}});
        zapis({.id = 35, .rejestr = 3, .naliczenie = m, .typ = 4, .kwoty = {P("N23", 99900), P("V23", 21978)}});
        zapis({.id = 36, .rejestr = 3, .naliczenie = QDate(2008, 12, 1), .typ = 5, .kwoty = {P("N23", 1), P("V23", 1)}});
        zapis({.id = 37, .rejestr = 3, .naliczenie = m, .typ = 5, .kwoty = {P("N23", 300), P("V23", 66)}, .firma = -1});
    }
    static QString Sekcja(const QString& tytul, const QString& n, const QString& v, const QString& b)
    {
        return QStringLiteral("B|") + tytul + QStringLiteral("\n |   Wartość netto   ") + n.rightJustified(13)
               + QStringLiteral("\n |   Wartość VAT     ") + v.rightJustified(13) + QStringLiteral("\n |   Wartość brutto  ")
               + b.rightJustified(13) + u'\n';
    }
};

TEST_P(VatDue, VariantFourShowsTheAcquisitionOnly)
{
    wpisy();
    const auto l = SumujVATNalezny(c(), zadanie(3, QStringLiteral("Import"), 4, QDate(2008, 11, 1), QDate(2008, 11, 30)));
    const QString rowne = QStringLiteral("B| ") + QString(56, u'=') + u'\n';
    EXPECT_EQ(Tekst(l), QStringLiteral("B| Firma Testowa\nB| Zakres od :  01.11 do 30.11\nB| Rejestr VAT: Import VAT należny\n")
                            + rowne + QStringLiteral(" |\n")
                            + Sekcja(QStringLiteral(" Wewnątrzwspólnotowe nabycie towarów "), QStringLiteral("100,00"),
                                     QStringLiteral("22,00"), QStringLiteral("122,00"))
                            + QStringLiteral(" |\n") + rowne);
}

TEST_P(VatDue, VariantFiveWithArt33aByTheEndDate)
{
    wpisy();
    // Ending 30.11.2008: no art. 33a section, its amounts in the total all the same.
    const QString przed = Tekst(SumujVATNalezny(c(), zadanie(3, QStringLiteral("Import"), 5, QDate(2008, 11, 1), QDate(2008, 11, 30))));
    const QString wnt = Sekcja(QStringLiteral(" Wewnątrzwspólnotowe nabycie towarów "), QStringLiteral("100,00"),
                               QStringLiteral("22,00"), QStringLiteral("122,00"));
    const QString iu = Sekcja(QStringLiteral(" Import usług "), QStringLiteral("50,00"), QStringLiteral("3,50"),
                              QStringLiteral("53,50"));
    const QString it = Sekcja(QStringLiteral(" Import towarów podlegający rozliczeniu wg art.33a "), QStringLiteral("1,00"),
                              QStringLiteral("0,22"), QStringLiteral("1,22"));
    const QString c210 = Sekcja(QStringLiteral(" Dostawa towarów dla której płatnikiem jest nabywca "),
                                QStringLiteral("20,00"), QStringLiteral("4,40"), QStringLiteral("24,40"));
    const QString razem = Sekcja(QStringLiteral(" RAZEM "), QStringLiteral("171,00"), QStringLiteral("30,12"),
                                 QStringLiteral("201,12"));
    const QString rowne = QStringLiteral("B| ") + QString(56, u'=') + u'\n';
    EXPECT_TRUE(przed.endsWith(wnt + QStringLiteral(" |\n") + iu + QStringLiteral(" |\n") + c210 + QStringLiteral(" |\n |\n")
                               + razem + rowne))
        << przed.toStdString();
    // Ending 1.12.2008 (a start on 1.11 all the same): the section is shown;
    // the entry of 1 December enters the range too.
    const QString po = Tekst(SumujVATNalezny(c(), zadanie(3, QStringLiteral("Import"), 5, QDate(2008, 11, 1), QDate(2008, 12, 1))));
    const QString wnt2 = Sekcja(QStringLiteral(" Wewnątrzwspólnotowe nabycie towarów "), QStringLiteral("100,01"),
                                QStringLiteral("22,01"), QStringLiteral("122,02"));
    const QString razem2 = Sekcja(QStringLiteral(" RAZEM "), QStringLiteral("171,01"), QStringLiteral("30,13"),
                                  QStringLiteral("201,14"));
    EXPECT_TRUE(po.endsWith(wnt2 + QStringLiteral(" |\n") + iu + QStringLiteral(" |\n") + it + QStringLiteral(" |\n") + c210
                            + QStringLiteral(" |\n |\n") + razem2 + rowne))
        << po.toStdString();
    // The buffer: its entry alone; the range line shows day and month.
    auto z = zadanie(3, QStringLiteral("Import"), 5, QDate(2008, 12, 15), QDate(2009, 1, 15));
    EXPECT_TRUE(Tekst(SumujVATNalezny(c(), z)).contains(QStringLiteral("B| Zakres od :  15.12 do 15.01\n")));
    z.Od = QDate(2008, 11, 1);
    z.Bufor = true;
    EXPECT_TRUE(Tekst(SumujVATNalezny(c(), z)).contains(Sekcja(QStringLiteral(" RAZEM "), QStringLiteral("3,00"),
                                                               QStringLiteral("0,66"), QStringLiteral("3,66"))));
}

INSTANTIATE_TEST_SUITE_P(Db, VatSumming, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, VatDue, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::vat_summing_db_test
