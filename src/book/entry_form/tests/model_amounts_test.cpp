// SPDX-License-Identifier: GPL-3.0-or-later
// The amount side of the entry form without a screen: the rate combo shown
// or hidden by the number of rates in use, the main line following the
// per-rate lines, the rate choice, the book amount with "Netto"/"Brutto"
// and "Pobieraj", the column split, the label of the rate of code "5" by
// the issue date and the amount moves of a change of the VAT type.
#include "book/entry_form/entry_amounts.h"
#include "book/entry_form/entry_layout.h"
#include "../../../vat/entries/tests/entry_amounts_cases.h"
#include <gtest/gtest.h>
#include <map>

namespace qx::book {
namespace model_amounts_test {

using qx::vat::StawkiVAT;

// The parse result is dereferenced without a check, so t must be a literal that parse accepts; the
// callers here pass a dot and two decimals, with a leading minus where needed.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// toPlainString writes four decimals, so 1230 arrives as "1230.0000" and leaves as "1230.00". The
// last two digits are cut, not rounded; where they have to count, compare the Currency values
// themselves.
std::string s(Currency c)
{
    QString t = c.toPlainString();
    t.chop(2);   // amounts of the form are whole grosze
    return t.toStdString();
}

// gtest builds a new fixture for each test, so m always starts fresh, while StawkiVAT and the rate
// labels are global and outlive it. What one test binds or relabels reaches the next unless SetUp
// and TearDown put it back.
class EntryAmounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list points to the lines of the model bound last, and that model is gone with its
        // test, so the binding is dropped before anything else is prepared.
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        qx::vat::UstawEtykietyStawekVAT(0);
    }
    // RateOfCode5ByIssueDate ends with the label "5 %"; without this reset the next tests in the
    // same program would inherit it.
    void TearDown() override { qx::vat::UstawEtykietyStawekVAT(0); }

    // A new entry of the direction with its lines bound, as the column
    // handler leaves it.
    void przygotuj(int kierunek, int typ, const QDate& data = QDate(2024, 3, 1))
    {
        m.Kierunek = kierunek;
        m.PoprzedniKierunek = kierunek;
        // PrzypiszLinieVAT does nothing while this flag is set. Left set by another model, it
        // would keep the rates pointing at that model's lines instead of those of m.
        StawkiVAT.LiniePrzypisane = false;
        m.PrzypiszLinieVAT(data, data);
        // The second argument is the multi-column flag; false keeps a single book amount. The type
        // comes after the binding, so it works on lines that already belong to m.
        m.ZmienTypVAT(typ, false);
    }

    KwotyZapisu m;
};

TEST_F(EntryAmounts, LineArithmeticRoundsOnce)
{
    // From a typed net the VAT is rounded once and added: 167772.17 * 0.23 = 38587.5991, so
    // 38587.60 and a gross of 206359.77. From a typed gross the VAT is taken out first: 100.00 *
    // 23 / 123 = 18.699, so 18.70, and the net is the rest, 81.30. Either way net and VAT add up
    // to the gross.
    struct {
        const char* etykieta;
        char pole;   // 'n' net typed, 'b' gross typed, 'v' VAT typed after the net
        const char* wpisana;
        const char* netto;
        const char* vat;
        const char* brutto;
        bool przeliczaj;
    } przypadki[] = {
        {"23 %", 'n', "1000.00", "1000.00", "230.00", "1230.00", true},
        {"23 %", 'n', "-0.05", "-0.05", "-0.01", "-0.06", true},       // half away from zero
        {"23 %", 'n', "167772.17", "167772.17", "38587.60", "206359.77", true},
        {"8 %", 'b', "108.00", "100.00", "8.00", "108.00", true},
        {"23 %", 'b', "100.00", "81.30", "18.70", "100.00", true},
        {"23 %", 'v', "22.99", "100.00", "22.99", "122.99", false},     // a typed VAT stops the rate
        {"0", 'n', "50.00", "50.00", "0.00", "50.00", true},
    };
    for (const auto& p : przypadki) {
        // A new line for each row: the 'v' row leaves Przeliczaj cleared, and a shared line would
        // carry that into the next one.
        LiniaVatZapisu l(QString::fromLatin1(p.etykieta));
        if (p.pole == 'b') {
            l.WpiszBrutto(zl(p.wpisana));
        } else if (p.pole == 'v') {
            // The net gives a VAT of 23.00 first; the typed 22.99 then replaces it, and the gross
            // becomes 122.99 instead of 123.00.
            l.WpiszNetto(zl("100.00"));
            l.WpiszVat(zl(p.wpisana));
        } else {
            l.WpiszNetto(zl(p.wpisana));
        }
        // Compared as Currency, not through s(), so a stray fraction of a grosz fails here as
        // well.
        EXPECT_EQ(l.Netto(), zl(p.netto)) << p.etykieta << " " << p.wpisana;
        EXPECT_EQ(l.Vat(), zl(p.vat)) << p.etykieta << " " << p.wpisana;
        EXPECT_EQ(l.Brutto(), zl(p.brutto)) << p.etykieta << " " << p.wpisana;
        EXPECT_EQ(l.Przeliczaj, p.przeliczaj) << p.etykieta << " " << p.wpisana;
    }
    // A disabled net box takes the amount without recomputing.
    LiniaVatZapisu l(QStringLiteral("23 %"));
    // The first flag closes the net box. The gross then stays zero after the 10.00, where an open
    // box would have made it 12.30.
    l.UstawDostepnosc(false, true);
    l.WpiszNetto(zl("10.00"));
    EXPECT_EQ(l.Brutto(), Currency());
}

