// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT positions without a database: the split of "Zaawansowane" by the
// percent and by the limit, the column a position is added to with its
// refusals, the locks the positions put on the form and "Kwota do
// rozrachunków".
#include "book/entry_form/positions/advanced_postings.h"
#include "book/entry_form/positions/vat_positions.h"
#include "amount_text.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace positions_split_test {

using entry_form_test::zl;

// Amounts are compared as text with two decimals, so a failure prints the amount itself.
std::string s(Currency c)
{
    return entry_form_test::grosze(c);
}

// The limit caps the deductible VAT. 50 % of 20000 is 10000, above the limit of 8000, so the share
// drops to 8000 / 20000 = 40 %. A limit of 0 means no limit, and one that is just met changes
// nothing. With VAT 0 there is nothing to divide by, so the percent stays even though a limit is
// given.
TEST(AdvancedPostingsShare, LimitLowersThePercentOnlyWhenExceeded)
{
    struct Przypadek {
        const char *opis, *procent, *limit, *vat, *wynik;
    } przypadki[] = {
        {"L 8 000 on VAT 20 000 at 50 % gives 40 %", "50", "8000", "20000", "40.0000"},
        {"no limit keeps the percent", "50", "0", "20000", "50.0000"},
        {"a limit not reached keeps the percent", "50", "10000", "20000", "50.0000"},
        {"a limit reached exactly keeps the percent", "50", "10000.00", "20000.00", "50.0000"},
        {"a typed fraction of a percent is kept", "33.3333", "0", "100", "33.3333"},
        {"no VAT: the percent stays", "50", "10", "0", "50.0000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(UdzialZaawansowanych(zl(p.procent), zl(p.limit), zl(p.vat)).Procent().toPlainString().toStdString(),
                  p.wynik);
    }
}

