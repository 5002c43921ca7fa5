// SPDX-License-Identifier: GPL-3.0-or-later
// The register's sums per rate, deduction and category: the sets as golden
// tables to the grosz, the period and buffer rules, the exec form.
#include "summing_fixture.h"
#include "vat/summing/register_report.h"
#include <QMap>

namespace qx::vat::summing_test {
namespace {

using P = QPair<QString, qint64>;

// The rows of a set with their non-zero amounts, money as "-1234.56".
QString Zrzut(const ZbiorRaportu& z)
{
    QString s;
    for (const WierszRaportu& w : z.Wiersze) {
        QStringList kwoty;
        // value(i) yields a zero amount when a row holds fewer amounts than the set has columns,
        // so the plain index after it is reached only for an amount that exists. The plain string
        // has four decimals; chopping two leaves grosze without rounding.
        for (int i = 0; i < z.KolumnyKwot.size(); ++i)
            if (w.Kwoty.value(i) != Currency())
                kwoty << z.KolumnyKwot[i] + QLatin1Char('=') + w.Kwoty[i].toPlainString().chopped(2);
        // Rows with nothing but zeros are left out, so an empty dump proves that no amounts were
        // summed, not that the set has no rows. Tests that mean the latter check Wiersze itself.
        if (kwoty.isEmpty())
            continue;
        s += QStringLiteral("%1<%2 %3 [%4] %5\n")
                 .arg(w.Id)
                 .arg(w.Rodzic)
                 .arg(w.Tekst)
                 .arg(w.JakDrukowac)
                 .arg(kwoty.join(QLatin1Char(' ')));
    }
    return s;
}

// Each test fills an empty register through sprzedaz() or zakupy(), or with its own entries, and
// then reads it through raport(), which is fixed to March 2013. The expected tables depend on the
// exact entries, so changing one amount here shifts the totals in several tests.
class RegisterReport : public SummingDb {
protected:
    // Sales: 23/8/0/ZW, WDT, a correction, two categories (Towary with
    // its classification Hurt, Usługi), and entries the period leaves out.
    void sprzedaz()
    {
        rejestr(1, 1, QStringLiteral("Sprzedaż"));
        const QDate m(2013, 3, 5);
        // Amounts are in grosze, so 20001 is 200.01. This entry alone supplies the taxed
        // originals: 1000.00 + 200.01 = 1200.01 net and 230.00 + 16.00 = 246.00 VAT.
        zapis({.id = 1, .naliczenie = m, .kwoty = {P("N23", 100000), P("V23", 23000), P("N8", 20001), P("V8", 1600)}});
        zapis({.id = 2, .naliczenie = m.addDays(5), .kwoty = {P("N0", 30000), P("NZW", 5000)}});
        zapis({.id = 3, .naliczenie = m.addDays(15), .korekta = 1, .kwoty = {P("N23", -10000), P("V23", -2300)}});
        zapis({.id = 4, .naliczenie = QDate(2013, 4, 1), .kwoty = {P("N23", 99900), P("V23", 22977)}});
        zapis({.id = 5, .kwoty = {P("N23", 77700), P("V23", 17871)}});   // no tax point
        // Firm -1 marks a buffered entry. It has the same register id and a March tax point, yet
        // raport(1) must not count it and raport(-1) must find nothing else.
        zapis({.id = 6, .naliczenie = m, .kwoty = {P("N23", 55500), P("V23", 12765)}, .firma = -1});
        zapis({.id = 7, .naliczenie = m, .typ = 2, .kwoty = {P("N0", 40000)}});
        zapis({.id = 8, .naliczenie = m, .kwoty = {P("N0", 1234)}, .taxFree = 1});
        // One entry feeds two rows of the vertical set: NNP goes to the Art. 28b row as 7.00, and
        // NDK to the row where the buyer is the taxpayer as 3.00.
        zapis({.id = 9, .naliczenie = m, .kwoty = {P("NNP", 700), P("NDK", 300)}, .art28 = 1});
        kategoria(1, QStringLiteral("Towary"));
        kategoria(2, QStringLiteral("Usługi"));
        klasyfikacja(11, 0, 1, QStringLiteral("Hurt"), 1);
        // Links with a negative id point at the category itself, those with a positive id at a
        // classification inside it. The original and its correction get both links, so that Towary
        // and Hurt each show the full amounts in the set of originals and in the set of
        // corrections.
        for (int z : {1, 3}) {
            powiaz(z, -1);
            powiaz(z, 11);
        }
        powiaz(2, -2);
    }
    // Purchases: C, P and B, a correction.
    void zakupy()
    {
        rejestr(2, 2, QStringLiteral("Zakupy"));
        const QDate m(2013, 3, 1);
        // Purchases are placed in time by the deduction month, so the tax point stays null here.
        // Deduction code 1 lands in the C columns, 2 in P and 4 in B.
        zapis({.id = 21, .rejestr = 2, .odliczenie = m, .odliczenieVat = 1, .kwoty = {P("N23", 100000), P("V23", 23000)}});
        zapis({.id = 22, .rejestr = 2, .odliczenie = m, .odliczenieVat = 2, .kwoty = {P("N8", 10000), P("V8", 800)}});
        zapis({.id = 23, .rejestr = 2, .odliczenie = m, .odliczenieVat = 4, .kwoty = {P("N23", 5000), P("V23", 1150)}});
        zapis({.id = 24, .rejestr = 2, .odliczenie = m, .korekta = 1, .odliczenieVat = 1,
               .kwoty = {P("N23", -1000), P("V23", -230)}});
        // Dated the day after the period ends; its single grosz would show up in the C totals if
        // the upper limit slipped.
        zapis({.id = 25, .rejestr = 2, .odliczenie = QDate(2013, 4, 1), .odliczenieVat = 1, .kwoty = {P("N23", 1)}});
        kategoria(1, QStringLiteral("Towary"));
        powiaz(21, -1);
        powiaz(23, -1);
    }
    RaportRejestru raport(int rejestr, std::optional<int> tryb = std::nullopt)
    {
        // With no mode given, the register's own variant decides which kind of VAT is summed. Both
        // dates are inclusive.
        return SumujRejestr(c(), {rejestr, tryb, QDate(2013, 3, 1), QDate(2013, 3, 31), RaportSumowanie, 1});
    }
};

TEST_P(RegisterReport, SalesVerticalSetToTheGrosz)
{
    sprzedaz();
    const RaportRejestru r = raport(1);
    EXPECT_EQ(r.Tryb, TrybSprzedaz);
    EXPECT_EQ(r.NazwaRejestru, QStringLiteral("Sprzedaż"));
    // The row ids form a tree: originals sit under 1000, corrections under 2000, and both under
    // the total 1. A parent comes before its children, which is why 1190 precedes 1110. The total
    // nets the two branches: 1972.35 - 100.00 = 1872.35.
    EXPECT_EQ(Zrzut(r.Zbiory[4]),
              QStringLiteral("1<0 Sprzedaż razem [4] Netto=1872.35 VAT=223.00\n"
                             "1000<1 Dokumenty pierwotne [2] Netto=1972.35 VAT=246.00\n"
                             "1100<1000 Stawki opodatkowane [3] Netto=1200.01 VAT=246.00\n"
                             "1101<1100 23% [1] Netto=1000.00 VAT=230.00\n"
                             "1104<1100 8% [1] Netto=200.01 VAT=16.00\n"
                             "1190<1000 Stawki 0%, zwolnione i niepodlegające [3] Netto=772.34\n"
                             "1110<1190 0% [1] Netto=300.00\n"
                             "1111<1190 Tax free [1] Netto=12.34\n"
                             "1113<1190 WDT [1] Netto=400.00\n"
                             "1115<1190 Zwolnione [1] Netto=50.00\n"
                             "1117<1190 Podatnikiem jest nabywca [1] Netto=3.00\n"
                             "1118<1190 Art. 28b i art. 100 [1] Netto=7.00\n"
                             "2000<1 Dokumenty korygujące [2] Netto=-100.00 VAT=-23.00\n"
                             "2100<2000 Stawki opodatkowane [3] Netto=-100.00 VAT=-23.00\n"
                             "2101<2100 23% [1] Netto=-100.00 VAT=-23.00\n"));
    // What the monthly summing reads: the VAT of a rate row only with MaVAT.
    for (const WierszRaportu& w : r.Zbiory[4].Wiersze) {
        // Rows with Sumuj 1 are the ones checked; headings and subtotals carry other values. The
        // border is LPStawki 9: up to it the row must have MaVAT 1, above it 0.
        if (w.Sumuj == 1) {
            EXPECT_EQ(w.MaVAT, w.LPStawki <= 9 ? 1 : 0) << w.Tekst.toStdString();
        }
    }
}

TEST_P(RegisterReport, SalesHorizontalSetAndCategories)
{
    sprzedaz();
    const RaportRejestru r = raport(1);
    // The columns here add up to 1465.35, which is 407.00 less than the net total of the vertical
    // set. The difference is the WDT entry (400.00) and the Art. 28b amount (7.00), which show in
    // no column of this set.
    EXPECT_EQ(Zrzut(r.Zbiory[5]),
              QStringLiteral("1<0 Sprzedaż razem [4] N23=900.00 V23=207.00 N8=200.01 V8=16.00 N0=300.00 NZW=50.00 "
                             "NTF=12.34 NDK=3.00\n"
                             "1000<1 Dokumenty pierwotne [4] N23=1000.00 V23=230.00 N8=200.01 V8=16.00 N0=300.00 "
                             "NZW=50.00 NTF=12.34 NDK=3.00\n"
                             "2000<1 Dokumenty korygujące [4] N23=-100.00 V23=-23.00\n"));
    // Set 6 holds originals and set 7 corrections. The ids fit -2 * id for a category and -(2 * id
    // + 1) for a classification: category 2 gives -4 and classification 11 gives -23, so the two
    // kinds cannot collide. Entries without a link, such as the WDT one, appear in neither set.
    EXPECT_EQ(Zrzut(r.Zbiory[6]), QStringLiteral("-2<0 Towary [1] N23=1000.00 V23=230.00 N8=200.01 V8=16.00\n"
                                                 "-23<-2 Hurt [1] N23=1000.00 V23=230.00 N8=200.01 V8=16.00\n"
                                                 "-4<0 Usługi [1] N0=300.00 NZW=50.00\n"));
    EXPECT_EQ(Zrzut(r.Zbiory[7]), QStringLiteral("-2<0 Towary [1] N23=-100.00 V23=-23.00\n"
                                                 "-23<-2 Hurt [1] N23=-100.00 V23=-23.00\n"));
    // Entries summed, and those left out for want of a tax point.
    EXPECT_EQ(r.Zbiory[2].Wiersze[0].LPStawki, 5);
    EXPECT_EQ(r.Zbiory[2].Wiersze[1].LPStawki, 1);
    EXPECT_EQ(r.Zbiory[3].Wiersze[0].LPStawki, 1);
}

TEST_P(RegisterReport, PurchasesSplitByDeduction)
{
    zakupy();
    const RaportRejestru r = raport(2);
    EXPECT_EQ(r.Tryb, TrybNaliczony);
    // Each deduction kind keeps its own pair of columns through every level, and the correction
    // touches only C: 1000.00 - 10.00 = 990.00 net, 230.00 - 2.30 = 227.70 VAT.
    EXPECT_EQ(Zrzut(r.Zbiory[4]),
              QStringLiteral("1<0 Zakupy razem [103] NettoC=990.00 VATC=227.70 NettoP=100.00 VATP=8.00 NettoB=50.00 "
                             "VATB=11.50\n"
                             "1000<1 Dokumenty pierwotne [102] NettoC=1000.00 VATC=230.00 NettoP=100.00 VATP=8.00 "
                             "NettoB=50.00 VATB=11.50\n"
                             "1100<1000 Stawki opodatkowane [103] NettoC=1000.00 VATC=230.00 NettoP=100.00 VATP=8.00 "
                             "NettoB=50.00 VATB=11.50\n"
                             "1101<1100 23% [101] NettoC=1000.00 VATC=230.00 NettoB=50.00 VATB=11.50\n"
                             "1104<1100 8% [101] NettoP=100.00 VATP=8.00\n"
                             "2000<1 Dokumenty korygujące [102] NettoC=-10.00 VATC=-2.30\n"
                             "2100<2000 Stawki opodatkowane [103] NettoC=-10.00 VATC=-2.30\n"
                             "2101<2100 23% [101] NettoC=-10.00 VATC=-2.30\n"));
    // Turned the other way, the deduction kind becomes the top row. Its id is the code times
    // 10000, with 1000 added for originals and 2000 for corrections, so code 4 gives 40000 and
    // 41000.
    EXPECT_EQ(Zrzut(r.Zbiory[5]), QStringLiteral("10000<0 Odliczenie całkowite [103] N23=990.00 V23=227.70\n"
                                                 "11000<10000 Dokumenty pierwotne [101] N23=1000.00 V23=230.00\n"
                                                 "12000<10000 Dokumenty korygujące [101] N23=-10.00 V23=-2.30\n"
                                                 "20000<0 Odliczenie proporcjonalne [103] N8=100.00 V8=8.00\n"
                                                 "21000<20000 Dokumenty pierwotne [101] N8=100.00 V8=8.00\n"
                                                 "40000<0 Bez odliczenia [103] N23=50.00 V23=11.50\n"
                                                 "41000<40000 Dokumenty pierwotne [101] N23=50.00 V23=11.50\n"));
    // The 8% purchase has no category link, so no P column appears. The correction has none
    // either, which leaves set 7 without rows.
    EXPECT_EQ(Zrzut(r.Zbiory[6]), QStringLiteral("-2<0 Towary [1] N23C=1000.00 V23C=230.00 N23B=50.00 V23B=11.50\n"));
    EXPECT_TRUE(r.Zbiory[7].Wiersze.isEmpty());
}

TEST_P(RegisterReport, VatDueByKindOfAcquisition)
{
    rejestr(3, 4, QStringLiteral("WNT"));
    const QDate m(2013, 3, 10);
    zapis({.id = 31, .rejestr = 3, .naliczenie = m, .typ = 5, .kwoty = {P("N23", 10000), P("V23", 2300)}});
    zapis({.id = 32, .rejestr = 3, .naliczenie = m, .typ = 6, .kwoty = {P("N8", 5000), P("V8", 400)}});
    zapis({.id = 33, .rejestr = 3, .naliczenie = m, .typ = 9, .kwoty = {P("N23", 100), P("V23", 23)}});
    zapis({.id = 34, .rejestr = 3, .naliczenie = m, .korekta = 1, .typ = 7, .kwoty = {P("N23", -100), P("V23", -23)}});
    zapis({.id = 35, .rejestr = 3, .naliczenie = m, .typ = 4, .kwoty = {P("N23", 999), P("V23", 229)}});   // no VAT due
    const RaportRejestru r = raport(3, 1);
    EXPECT_EQ(r.Tryb, TrybNalezny);
    // The entry type picks the row: 5 is WNT, 6 import of services, 7 the C2.12 supply and 9
    // import under art. 33a. Type 4 has no row, and its 9.99 must stay out of the total: 100.00 +
    // 50.00 + 1.00 - 1.00 = 150.00.
    EXPECT_EQ(Zrzut(r.Zbiory[4]),
              QStringLiteral("1<0 VAT należny razem [4] Netto=150.00 VAT=27.00\n"
                             "1000<1 Dokumenty pierwotne [2] Netto=151.00 VAT=27.23\n"
                             "1100<1000 Nabycia z podatkiem należnym [3] Netto=151.00 VAT=27.23\n"
                             "1101<1100 WNT [1] Netto=100.00 VAT=23.00\n"
                             "1102<1100 Import usług [1] Netto=50.00 VAT=4.00\n"
                             "1104<1100 Import towarów (art. 33a) [1] Netto=1.00 VAT=0.23\n"
                             "2000<1 Dokumenty korygujące [2] Netto=-1.00 VAT=-0.23\n"
                             "2100<2000 Nabycia z podatkiem należnym [3] Netto=-1.00 VAT=-0.23\n"
                             "2103<2100 Dostawa towarów (C2.12) [1] Netto=-1.00 VAT=-0.23\n"));
    EXPECT_EQ(Zrzut(r.Zbiory[5]),
              QStringLiteral("1<0 VAT należny razem [4] NWNT=100.00 VATWNT=23.00 NIU=50.00 VATIU=4.00 NC210=-1.00 "
                             "VATC210=-0.23 NIT=1.00 VATIT=0.23\n"
                             "1000<1 Dokumenty pierwotne [4] NWNT=100.00 VATWNT=23.00 NIU=50.00 VATIU=4.00 NIT=1.00 "
                             "VATIT=0.23\n"
                             "2100<1 Dokumenty korygujące [4] NC210=-1.00 VATC210=-0.23\n"));
    // Without the VAT-due choice the same register sums input VAT.
    EXPECT_EQ(raport(3).Tryb, TrybNaliczony);
}

TEST_P(RegisterReport, BufferAndPeriodEdges)
{
    sprzedaz();
    // The buffer: a negative register id takes only the buffered entry.
    const RaportRejestru b = raport(-1);
    EXPECT_EQ(Zrzut(b.Zbiory[5]), QStringLiteral("1<0 Sprzedaż razem [4] N23=555.00 V23=127.65\n"
                                                 "1000<1 Dokumenty pierwotne [4] N23=555.00 V23=127.65\n"));
    // The last day belongs to the period; an empty period sums nothing.
    const RaportRejestru kwiecien =
        SumujRejestr(c(), {1, std::nullopt, QDate(2013, 3, 31), QDate(2013, 4, 1), RaportSumowanie, 1});
    // The range covers 31 March and 1 April only, so the April entry of 999.00 is the whole sum.
    // The March entries end on the 20th.
    EXPECT_EQ(kwiecien.Zbiory[4].Wiersze[0].Kwoty[0], Currency::fromGrosze(99900));
    const RaportRejestru pusty =
        SumujRejestr(c(), {1, std::nullopt, QDate(2014, 1, 1), QDate(2014, 1, 31), RaportSumowanie, 1});
    EXPECT_EQ(Zrzut(pusty.Zbiory[4]), QString());
    EXPECT_TRUE(pusty.Zbiory[6].Wiersze.isEmpty());
    // A register that does not exist: empty name, input VAT, nothing summed.
    const RaportRejestru brak = raport(99);
    // Summing an unknown register does not throw, unlike generating the current period's entries
    // for one.
    EXPECT_EQ(brak.NazwaRejestru, QString());
    EXPECT_EQ(brak.Tryb, TrybNaliczony);
}

TEST_P(RegisterReport, ExecFormCarriesEverySet)
{
    sprzedaz();
    auto r = c().exec(QStringLiteral("exec RV_VAT_RejestrRaport 1, NULL, '20130301', '20130331', 2, 1"));
    int zbior4 = 0, zbior6 = 0;
    Currency razem;
    for (; !r.eof(); r.next()) {
        if (r.value(QStringLiteral("Zbior")).toInt() == 4) {
            // The post-increment is zero only on the first row of set 4, which is the grand total,
            // so this check also relies on rows arriving in report order.
            if (zbior4++ == 0)
                razem = Currency::fromStored(r.value(QStringLiteral("Netto")));
        }
        if (r.value(QStringLiteral("Zbior")).toInt() == 6)
            ++zbior6;
    }
    EXPECT_EQ(zbior4, int(raport(1).Zbiory[4].Wiersze.size()));
    EXPECT_EQ(zbior6, 3);
    EXPECT_EQ(razem, Currency::fromGrosze(187235));
    // A word in place of a date and an unknown report kind must both fail with a database error
    // rather than return an empty result.
    EXPECT_THROW(c().exec(QStringLiteral("exec RV_VAT_RejestrRaport 1, NULL, 'marzec', '20130331', 2, 1")),
                 qx::db::DbError);
    EXPECT_THROW(c().exec(QStringLiteral("exec RV_VAT_RejestrRaport 1, NULL, '20130301', '20130331', 7, 1")),
                 qx::db::DbError);
}

// An exec result's rows by their set, each as its non-null columns by name
// (the whole result orders them by the union of the sets).
QMap<int, QStringList> PoZbiorach(qx::db::Result r)
{
    QMap<int, QStringList> out;
    for (; !r.eof(); r.next()) {
        QStringList kolumny;
        // Nulls are skipped because the whole result has the columns of all sets while a single
        // set may lack some. Sorting removes any difference in column order; the order of the rows
        // is kept and compared.
        for (int i = 0; i < r.columnCount(); ++i)
            if (!r.value(i).isNull())
                kolumny << r.columnName(i) + QLatin1Char('=') + r.value(i).toString();
        kolumny.sort();
        out[r.value(QStringLiteral("Zbior")).toInt()] << kolumny.join(QLatin1Char(';'));
    }
    return out;
}

TEST_P(RegisterReport, ASetAskedForAloneEqualsItsRowsInTheWhole)
{
    sprzedaz();
    const QString wywolanie = QStringLiteral("exec RV_VAT_RejestrRaport 1, NULL, '20130301', '20130331', 2, 1");
    const QMap<int, QStringList> calosc = PoZbiorach(c().exec(wywolanie));
    // A set without rows would have no key in the map, so this also demands that sprzedaz() puts
    // at least one row into each of the seven sets.
    ASSERT_EQ(calosc.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    for (int zbior = 1; zbior < 8; ++zbior) {
        const QMap<int, QStringList> sam = PoZbiorach(c().exec(wywolanie + QStringLiteral(", %1").arg(zbior)));
        // The single key shows that no row of another set comes along when one is asked for.
        EXPECT_EQ(sam.keys(), QList<int>{zbior});
        EXPECT_EQ(sam.value(zbior), calosc.value(zbior)) << zbior;
    }
    // The fourth alone, as the summings ask for it: the categories are not read.
    ArgumentyRaportu a{1, std::nullopt, QDate(2013, 3, 1), QDate(2013, 3, 31), RaportSumowanie, 1};
    a.Zbior = 4;
    const RaportRejestru czwarty = SumujRejestr(c(), a);
    EXPECT_EQ(Zrzut(czwarty.Zbiory[4]), Zrzut(raport(1).Zbiory[4]));
    EXPECT_TRUE(czwarty.Zbiory[6].Wiersze.isEmpty());
    // Set numbers run from 1 to 7, so 8 must be refused.
    EXPECT_THROW(c().exec(wywolanie + QStringLiteral(", 8")), qx::db::DbError);
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterReport, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::vat::summing_test