// The cases both entry forms run, the book's column; counting from gross
// is the main line's and every line's flag, as a margin register sets it.
TEST_F(EntryAmounts, SharedCasesTheBooksWay)
{
    for (const auto& p : qx::vat::entry_amounts_cases::kPrzypadki) {
        KwotyZapisu k;
        k.Kierunek = 1;
        k.PoprzedniKierunek = 1;
        // Each pass has its own model, so the flag is cleared each time; otherwise
        // PrzypiszLinieVAT would skip the new k.
        StawkiVAT.LiniePrzypisane = false;
        k.PrzypiszLinieVAT(QDate(2024, 3, 1), QDate(2024, 3, 1));
        k.ZmienTypVAT(TypSprzedazKrajowa, false);
        k.Glowna.OdBrutto = p.odBrutto;
        // These ids are the rates with a net and a VAT of their own. The single amounts (10 to 13
        // and 15) are reached through Pole and have no gross to count from.
        for (int id : {2, 3, 4, 5, 6, 7, 8, 14, 9})
            k.Linia(id)->OdBrutto = p.odBrutto;
        qx::vat::entry_amounts_cases::sprawdz(k, p, p.ksiega);
        // k dies at the end of the pass while the global list still points to its lines, so it has
        // to let go of them first.
        k.Zamknij();
    }
    // The rules run on m, which is bound only now, after the last k has released the list.
    przygotuj(1, TypSprzedazKrajowa);
    qx::vat::entry_amounts_cases::sprawdzZasady(m, qx::vat::entry_amounts_cases::kZasadyKsiegi);
}

TEST_F(EntryAmounts, ComboFollowsTheRatesInUse)
{
    przygotuj(1, TypSprzedazKrajowa);
    // Cleared after the setup, so the check below sees only what the typed amount sets.
    m.KwotyZmienione = false;

    m.WpiszNettoStawki(2, zl("1000.00"));
    EXPECT_TRUE(m.StawkaWidoczna);
    EXPECT_EQ(m.TekstStawki(), QStringLiteral("23 %"));
    EXPECT_EQ(s(m.Glowna.Netto()), "1000.00");
    EXPECT_EQ(s(m.Glowna.Vat()), "230.00");
    EXPECT_EQ(s(m.Glowna.Brutto()), "1230.00");
    EXPECT_EQ(m.LiczbaNiezerowychStawek(), 1);
    EXPECT_TRUE(m.KwotyZmienione);

    // A second rate: "Wszystkie", the main line shows the totals.
    m.WpiszNettoStawki(5, zl("100.00"));
    // Two rates in use hide the combo, and the main line turns into a sum: net 1000.00 + 100.00,
    // VAT 230.00 + 8.00, gross 1338.00. Its net and VAT boxes close, as a sum belongs to no single
    // rate.
    EXPECT_FALSE(m.StawkaWidoczna);
    EXPECT_EQ(s(m.NettoRazem), "1100.00");
    EXPECT_EQ(s(m.VatRazem), "238.00");
    EXPECT_EQ(s(m.BruttoRazem), "1338.00");
    EXPECT_EQ(s(m.Glowna.Netto()), "1100.00");
    EXPECT_EQ(s(m.Glowna.Vat()), "238.00");
    EXPECT_EQ(s(m.Glowna.Brutto()), "1338.00");
    EXPECT_FALSE(m.Glowna.NettoDostepne);
    EXPECT_FALSE(m.Glowna.VatDostepne);

    // Emptying one of the two shows the combo with the other.
    m.WpiszNettoStawki(2, Currency());
    EXPECT_TRUE(m.StawkaWidoczna);
    // Combo items pad a one-digit rate with a second space, while the label of a line has one
    // space or, on the main line here, no percent sign. Rates are chosen by the item's text, so
    // the spacing matters.
    EXPECT_EQ(m.TekstStawki(), QStringLiteral("8  %"));
    EXPECT_EQ(s(m.Glowna.Netto()), "100.00");
    EXPECT_EQ(s(m.Glowna.Vat()), "8.00");
    EXPECT_EQ(m.Glowna.Etykieta, QStringLiteral("8"));
    EXPECT_TRUE(m.Glowna.NettoDostepne);
    // A sale books the net total.
    EXPECT_EQ(s(m.Kwota), "100.00");
}