// D gets the rounded share and N gets what is left, so the two add up to the source. An exact half
// grosz falls to the lower value for D: 50.005 becomes 50.00 and -50.005 becomes -50.01. Other
// fractions go to the nearest grosz: 40 % of 86956.52 is 34782.608, so D gets 34782.61.
TEST(AdvancedPostingsShare, SplitGivesEveryGroszToOneSide)
{
    struct Przypadek {
        const char* opis;
        const char *procent, *limit, *vatGlowny;
        const char *n23, *v23;
        const char *dN, *dV, *nN, *nV;
    } przypadki[] = {
        {"p 50 on 100.01 / 23.00: N takes the odd grosz", "50", "0", "23.00", "100.01", "23.00", "50.00", "11.50",
         "50.01", "11.50"},
        {"p 100: D carries all, N zeros", "100", "0", "23.00", "100.01", "23.00", "100.01", "23.00", "0.00", "0.00"},
        {"p 0: N carries all", "0", "0", "23.00", "100.01", "23.00", "0.00", "0.00", "100.01", "23.00"},
        {"L 8 000 on VAT 20 000: D's VAT is the limit", "50", "8000", "20000", "86956.52", "20000", "34782.61",
         "8000.00", "52173.91", "12000.00"},
        {"L 8 000 on VAT 30 000: D's VAT stays at the limit, never above", "50", "8000", "30000", "130434.78",
         "30000", "34782.61", "8000.00", "95652.17", "22000.00"},
        {"a correction: the negative residue goes to D", "50", "0", "-23.00", "-100.01", "-23.00", "-50.01",
         "-11.50", "-50.00", "-11.50"},
        {"above 167 772.16, where single precision loses the grosz", "50", "0", "0", "167772.17", "0", "83886.08",
         "0.00", "83886.09", "0.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The share has to keep more precision than a percent with four decimals. With limit 8000
        // on VAT 30000 it is 26.666... %; rounded to 26.6667 % it would give D 8000.01, one grosz
        // above the limit.
        const UdzialOdliczenia u = UdzialZaawansowanych(zl(p.procent), zl(p.limit), zl(p.vatGlowny));
        QMap<QString, Currency> kwoty{{QStringLiteral("N23"), zl(p.n23)}, {QStringLiteral("V23"), zl(p.v23)}};
        QMap<QString, Currency> d, n;
        PodzielKwotyZaawansowane(kwoty, u, d, n);
        EXPECT_EQ(s(d.value(QStringLiteral("N23"))), p.dN);
        EXPECT_EQ(s(d.value(QStringLiteral("V23"))), p.dV);
        EXPECT_EQ(s(n.value(QStringLiteral("N23"))), p.nN);
        EXPECT_EQ(s(n.value(QStringLiteral("V23"))), p.nV);
    }
}

TEST(AdvancedPostingsShare, EveryLineAndTheNetOnlyAmountsAddUp)
{
    // Nine lines with odd amounts, 0 %, ZW and NP; 0E and SPZ are not split.
    QMap<QString, Currency> kwoty;
    const QStringList linie = {QStringLiteral("23"), QStringLiteral("22"), QStringLiteral("12"),
                               QStringLiteral("8"),  QStringLiteral("7"),  QStringLiteral("5"),
                               QStringLiteral("5N"), QStringLiteral("4"),  QStringLiteral("3")};
    int g = 1;
    for (const QString& l : linie) {
        // Every line gets its own amount, so mixed-up keys show: g = 1 gives N23 = 100.38 and V23
        // = 23.12.
        kwoty.insert(u'N' + l, Currency::fromGrosze(10001 + 37 * g));
        kwoty.insert(u'V' + l, Currency::fromGrosze(2301 + 11 * g));
        ++g;
    }
    kwoty.insert(QStringLiteral("N0"), zl("0.03"));
    kwoty.insert(QStringLiteral("NZW"), zl("7.77"));
    kwoty.insert(QStringLiteral("NNP"), zl("-0.05"));
    kwoty.insert(QStringLiteral("N0E"), zl("5.00"));
    kwoty.insert(QStringLiteral("NDK"), zl("6.00"));
    // Zero limit and zero VAT leave the typed 33.3333 % as it is, a share that seldom lands on a
    // whole grosz.
    const UdzialOdliczenia u = UdzialZaawansowanych(zl("33.3333"), Currency(), Currency());
    QMap<QString, Currency> d, n;
    PodzielKwotyZaawansowane(kwoty, u, d, n);
    for (auto it = kwoty.cbegin(); it != kwoty.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (it.key() == QStringLiteral("N0E") || it.key() == QStringLiteral("NDK")) {
            // Amounts that are not split must be missing from both maps; an entry holding zero
            // would fail here.
            EXPECT_FALSE(d.contains(it.key()));
            EXPECT_FALSE(n.contains(it.key()));
            continue;
        }
        // The central rule of the split, checked for every key including the negative NNP: nothing
        // is lost or added.
        EXPECT_EQ(d.value(it.key()) + n.value(it.key()), it.value());
        // Rounding D again must change nothing, so D is already in whole grosze. N is then whole
        // too, because the source amount is.
        EXPECT_EQ(Zaokraglij(d.value(it.key()), Currency::fromGrosze(1)), d.value(it.key()));
    }
    // 33.3333 % of 7.77 is about 2.58999, so D gets 2.59 and N the remaining 5.18.
    EXPECT_EQ(s(d.value(QStringLiteral("NZW"))), "2.59");
    EXPECT_EQ(s(n.value(QStringLiteral("NZW"))), "5.18");
}

// In the book the column is the number at the start of the item's text. The two items for many
// columns have no such number and are found by index: sales at 8 and purchases at 9. The offset
// shifts these places, so with -1 the sales item is at 7.
TEST(VatPositionsColumn, ColumnOfAPositionAndTheRefusalsOfAdd)
{
    struct Przypadek {
        const char* opis;
        int rodzaj, indeks, przesuniecie;
        const char* tekst;
        // This matters only for purchases of many columns: an amount other than zero gives column
        // 10, zero gives 11.
        const char* k10;
        int kolumna;
        // A null pointer means that adding is allowed.
        const char* odmowa;
    } przypadki[] = {
        {"book: the number of the item", 1, 2, 0, "10 - zakup towarów", "0", 10, nullptr},
        {"book: column 7 with its spaces", 1, 0, 0, "7   - sprzedaż towarów i usług", "0", 7, nullptr},
        {"book: sales of many columns give 7", 1, 8, 0, "Sprzedaż - wiele kolumn", "0", 7, nullptr},
        {"book: purchases of many columns with EK10 give 10", 1, 9, 0, "Zakup - wiele kolumn", "5.00", 10, nullptr},
        {"book: purchases of many columns without EK10 give 11", 1, 9, 0, "Zakup - wiele kolumn", "0", 11, nullptr},
        {"2007 layout: many columns one item earlier", 1, 7, -1, "Sprzedaż - wiele kolumn", "0", 7, nullptr},
        {"book: no column chosen", 1, -1, 0, "", "0", 0, "Nie wybrano kolumny zapisu"},
        {"rental: the index + 1", 2, 1, 0, "Rozchód", "0", 2, nullptr},
        {"rental: nothing chosen", 2, -1, 0, "", "0", 0, "Wybierz przychód lub rozchód"},
        {"lump sum passes without a column", 3, -1, 0, "", "0", 0, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KolumnaZapisuDlaPozycji k;
        k.RodzajEwidencji = p.rodzaj;
        k.IndeksKolumny = p.indeks;
        k.PrzesuniecieKolumn = p.przesuniecie;
        k.TekstKolumny = QString::fromUtf8(p.tekst);
        k.KwotaK10 = zl(p.k10);
        // Column 0 does not by itself mean a refusal: lump sum gives 0 and may still add a
        // position. Only SprawdzDodaniePozycji decides that.
        EXPECT_EQ(KolumnaDlaPozycji(k), p.kolumna);
        const auto odmowa = SprawdzDodaniePozycji(k);
        // The test must stop on a mismatch, because the comparison below would otherwise read a
        // null expected text.
        ASSERT_EQ(odmowa.has_value(), p.odmowa != nullptr);
        if (odmowa) {
            EXPECT_EQ(odmowa->Tekst.toStdString(), p.odmowa);
            EXPECT_EQ(odmowa->Tytul.toStdString(), "Informacja");
        }
    }
}

// The first argument tells whether the entry has positions, the second is the kind of records.
// Locks and info marks go in opposite directions: a field that is locked has its mark shown, so
// that the user learns the reason.
TEST(VatPositionsLocks, RowsLockTypeColumnAndEventExceptTheLumpSumColumn)
{
    const BlokadyPozycjiVAT brak = BlokadyPozycji(false, 1);
    EXPECT_TRUE(brak.TypVATDostepny && brak.KolumnaDostepna && brak.ZdarzenieDostepne && brak.Dokument2Dostepny);
    // Without positions there is nothing to change or delete, so those two buttons are off as
    // well.
    EXPECT_FALSE(brak.InfoTypVAT || brak.InfoKsiega || brak.InfoZdarzenie || brak.PoprawDostepne || brak.UsunDostepne);
    EXPECT_TRUE(brak.PodpowiedzKolumny.isEmpty());

    const BlokadyPozycjiVAT ksiega = BlokadyPozycji(true, 1);
    EXPECT_FALSE(ksiega.TypVATDostepny || ksiega.KolumnaDostepna || ksiega.ZdarzenieDostepne
                 || ksiega.Dokument2Dostepny);
    EXPECT_TRUE(ksiega.InfoTypVAT && ksiega.InfoKsiega && ksiega.InfoZdarzenie && ksiega.PoprawDostepne
                && ksiega.UsunDostepne);
    EXPECT_EQ(ksiega.PodpowiedzTypuVAT.toStdString(),
              "Zmiana typu VAT jest możliwa tylko przed wprowadzeniem pozycji VAT");
    EXPECT_EQ(ksiega.PodpowiedzKolumny.toStdString(),
              "Zmiana kolumny jest możliwa tylko przed wprowadzeniem pozycji VAT");

    // Kind 3 differs from the book in the column alone: it stays open and has no mark, while the
    // VAT type is locked as before.
    const BlokadyPozycjiVAT ryczalt = BlokadyPozycji(true, 3);
    EXPECT_TRUE(ryczalt.KolumnaDostepna);
    EXPECT_FALSE(ryczalt.InfoKsiega || ryczalt.TypVATDostepny);

    EXPECT_EQ(TekstInfoPozycji(InfoPozycji::Ksiega).value(1).toStdString(),
              "Zmiana kolumny księgi lub typ przychodu jest zablokowana");
    EXPECT_EQ(TekstInfoPozycji(InfoPozycji::Zdarzenie).value(0).toStdString(),
              "Aby móc wybrać zdarzenie gospodarcze należy najpierw usunąć wszystkie pozycje z zakładki Pozycje VAT");
}

TEST(VatPositionsSettlementAmount, NettoBruttoInna)
{
    // All six sources hold different amounts, so a value taken from the wrong one cannot pass.
    ZrodlaKwotyRozrachunku z;
    z.NettoRazem = zl("100.00");
    z.BruttoRazem = zl("123.00");
    z.SprzedazBruttoMarzy = zl("1230.00");
    z.BruttoLiniiGlownej = zl("61.50");
    z.Kwota2 = zl("77.00");
    z.KwotaRozrachunkow = zl("150.01");
    struct Przypadek {
        const char* opis;
        int rodzaj;
        // For gross these flags are checked in this order and the first one set wins: the margin
        // sale price, the total of the rates' tab, the main line. With none set, Kwota2 is used.
        bool marza, zakladka, linia;
        const char* wartosc;
        bool dostepna;
    } przypadki[] = {
        {"Netto: the net of all rates", 0, false, true, true, "100.00", false},
        {"Brutto of a margin entry: its sale price", 1, true, true, true, "1230.00", false},
        {"Brutto with the rates' tab", 1, false, true, true, "123.00", false},
        {"Brutto of the main line", 1, false, false, true, "61.50", false},
        {"Brutto otherwise: the book amount", 1, false, false, false, "77.00", false},
        {"Inna: the positions' sum, editable", 2, false, true, true, "150.01", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // z is reused by all rows, so each pass must set all three flags; one left out would keep
        // its value from the row before.
        z.Marza = p.marza;
        z.ZakladkaVATWidoczna = p.zakladka;
        z.LiniaGlownaWidoczna = p.linia;
        const KwotaRozrachunku k = WartoscDokumentu(p.rodzaj, z);
        EXPECT_EQ(s(k.Wartosc), p.wartosc);
        EXPECT_EQ(k.WartoscDostepna, p.dostepna);
    }
    // The place in the array is the VAT type. Types 5 to 7 default to net (0), type 10 to the
    // freely entered amount (2) and the others to gross (1). The loop's upper bound must match the
    // eleven entries.
    const int domyslne[] = {1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 2};
    for (int typ = 0; typ <= 10; ++typ)
        EXPECT_EQ(DomyslnyRodzajKwotyRozrachunku(typ), domyslne[typ]) << typ;
}

} // namespace positions_split_test
} // namespace qx::book