TEST_F(EntryAmounts, SingleAmountsAndTheExportAmount)
{
    przygotuj(1, TypSprzedazKrajowa);
    // Rate 12 holds one amount without VAT, yet it counts as a rate in use. That is why the 23 %
    // net below makes two rates and hides the combo: net 40.00 + 10.00, and gross 52.30 with the
    // 2.30 of VAT.
    m.WpiszKwoteStawki(12, zl("40.00"));   // ZW
    EXPECT_TRUE(m.StawkaWidoczna);
    EXPECT_EQ(m.TekstStawki().trimmed(), QStringLiteral("ZW"));
    EXPECT_EQ(s(m.Glowna.Netto()), "40.00");
    EXPECT_EQ(s(m.Glowna.Vat()), "0.00");
    m.WpiszNettoStawki(2, zl("10.00"));
    EXPECT_FALSE(m.StawkaWidoczna);
    EXPECT_EQ(s(m.NettoRazem), "50.00");
    EXPECT_EQ(s(m.BruttoRazem), "52.30");

    // Only the export amount: no rate in use, the combo stays, the totals count it.
    KwotyZapisu e;
    e.Kierunek = 1;
    // m is still bound; clearing the flag lets the list move over to the lines of e.
    StawkiVAT.LiniePrzypisane = false;
    e.PrzypiszLinieVAT(QDate(2024, 3, 1), QDate(2024, 3, 1));
    e.WpiszKwoteStawki(11, zl("500.00"));
    // The combo hides only from two rates up, so a count of 0 shows it just as a count of 1 does.
    // The export amount is left out of the count but not out of the net total.
    EXPECT_EQ(e.LiczbaNiezerowychStawek(), 0);
    EXPECT_TRUE(e.StawkaWidoczna);
    EXPECT_EQ(s(e.NettoRazem), "500.00");
    EXPECT_EQ(s(e.VatRazem), "0.00");
}

TEST_F(EntryAmounts, ChoosingARateMovesTheMainLine)
{
    przygotuj(1, TypSprzedazKrajowa);
    m.WybierzStawke(QStringLiteral("23 %"));
    m.WpiszNettoGlowne(zl("1000.00"));
    EXPECT_EQ(s(m.Linia(2)->Brutto()), "1230.00");
    EXPECT_EQ(s(m.BruttoRazem), "1230.00");
    m.Linia(5)->UstawNettoVAT(zl("4.00"), zl("50.00"));   // left over in another line

    struct {
        const char* stawka;
        int idLinii;   // 0: a single amount
        int idPola;
        const char* vat;
        bool vatDostepny;
    } przypadki[] = {
        {"ZW ", 0, 12, "0.00", false},
        {"8  %", 5, 0, "80.00", true},
        {"0  %", 0, 10, "0.00", false},
        {"SPZ", 0, 15, "0.00", false},
        {"23 %", 2, 0, "230.00", true},
    };
    // The rows build on each other: the same 1000.00 travels from rate to rate and is never typed
    // again. After "ZW " has dropped the VAT and closed the boxes, "8  %" must open them and count
    // 80.00 anew, so the order of the rows is part of the check.
    for (const auto& p : przypadki) {
        m.WybierzStawke(QString::fromLatin1(p.stawka));
        // Every other line is zero; the chosen one holds the main line.
        for (int id : {2, 3, 5, 6, 8, 14, 9})
            if (id != p.idLinii) {
                EXPECT_FALSE(m.Linia(id)->CzyNiezerowa()) << p.stawka << " line " << id;
            }
        // A single amount receives only the net of the main line; for a rate with a line of its
        // own, all four fields must be empty.
        for (int id : {10, 12, 13, 15})
            EXPECT_EQ(m.Pole(id)->Wartosc, id == p.idPola ? zl("1000.00") : Currency()) << p.stawka << " " << id;
        if (p.idLinii) {
            EXPECT_EQ(s(m.Linia(p.idLinii)->Vat()), p.vat) << p.stawka;
        }
        EXPECT_EQ(s(m.Glowna.Vat()), p.vat) << p.stawka;
        EXPECT_EQ(s(m.NettoRazem), "1000.00") << p.stawka;
        EXPECT_EQ(s(m.VatRazem), p.vat) << p.stawka;
        // A rate of 0 % keeps only the net box open.
        EXPECT_TRUE(m.Glowna.NettoDostepne) << p.stawka;
        EXPECT_EQ(m.Glowna.VatDostepne, p.vatDostepny) << p.stawka;
        EXPECT_EQ(m.Glowna.BruttoDostepne, p.vatDostepny) << p.stawka;
        EXPECT_EQ(m.Glowna.PrzeliczajDostepne, p.vatDostepny) << p.stawka;
    }
}

TEST_F(EntryAmounts, GuardFlagKeepsTheHandlersIdle)
{
    przygotuj(1, TypSprzedazKrajowa);
    m.KwotyZmienione = false;
    // While the flag is set, an amount changes its own line and nothing beyond it: no totals, no
    // choice of a rate, no mark of a change.
    m.BlokadaZmianVAT = true;
    m.WpiszNettoStawki(2, zl("100.00"));
    EXPECT_EQ(s(m.Linia(2)->Brutto()), "123.00");   // the line's own arithmetic runs
    EXPECT_EQ(m.NettoRazem, Currency());
    EXPECT_EQ(m.IndeksStawki, -1);
    EXPECT_FALSE(m.KwotyZmienione);
    m.BlokadaZmianVAT = false;
    // The totals are summed again from the lines, not added to, so the 100.00 typed under the flag
    // is now counted too: 200.00 over two rates.
    m.WpiszNettoStawki(3, zl("100.00"));
    EXPECT_EQ(s(m.NettoRazem), "200.00");
    EXPECT_FALSE(m.StawkaWidoczna);
    // The form's own operations leave the flag clear when they end.
    m.WyzerujLinieStawek();
    m.AktualizujLinieStawki();
    m.WyczyscKwotyVAT();
    EXPECT_FALSE(m.BlokadaZmianVAT);
    EXPECT_TRUE(m.StawkaWidoczna);
    // -1 means that no rate is chosen, which is the state of an emptied form.
    EXPECT_EQ(m.IndeksStawki, -1);
    EXPECT_EQ(m.NettoRazem, Currency());
    EXPECT_FALSE(m.Linia(3)->CzyNiezerowa());
}

TEST_F(EntryAmounts, BookAmountFollowsNetOrGross)
{
    przygotuj(2, TypZakupKrajowy);
    m.WybierzStawke(QStringLiteral("23 %"));
    m.WpiszNettoGlowne(zl("1000.00"));
    EXPECT_EQ(s(m.Kwota), "1000.00");
    m.WybierzNettoBrutto(true);
    EXPECT_EQ(s(m.Kwota), "1230.00");
    EXPECT_EQ(s(m.Kwota2), "1230.00");
    // 3 is the code while the gross is chosen and "Pobieraj" is on.
    EXPECT_EQ(m.NettoBrutto(), 3);

    // A typed book amount stops following the totals.
    m.WpiszKwote(zl("500.00"));
    EXPECT_FALSE(m.Pobieraj);
    m.WpiszNettoGlowne(zl("2000.00"));
    EXPECT_EQ(s(m.Kwota), "500.00");
    // Switching "Pobieraj" on again takes the current total at once, without waiting for the next
    // typed amount: 2000.00 + 460.00 of VAT.
    m.ZmienPobieraj(true);
    EXPECT_EQ(s(m.Kwota), "2460.00");

    // A sale never books the gross.
    m.ZmienKierunek(1, QDate(2024, 3, 1), QDate(2024, 3, 1));
    EXPECT_FALSE(m.BruttoDostepne);
    EXPECT_FALSE(m.NaBrutto);
    m.WybierzNettoBrutto(true);
    EXPECT_FALSE(m.NaBrutto);
    EXPECT_EQ(s(m.Kwota), "2000.00");

    // With "Brak" the book amount is typed by hand and stays.
    m.ZmienTypVAT(TypBrak, false);
    EXPECT_TRUE(m.Kwota2Widoczna);
    m.WpiszKwote2(zl("300.00"));
    // Even with "Pobieraj" on and the totals counted again, the typed 300.00 must not be
    // overwritten, because this type has no VAT totals to take it from.
    m.ZmienPobieraj(true);
    m.PrzeliczSumyVAT();
    EXPECT_EQ(s(m.Kwota), "300.00");
    EXPECT_EQ(s(m.KwotaDoKsiegi()), "300.00");

    // Each of the four codes must come back unchanged.
    for (int nb = 0; nb < 4; ++nb) {
        m.UstawNettoBrutto(nb);
        EXPECT_EQ(m.NettoBrutto(), nb);
    }
}

TEST_F(EntryAmounts, AmountBookedByKind)
{
    przygotuj(2, TypZakupKrajowy);
    m.UstawKwoteKsiegi(zl("1000.00"));
    m.KwotaZalezne = zl("777.77");
    // The three amounts differ so that a result tells its source: 1077.77 can only be 777.77 of
    // the positions plus 300.00 of the advances.
    m.SumaZaliczek = zl("300.00");
    struct {
        const char* opis;
        int typ;
        bool zaliczka, koncowa;
        const char* wynik;
    } przypadki[] = {
        {"plain", TypZakupKrajowy, false, false, "1000.00"},
        {"advance books nothing", TypZakupKrajowy, true, false, "0.00"},
        {"final invoice adds its advances", TypZakupKrajowy, false, true, "1300.00"},
        {"VAT positions", TypWielePozycji, false, false, "777.77"},
        {"VAT positions of a final invoice", TypWielePozycji, false, true, "1077.77"},
    };
    for (const auto& p : przypadki) {
        m.ZmienTypVAT(p.typ, false);
        // Set again after the type, because a change of type may touch the book amount, and each
        // row must start from 1000.00.
        m.UstawKwoteKsiegi(zl("1000.00"));
        // Both flags are written in every row, so nothing carries over from the row before.
        m.Zaliczka = p.zaliczka;
        m.FakturaKoncowa = p.koncowa;
        EXPECT_EQ(s(m.KwotaDoKsiegi()), p.wynik) << p.opis;
    }
}

TEST_F(EntryAmounts, ColumnSplitSumsOnlyOpenBoxes)
{
    UstawieniaUkladu u;
    u.Rodzaj = EwidencjaKPiR;
    const UkladKolumn k = PrzygotujListyKolumn(u);
    przygotuj(2, TypZakupKrajowy);
    m.UstawKwoteKsiegi(zl("200.00"));
    // From here the amount is spread over the columns that this layout opens for a purchase, and
    // the single book amount box closes.
    m.UstawWieleKolumn(true, DostepneKolumnyKwot(u, k, WieleZakup));
    EXPECT_FALSE(m.KwotaDostepna);
    m.PokazZakladkeKolumn();
    EXPECT_TRUE(m.PanelZVATWidoczny);
    EXPECT_EQ(s(m.WartoscZVAT), "200.00");
    m.WpiszKwoteKolumny(0, zl("99.00"));    // EK7: closed for a purchase
    m.WpiszKwoteKolumny(2, zl("100.00"));   // EK10
    m.WpiszKwoteKolumny(6, zl("50.50"));    // EK14
    // The 99.00 is left out because its box is closed: 100.00 + 50.50 = 150.50, which leaves 49.50
    // of the 200.00. What gets booked is the sum of the columns, not the 200.00.
    EXPECT_EQ(s(m.KwotySuma), "150.50");
    EXPECT_EQ(s(m.Pozostalo2), "49.50");
    EXPECT_EQ(s(m.KwotaDoKsiegi()), "150.50");

    m.ZmienTypVAT(TypBrak, true);
    EXPECT_FALSE(m.Kwota2Widoczna);   // multi-column: the book amount is the sum
    m.PokazZakladkeKolumn();
    EXPECT_FALSE(m.PanelZVATWidoczny);
}

TEST_F(EntryAmounts, RateOfCode5ByIssueDate)
{
    // The label changes between these two days: "5 %" up to 30 April 2008, "6 %" from 1 May.
    const QDate po(2008, 5, 1), przed(2008, 4, 30);
    przygotuj(2, TypZakupKrajowy, po);
    m.DostosujStawkiDoKierunku(true, po, po);
    EXPECT_EQ(m.Linia(7)->Etykieta, QStringLiteral("6 %"));
    m.WybierzStawke(QStringLiteral("6  %"));
    // Relabelling must rename the item in place. The index is kept to show that the choice stays
    // on the same rate while its text changes.
    const int indeks = m.IndeksStawki;
    ASSERT_GE(indeks, 0);
    m.WpiszNettoGlowne(zl("100.00"));
    EXPECT_EQ(s(m.Linia(7)->Vat()), "6.00");

    struct {
        QDate wystawienie;
        const char* etykieta;
        const char* pozycja;
        const char* vat;
    } przypadki[] = {
        {przed, "5 %", "5  %", "5.00"},
        {po, "6 %", "6  %", "6.00"},
        {przed, "5 %", "5  %", "5.00"},
    };
    // The net is typed only once; each pass counts the VAT again from it. The rows go to 5 %, back
    // to 6 % and to 5 % again, so both directions of the change are covered.
    for (const auto& p : przypadki) {
        m.DostosujStawkiDoKierunku(false, p.wystawienie, p.wystawienie);
        EXPECT_EQ(m.Linia(7)->Etykieta, QString::fromLatin1(p.etykieta));
        EXPECT_EQ(m.IndeksStawki, indeks);
        EXPECT_EQ(m.TekstStawki(), QString::fromLatin1(p.pozycja));
        EXPECT_EQ(s(m.Linia(7)->Vat()), p.vat) << p.etykieta;
        EXPECT_EQ(s(m.Glowna.Vat()), p.vat) << p.etykieta;
    }
}

TEST_F(EntryAmounts, ScrapSaleOnlyOnSales)
{
    przygotuj(2, TypZakupKrajowy);
    EXPECT_FALSE(m.DKWidoczne);
    EXPECT_EQ(StawkiVAT.ZnajdzPoId(15)->Pole, nullptr);
    EXPECT_FALSE(m.ListaStawek.contains(QStringLiteral("SPZ")));
    EXPECT_TRUE(m.ListaStawek.contains(QStringLiteral("6  %")));   // the farmers' rate buys only

    KwotyZapisu sprzedaz;
    sprzedaz.Kierunek = 1;
    // m holds the binding until here. With the flag cleared, the list moves to the lines of the
    // sale, although m still exists.
    StawkiVAT.LiniePrzypisane = false;
    sprzedaz.PrzypiszLinieVAT(QDate(2024, 3, 1), QDate(2024, 3, 1));
    EXPECT_TRUE(sprzedaz.DKWidoczne);
    EXPECT_EQ(StawkiVAT.ZnajdzPoId(15)->Pole, sprzedaz.Pole(15));
    EXPECT_TRUE(sprzedaz.ListaStawek.contains(QStringLiteral("SPZ")));
    EXPECT_FALSE(sprzedaz.ListaStawek.contains(QStringLiteral("6  %")));
    // While bound, a second binding does nothing.
    m.PrzypiszLinieVAT(QDate(2024, 3, 1), QDate(2024, 3, 1));
    // Rate 2 still points to the sale's line: the call on m found the flag set and left the list
    // alone.
    EXPECT_EQ(StawkiVAT.ZnajdzPoId(2)->Linia, sprzedaz.Linia(2));
}

TEST_F(EntryAmounts, ExportAndBack)
{
    przygotuj(1, TypSprzedazKrajowa);
    m.WybierzStawke(QStringLiteral("23 %"));
    m.WpiszNettoGlowne(zl("1000.00"));
    ASSERT_EQ(s(m.Linia(2)->Vat()), "230.00");

    // The net of the main line moves to field 11, and the rate lines and the main line are
    // emptied. The VAT falls from 230.00 to 0.00, while the net total and the book amount stay at
    // 1000.00.
    m.ZmienTypVAT(TypEksport, false);
    EXPECT_EQ(s(m.Pole(11)->Wartosc), "1000.00");
    EXPECT_EQ(m.EtykietaExportu, QStringLiteral("0% Exp"));
    EXPECT_FALSE(m.Glowna.CzyNiezerowa());
    for (int id : {2, 3, 4, 5, 6, 7, 8, 14, 9})
        EXPECT_FALSE(m.Linia(id)->CzyNiezerowa()) << id;
    EXPECT_EQ(m.IndeksStawki, -1);
    EXPECT_TRUE(m.StawkaWidoczna);
    EXPECT_TRUE(m.TaxFreeDostepny);
    EXPECT_TRUE(m.PanelExportuWidoczny);
    EXPECT_FALSE(m.LiniaGlownaWidoczna);
    EXPECT_FALSE(m.ZakladkaVATWidoczna);
    EXPECT_TRUE(m.ZakladkaRejestruWidoczna);
    EXPECT_EQ(s(m.NettoRazem), "1000.00");
    EXPECT_EQ(s(m.VatRazem), "0.00");
    EXPECT_EQ(s(m.Kwota), "1000.00");
    EXPECT_FALSE(m.BlokadaZmianVAT);

    // Between two export types the amount stays.
    m.ZmienTypVAT(TypSprzedazWDT, false);
    EXPECT_EQ(s(m.Pole(11)->Wartosc), "1000.00");
    EXPECT_EQ(m.EtykietaExportu, QStringLiteral("0% WDT"));
    EXPECT_FALSE(m.TaxFreeDostepny);   // "Tax free" is for export only
    m.ZmienTypVAT(TypSprzedazPozaKrajem, false);
    EXPECT_EQ(m.EtykietaExportu, QStringLiteral("0% Poza"));

    // On the way back the amount leaves field 11 and goes to the first rate of the list, here 23
    // %, where the VAT is counted anew as 230.00.
    m.ZmienTypVAT(TypSprzedazKrajowa, false);
    EXPECT_EQ(m.Pole(11)->Wartosc, Currency());
    EXPECT_EQ(m.TekstStawki(), m.ListaStawek.value(0));
    EXPECT_EQ(m.TekstStawki(), QStringLiteral("23 %"));
    EXPECT_EQ(s(m.Glowna.Netto()), "1000.00");
    EXPECT_EQ(s(m.Glowna.Vat()), "230.00");
    EXPECT_EQ(s(m.Linia(2)->Netto()), "1000.00");
    EXPECT_EQ(s(m.Linia(2)->Vat()), "230.00");
    EXPECT_EQ(s(m.VatRazem), "230.00");
    EXPECT_EQ(s(m.Kwota), "1000.00");
    EXPECT_TRUE(m.LiniaGlownaWidoczna);
    EXPECT_FALSE(m.PanelExportuWidoczny);
    EXPECT_TRUE(m.DKWidoczne);
}

TEST_F(EntryAmounts, TypesWithoutVatLines)
{
    przygotuj(2, TypZakupKrajowy);
    // Not zero, so that the check for an empty Kwota2 under TypWielePozycji has something to
    // clear.
    m.UstawKwoteKsiegi(zl("10.00"));
    struct {
        int typ;
        bool wieleKolumn;
        bool kwota2, pozycje, rejestr;
    } przypadki[] = {
        {TypBrak, false, true, false, false},
        {TypBrak, true, false, false, false},
        {TypWielePozycji, false, true, true, false},
        {TypZakupWNT, false, false, false, true},
    };
    for (const auto& p : przypadki) {
        m.ZmienTypVAT(p.typ, p.wieleKolumn);
        EXPECT_EQ(m.Kwota2Widoczna, p.kwota2) << p.typ;
        EXPECT_EQ(m.ZakladkaPozycjiWidoczna, p.pozycje) << p.typ;
        EXPECT_EQ(m.ZakladkaRejestruWidoczna, p.rejestr) << p.typ;
        // In these rows the VAT tab goes with the register tab. An export separates them:
        // ExportAndBack expects the register tab without the VAT tab.
        EXPECT_EQ(m.ZakladkaVATWidoczna, p.rejestr) << p.typ;
        if (p.typ == TypWielePozycji) {
            EXPECT_EQ(m.Kwota2, Currency());
        }
    }
}

TEST_F(EntryAmounts, RowAmountsLoadAndSave)
{
    przygotuj(2, TypZakupKrajowy);
    // Chosen before the load, because the load fills two rates and the combo text must still be
    // this one afterwards.
    m.WybierzStawke(QStringLiteral("8  %"));
    const std::map<QString, Currency> wiersz = {
        {QStringLiteral("n23"), zl("1000.00")}, {QStringLiteral("v23"), zl("230.00")},
        {QStringLiteral("n8"), zl("100.00")},   {QStringLiteral("v8"), zl("8.00")},
        {QStringLiteral("nZW"), zl("0.00")},    // stored 0: read, but not written back
    };
    // A missing key stands for a NULL column and gives nullopt; a stored 0 gives a value. The two
    // must stay distinct for the choice of the main rate.
    const auto kolumna = [&wiersz](const QString& k) -> std::optional<Currency> {
        const auto it = wiersz.find(k);
        return it == wiersz.end() ? std::nullopt : std::optional<Currency>(it->second);
    };
    m.WczytajKwotyStawek(kolumna, QDate(2024, 3, 1));
    EXPECT_TRUE(m.Linia(2)->Widoczna);
    EXPECT_TRUE(m.Linia(5)->Widoczna);
    EXPECT_TRUE(m.Linia(2)->Przeliczaj);
    // The row stores net and VAT only; the gross is counted on loading.
    EXPECT_EQ(s(m.Linia(2)->Brutto()), "1230.00");
    EXPECT_EQ(m.TekstStawki(), QStringLiteral("8  %"));   // the rate chosen before the refill
    EXPECT_EQ(m.LiczbaNiezerowychStawek(), 2);

    const auto zapis = m.ZapiszKwotyStawek();
    const std::vector<std::pair<QString, Currency>> oczekiwany = {
        {QStringLiteral("n23"), zl("1000.00")}, {QStringLiteral("v23"), zl("230.00")},
        {QStringLiteral("n8"), zl("100.00")},   {QStringLiteral("v8"), zl("8.00")},
    };
    // Vectors are compared in order, so the sequence of the columns counts as well as their
    // amounts.
    EXPECT_EQ(zapis, oczekiwany);

    // The main rate is the first net column that is not NULL; none gives 23 %.
    struct {
        std::vector<const char*> kolumny;
        const char* stawka;
    } przypadki[] = {
        {{"n8", "nZW"}, "8  %"},
        {{"nNP"}, "NP "},
        {{"n22", "n23"}, "23 %"},
        {{}, "23 %"},
    };
    for (const auto& p : przypadki) {
        // A listed column returns zero, not a real amount: a rate is found by a column being
        // present, not by its value.
        const auto jest = [&p](const QString& k) -> std::optional<Currency> {
            for (const char* c : p.kolumny)
                if (k == QString::fromLatin1(c))
                    return Currency();
            return std::nullopt;
        };
        // With both "n22" and "n23" present, 23 % wins although "n22" is named first, so the order
        // comes from the rates and not from the row.
        m.WybierzStawkeZZapisu(jest);
        EXPECT_EQ(m.TekstStawki(), QString::fromLatin1(p.stawka));
    }
}

TEST_F(EntryAmounts, AdvanceAmountFollowsTheNetOnlyWhileTicked)
{
    przygotuj(1, TypSprzedazKrajowa);
    m.WybierzStawke(QStringLiteral("23 %"));
    m.Zaliczka = true;
    m.WpiszNettoGlowne(zl("400.00"));
    EXPECT_EQ(s(m.KwotaZaliczki), "400.00");
    EXPECT_EQ(s(m.KwotaDoKsiegi()), "0.00");
    // Unticking alone is not checked; the next typed net sets the advance amount to zero instead
    // of leaving the old 400.00.
    m.Zaliczka = false;
    m.WpiszNettoGlowne(zl("500.00"));
    EXPECT_EQ(m.KwotaZaliczki, Currency());

    m.ZmienTypVAT(TypEksport, false);
    m.Zaliczka = true;
    // For an export the main line is empty, so the advance amount follows field 11.
    m.WpiszKwoteStawki(11, zl("700.00"));
    EXPECT_EQ(s(m.KwotaZaliczki), "700.00");
}

TEST_F(EntryAmounts, ClosingFreesTheRateList)
{
    przygotuj(2, TypZakupKrajowy, QDate(2008, 4, 30));
    m.DostosujStawkiDoKierunku(true, QDate(2008, 4, 30), QDate(2008, 4, 30));
    // Asserted first, since the return to "6  %" after closing proves nothing unless the label was
    // "5  %" before.
    ASSERT_EQ(StawkiVAT.OpisStawki(7), QStringLiteral("5  %"));
    ASSERT_TRUE(StawkiVAT.LiniePrzypisane);
    // Closing clears the flag and the pointers, so another entry can bind, and takes back the
    // label that the issue date had set.
    m.Zamknij();
    EXPECT_FALSE(StawkiVAT.LiniePrzypisane);
    EXPECT_EQ(StawkiVAT.ZnajdzPoId(2)->Linia, nullptr);
    EXPECT_EQ(StawkiVAT.OpisStawki(7), QStringLiteral("6  %"));
}

} // namespace model_amounts_test
} // namespace qx::book
