// SPDX-License-Identifier: GPL-3.0-or-later
// The column lists of the three kinds of records and both book layouts, the
// stored column numbers against the items, the VAT-type lists of the two
// directions and the deduction codes.
#include "book/entry_form/entry_layout.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace model_layout_test {

// Only the book kind and the layout are set. Tests that need a car cost, a date or other settings
// add them to the returned copy.
UstawieniaUkladu ksiega(bool nowyWzor)
{
    UstawieniaUkladu u;
    u.Rodzaj = EwidencjaKPiR;
    u.NowyWzorKPiR = nowyWzor;
    return u;
}

// The expected texts in the tables are plain char pointers with Polish letters, so they need a
// run-time UTF-8 conversion; a Latin-1 one would turn each such letter into two wrong characters.
QString u8(const char* t)
{
    return QString::fromUtf8(t);
}

TEST(EntryLayout, BookColumnListsOfBothLayouts)
{
    const UkladKolumn nowy = PrzygotujListyKolumn(ksiega(true));
    const QStringList oczekiwanyNowy = {
        u8("7   - sprzedaż towarów i usług"), u8("8   - inne przychody"), u8("10 - zakup towarów"),
        u8("11 - koszty uboczne zakupu"),     u8("12 - wynagrodzenia"),   u8("13 - pozostałe koszty"),
        u8("15 - inne"),                      u8("Sprzedaż - wiele kolumn"), u8("Zakup - wiele kolumn"),
    };
    EXPECT_EQ(nowy.Kolumny, oczekiwanyNowy);
    // The newer list is one item shorter because the old column 12 is gone, so the items after
    // that place sit one position lower. The shift of -1 expresses this.
    EXPECT_EQ(nowy.PrzesuniecieKolumn, -1);
    EXPECT_FALSE(nowy.EK12Dostepne);
    // Labels do not follow the item positions in the newer layout: item 4 is "12 - wynagrodzenia",
    // but label 4 still belongs to the old column 12. Indexing labels with an item number would
    // show the wrong text.
    EXPECT_EQ(nowy.EtykietyKolumn[4], QStringLiteral("!12! - ze starego wzoru KPiR"));
    EXPECT_EQ(nowy.EtykietyKolumn[5], u8("13 - pozostałe koszty"));

    const UkladKolumn stary = PrzygotujListyKolumn(ksiega(false));
    // Items up to 7 are read below, so a list of the wrong length has to stop the test first.
    ASSERT_EQ(stary.Kolumny.size(), 10);
    EXPECT_EQ(stary.PrzesuniecieKolumn, 0);
    EXPECT_TRUE(stary.EK12Dostepne);
    EXPECT_EQ(stary.Kolumny[4], u8("12 - koszty reprezentacji i reklamy"));
    EXPECT_EQ(stary.Kolumny[7], u8("16 - inne"));
    EXPECT_EQ(stary.EtykietyKolumn[4], u8("12 - koszty reprezentacji i reklamy"));
    EXPECT_EQ(stary.EtykietyKolumn[5], u8("14 - pozostałe koszty"));

    // The multi-column items stand at the shift + 8 and + 9.
    struct {
        bool nowyWzor;
        int indeks;
        WieleKolumn wiele;
        int kierunek;
    } przypadki[] = {
        {true, 7, WieleSprzedaz, 1}, {true, 8, WieleZakup, 2}, {true, 6, WieleNie, 2},
        {false, 8, WieleSprzedaz, 1}, {false, 9, WieleZakup, 2}, {false, 7, WieleNie, 2},
        {false, 1, WieleNie, 1},  {false, 2, WieleNie, 2},  // "8" sells, "10" buys
        {false, -1, WieleNie, -1},
    };
    for (const auto& p : przypadki) {
        const UstawieniaUkladu u = ksiega(p.nowyWzor);
        const UkladKolumn k = PrzygotujListyKolumn(u);
        // With the shift of -1 the two multi-column items are at 8 - 1 = 7 and 9 - 1 = 8; with a
        // shift of 0 they are at 8 and 9. Item 7 is therefore a multi-column sale in one layout
        // and the plain "16 - inne" in the other.
        EXPECT_EQ(RodzajWieluKolumn(u, k, p.indeks), p.wiele) << p.nowyWzor << " " << p.indeks;
        // No selection gives direction -1, which differs from the 0 returned when the settings
        // name no kind of records.
        EXPECT_EQ(KierunekZKolumny(u, k, p.indeks), p.kierunek) << p.nowyWzor << " " << p.indeks;
    }
    EXPECT_EQ(nowy.GKwota, QStringLiteral(" Kwota w KPiR "));
    EXPECT_EQ(nowy.ZakladkaKolumn, QStringLiteral("&Kolumny"));
    EXPECT_TRUE(nowy.LNumer.isEmpty());   // only with NumerujRecznie
}

// Stored numbers keep the old numbering in both layouts, so the newer list shows 13 as "12 -
// wynagrodzenia", 14 as "13 - pozostałe koszty" and 16 as "15 - inne". The number printed in an
// item must not be taken for the stored one.
TEST(EntryLayout, StoredColumnsAgainstItems)
{
    struct {
        bool nowyWzor;
        int kolumna;
        const char* pozycja;   // nullptr: no item, the selection stays
        bool stara12;
    } przypadki[] = {
        {true, 16, "15 - inne", false},
        {false, 16, "16 - inne", false},
        {true, 13, "12 - wynagrodzenia", false},
        {true, 14, "13 - pozostałe koszty", false},
        {true, 12, "12 - wynagrodzenia", true},   // after the message the user reassigns it
        {false, 12, "12 - koszty reprezentacji i reklamy", false},
        {true, 0, "Sprzedaż - wiele kolumn", false},
        {false, 0, "Sprzedaż - wiele kolumn", false},
        {false, 7, "7   - sprzedaż towarów i usług", false},
        {false, 15, nullptr, false},
        {true, 9, nullptr, false},
    };
    for (const auto& p : przypadki) {
        const UstawieniaUkladu u = ksiega(p.nowyWzor);
        const UkladKolumn k = PrzygotujListyKolumn(u);
        // Starts as the opposite of the expected value, so the case passes only if UstawKolumne
        // writes the flag both when it is true and when it is false.
        bool stara12 = !p.stara12;
        const int i = UstawKolumne(u, k, p.kolumna, &stara12);
        if (p.pozycja) {
            // The item is used as an index on the next line, so -1 has to end the test before the
            // list is read.
            ASSERT_GE(i, 0) << p.kolumna;
            EXPECT_EQ(k.Kolumny[i], u8(p.pozycja)) << p.nowyWzor << " " << p.kolumna;
            // Back to the stored number (the old 12 is reassigned, not kept).
            if (!p.stara12) {
                // In the newer layout the old 12 and the stored 13 both lead to item 4, and that
                // item maps back to 13. The round trip therefore cannot hold for the old 12.
                EXPECT_EQ(KolumnaZPozycji(u, k, i), p.kolumna) << p.nowyWzor << " " << p.kolumna;
            }
        } else {
            EXPECT_EQ(i, -1) << p.kolumna;
        }
        EXPECT_EQ(stara12, p.stara12) << p.kolumna;
    }
}

TEST(EntryLayout, RentalLumpSumAndNoKind)
{
    UstawieniaUkladu najem;
    najem.Rodzaj = EwidencjaNajmu;
    najem.NumerujRecznie = true;
    const UkladKolumn n = PrzygotujListyKolumn(najem);
    EXPECT_EQ(n.Kolumny, (QStringList{u8("Przychód"), u8("Rozchód")}));
    EXPECT_EQ(n.LKolumna, u8("Rodzaj zapisu"));
    EXPECT_EQ(n.LNumer, QStringLiteral("Nr w Ew."));
    EXPECT_EQ(n.GKwota, QStringLiteral(" Kwota w Ewidencji najmu "));
    EXPECT_TRUE(n.ZdarzenieWidoczne);
    // Rentals get this fixed date; lump-sum records, checked below, take the day from the settings
    // instead.
    EXPECT_EQ(n.DataUzyskania, QDate(2000, 1, 1));
    EXPECT_EQ(KierunekZKolumny(najem, n, 0), 1);
    EXPECT_EQ(KierunekZKolumny(najem, n, 1), 2);
    // Rental records store the item number plus one: 2 is item 1, "Rozchód", and 3 is past the
    // end, so nothing is selected.
    EXPECT_EQ(UstawKolumne(najem, n, 2), 1);
    EXPECT_EQ(UstawKolumne(najem, n, 3), -1);

    UstawieniaUkladu ryczalt;
    ryczalt.Rodzaj = EwidencjaRyczaltu;
    ryczalt.StawkiRyczaltu = {8.5, 5.5, 3, 17, 20, 10};
    ryczalt.Dzisiaj = QDate(2024, 3, 5);
    const UkladKolumn r = PrzygotujListyKolumn(ryczalt);
    ASSERT_EQ(r.Kolumny.size(), 7);
    // The rate is padded to five characters with two decimals, which is why 8.50 has two spaces
    // before it and 17.00 has one.
    EXPECT_EQ(r.Kolumny[0], QStringLiteral("Stawka  8.50 %"));
    EXPECT_EQ(r.Kolumny[3], QStringLiteral("Stawka 17.00 %"));
    EXPECT_EQ(r.Kolumny[5], QStringLiteral("Stawka 10.00 %"));
    EXPECT_EQ(r.Kolumny[6], QStringLiteral("Wiele stawek"));
    EXPECT_EQ(r.EtykietyKolumn[5], r.Kolumny[5]);
    EXPECT_EQ(r.ZakladkaKolumn, QStringLiteral("&Stawki"));
    EXPECT_FALSE(r.ZdarzenieWidoczne);
    EXPECT_TRUE(r.DataUzyskaniaWidoczna);
    EXPECT_EQ(r.DataUzyskania, QDate(2024, 3, 5));
    EXPECT_EQ(r.GKwota, u8(" Kwota w Ewidencji Ryczałtowej "));
    EXPECT_EQ(r.PrzesuniecieKolumn, 0);
    // The multi-rate item comes right after the six rates, at index 6.
    EXPECT_EQ(RodzajWieluKolumn(ryczalt, r, 6), WieleStawek);
    EXPECT_EQ(KierunekZKolumny(ryczalt, r, 2), 1);
    // Lump-sum items are also stored plus one, so the stored 7 is item 6, the multi-rate one.
    EXPECT_EQ(UstawKolumne(ryczalt, r, 7), 6);

    UstawieniaUkladu brak;
    const UkladKolumn b = PrzygotujListyKolumn(brak);
    EXPECT_TRUE(b.Kolumny.isEmpty());
    // Without a kind of records there are no items, and even index 0 has to give a neutral
    // direction instead of reading the empty list.
    EXPECT_EQ(KierunekZKolumny(brak, b, 0), 0);
}

TEST(EntryLayout, CarCostVariant)
{
    UstawieniaUkladu u = ksiega(true);
    u.KosztySamochodu = true;
    const UkladKolumn k = PrzygotujListyKolumn(u);
    EXPECT_EQ(k.GKwota, u8(" Kwota w Ewidencji kosztów samochodów "));
    EXPECT_TRUE(k.ZakupPaliwaWidoczny);
    EXPECT_FALSE(k.DataUzyskaniaWidoczna);
    ASSERT_EQ(k.KolumnaSamochodu, 14);
    // KolumnaSamochodu is a stored column number, not an item. It has to pass through
    // UstawKolumne, which turns 14 into item 5; used directly as an index, 14 would be past the
    // end of the list.
    EXPECT_EQ(k.Kolumny[UstawKolumne(u, k, k.KolumnaSamochodu)], u8("13 - pozostałe koszty"));
    // A car cost is a purchase whatever the item.
    EXPECT_EQ(KierunekZKolumny(u, k, 0), 2);
    // The same layout without the car setting keeps the fuel field hidden, so the setting and not
    // the layout is what shows it.
    EXPECT_FALSE(PrzygotujListyKolumn(ksiega(true)).ZakupPaliwaWidoczny);

    u.Rodzaj = EwidencjaRyczaltu;
    // Lump-sum records normally show this date, so here the car setting has to win over the kind
    // of records.
    EXPECT_FALSE(PrzygotujListyKolumn(u).DataUzyskaniaWidoczna);
}

TEST(EntryLayout, ColumnBoxesOfTheMultiColumnItems)
{
    using A = std::array<bool, 8>;   // EK7 EK8 EK10 EK11 EK12 EK13 EK14 EK16
    const UstawieniaUkladu stary = ksiega(false), nowy = ksiega(true);
    UstawieniaUkladu ryczalt;
    ryczalt.Rodzaj = EwidencjaRyczaltu;
    EXPECT_EQ(DostepneKolumnyKwot(stary, PrzygotujListyKolumn(stary), WieleSprzedaz),
              (A{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(DostepneKolumnyKwot(stary, PrzygotujListyKolumn(stary), WieleZakup),
              (A{false, false, true, true, true, true, true, true}));
    // Differs from the old layout only at index 4, EK12, the column the newer layout no longer
    // has.
    EXPECT_EQ(DostepneKolumnyKwot(nowy, PrzygotujListyKolumn(nowy), WieleZakup),
              (A{false, false, true, true, false, true, true, true}));
    // Six boxes stay open, one for each possible rate; EK13 and EK16 are closed. No rates are
    // filled in here, so the open boxes do not depend on them.
    EXPECT_EQ(DostepneKolumnyKwot(ryczalt, PrzygotujListyKolumn(ryczalt), WieleStawek),
              (A{true, true, true, true, true, false, true, false}));
    EXPECT_EQ(DostepneKolumnyKwot(stary, PrzygotujListyKolumn(stary), WieleNie), A{});
}

// Refilling keeps the position, not the type. Purchase item 5, "Import towarów (art.33a)", becomes
// "Wiele pozycji VAT" on a sale, because the sales list ends at 5. Purchase item 6 has no
// counterpart there and loses the selection, although both lists contain "Wiele pozycji VAT". Code
// that needs the same type after a change of direction has to select it again by its code.
TEST(EntryLayout, VatTypeListsKeepThePosition)
{
    const ListaTypowVAT zakup = WypelnijTypyVAT(2, {});
    EXPECT_EQ(zakup.Pozycje, (QStringList{u8("Brak"), u8("Zakup krajowy"), u8("Zakup WNT"), u8("Import Usług"),
                                          u8("Dostawa towarów (C2.12)"), u8("Import towarów (art.33a)"),
                                          u8("Wiele pozycji VAT")}));
    const ListaTypowVAT sprzedaz = WypelnijTypyVAT(1, {});
    EXPECT_EQ(sprzedaz.Pozycje, (QStringList{u8("Brak"), u8("Sprzedaż krajowa"), u8("Sprzedaż WDT"),
                                             u8("Eksport poza UE"), u8("Sprzedaż Poza Terytorium Kraju"),
                                             u8("Wiele pozycji VAT")}));
    struct {
        int zKierunku, naKierunek, indeks;
        const char* wynik;   // nullptr: no selection
    } przypadki[] = {
        {2, 1, 5, "Wiele pozycji VAT"},   // "Import towarów (art.33a)" at 5
        {2, 1, 6, nullptr},               // "Wiele pozycji VAT" at 6
        {2, 1, 1, "Sprzedaż krajowa"},
        {1, 2, 1, "Zakup krajowy"},
        {1, 2, 5, "Import towarów (art.33a)"},
        {1, 2, -1, nullptr},
    };
    for (const auto& p : przypadki) {
        ListaTypowVAT l = WypelnijTypyVAT(p.zKierunku, {});
        // The list is filled first and the index set afterwards, so the second call sees a
        // position that was chosen in the other direction's list.
        l.Indeks = p.indeks;
        const ListaTypowVAT po = WypelnijTypyVAT(p.naKierunek, l);
        if (p.wynik) {
            ASSERT_GE(po.Indeks, 0) << p.indeks;
            EXPECT_EQ(po.Pozycje[po.Indeks], u8(p.wynik));
        } else {
            EXPECT_EQ(po.Indeks, -1) << p.indeks;
        }
    }
    // Direction 0 leaves a filled list alone.
    ListaTypowVAT l = sprzedaz;
    l.Indeks = 3;
    // A neutral direction must not empty the list or move the selection, since it gives no list to
    // switch to.
    const ListaTypowVAT zero = WypelnijTypyVAT(0, l);
    EXPECT_EQ(zero.Pozycje, sprzedaz.Pozycje);
    EXPECT_EQ(zero.Indeks, 3);
}

TEST(EntryLayout, VatTypeCodesAndVariants)
{
    const QStringList sprzedaz = WypelnijTypyVAT(1, {}).Pozycje;
    const QStringList zakup = WypelnijTypyVAT(2, {}).Pozycje;
    // The name and the code must be exact inverses for all eleven codes, so a new type has to be
    // added to both functions.
    for (int kod = 0; kod <= 10; ++kod)
        EXPECT_EQ(KodTypuVAT(NazwaTypuVAT(kod)), kod);
    // The spelling without the Polish letter matches no name. An unknown or empty name gives 0,
    // the same as "Brak", so the result alone cannot tell them apart.
    EXPECT_EQ(KodTypuVAT(QStringLiteral("Sprzedaz krajowa")), 0);
    EXPECT_EQ(KodTypuVAT(QString()), 0);

    // Code 0 would match "Brak" at position 0, but with a known direction it selects the domestic
    // type, at position 1 in both lists.
    EXPECT_EQ(sprzedaz[UstawTypVAT(sprzedaz, 0, 1)], u8("Sprzedaż krajowa"));   // not "Brak"
    EXPECT_EQ(zakup[UstawTypVAT(zakup, 0, 2)], u8("Zakup krajowy"));
    // A type missing from the list gives -1, so callers have to check the result before using it
    // as an index.
    EXPECT_EQ(UstawTypVAT(sprzedaz, TypZakupWNT, 1), -1);   // a purchase type on a sale
    EXPECT_EQ(UstawTypVAT(zakup, TypWielePozycji, 2), 6);

    struct {
        int kod, kierunek, wariant;
    } warianty[] = {
        {TypBrak, 2, 0}, {TypWielePozycji, 1, 0}, {TypSprzedazKrajowa, 1, 1}, {TypEksport, 1, 1},
        {TypZakupKrajowy, 2, 2}, {TypZakupWNT, 2, 5}, {TypImportUslug, 2, 5}, {TypDostawaC212, 2, 5},
        {TypImportTowarow, 2, 5},
    };
    for (const auto& w : warianty)
        EXPECT_EQ(WariantVAT7(w.kod, w.kierunek), w.wariant) << w.kod;
}

TEST(EntryLayout, DeductionCodesRoundTrip)
{
    struct {
        int odliczenie, bezOdliczeniaTyp;
        const char* pozycja;
    } przypadki[] = {
        {1, 0, "Całkowite"},
        {2, 0, "Proporcjonalne"},
        {4, 0, "Bez odliczenia"},
        {4, 1, "Bez odliczenia - paliwo"},
        {4, 2, "Bez odliczenia - pojazdy"},
    };
    for (const auto& p : przypadki) {
        // The stored value is the code plus the subtype: 4, 5 and 6 select items 2, 3 and 4. Going
        // back takes two functions, because KodOdliczeniaVAT gives 4 for all three and
        // BezOdliczeniaTyp gives the 0, 1 or 2 that tells them apart.
        const int i = UstawOdliczenieVAT(p.odliczenie + p.bezOdliczeniaTyp, false);
        // The items are C strings, so they are compared by content; a plain equality check would
        // compare the pointers.
        EXPECT_STREQ(PozycjeOdliczeniaVAT[std::size_t(i)], p.pozycja);
        EXPECT_EQ(KodOdliczeniaVAT(2, i), p.odliczenie) << p.pozycja;
        EXPECT_EQ(BezOdliczeniaTyp(i), p.bezOdliczeniaTyp) << p.pozycja;
        EXPECT_EQ(KodOdliczeniaVAT(1, i), 0) << "a sale stores 0";
    }
    // Values outside the known codes, including the gap at 3 between 2 and 4, fall back to item 0,
    // "Całkowite", and never to -1.
    for (int inny : {0, 3, 7, -1})
        EXPECT_EQ(UstawOdliczenieVAT(inny, false), 0) << inny;
    // The flag changes how the same number is read: 3 is an unknown code without it and item 3
    // with it.
    EXPECT_EQ(UstawOdliczenieVAT(3, true), 3);   // a business event stores the index
}

} // namespace model_layout_test
} // namespace qx::book

namespace qx::book {
namespace model_layout_test {

TEST(EntryLayout, MarksAllowedByVatType)
{
    // The two days on either side of the turn of the year. For a sale outside the country, the
    // later one brings the article caption and the services mark, the earlier one neither.
    const QDate d2010(2010, 1, 1), d2009(2009, 12, 31);
    struct {
        int kod;
        QDate naliczenie;
        bool marza, trojstronna, art, uslugi;
        const char* podpis;
    } przypadki[] = {
        {TypSprzedazKrajowa, d2010, true, false, false, false, ""},
        {TypSprzedazWDT, d2010, false, true, false, false, ""},
        {TypZakupWNT, d2010, false, true, false, false, ""},
        {TypDostawaC212, d2010, false, true, false, false, ""},
        {TypSprzedazPozaKrajem, d2010, false, true, true, true, " Art. 100 ust.1 pkt 4"},
        {TypSprzedazPozaKrajem, d2009, false, true, false, false, ""},
        {TypImportUslug, d2010, false, false, true, false, " Art. 28b ustawy"},
        {TypEksport, d2010, false, false, false, false, ""},
        {TypBrak, d2010, false, false, false, false, ""},
    };
    for (const auto& p : przypadki) {
        // Every mark ticked before the change: those not allowed are cleared.
        const PolaTypuVAT f = UstawPolaTypuVAT(p.kod, true, p.naliczenie, true, true, true);
        EXPECT_EQ(f.MarzaDostepna, p.marza) << p.kod;
        // Each mark was ticked before the call, so its value afterwards has to equal its
        // availability: kept where the type allows it, cleared elsewhere.
        EXPECT_EQ(f.Marza, p.marza) << p.kod;
        EXPECT_EQ(f.KwotyMarzyDostepne, p.marza) << p.kod;
        EXPECT_EQ(f.TrojstronnaDostepna, p.trojstronna) << p.kod;
        EXPECT_EQ(f.Trojstronna, p.trojstronna) << p.kod;
        EXPECT_EQ(f.Art28Art100Widoczny, p.art) << p.kod;
        EXPECT_EQ(f.Art28Art100, QString::fromLatin1(p.podpis)) << p.kod;
        EXPECT_EQ(f.UslugiWidoczne, p.uslugi) << p.kod;
        EXPECT_EQ(f.OpisUslugiDostepny, p.uslugi) << p.kod;
    }
    const PolaTypuVAT wiele = UstawPolaTypuVAT(TypWielePozycji, true, d2010, false, false, false);
    EXPECT_TRUE(wiele.TypVATPozycji);
    // With many positions the kind of amount to settle is not open to choice.
    EXPECT_FALSE(wiele.KwotaRozrachunkuDostepna);
    EXPECT_FALSE(UstawPolaTypuVAT(TypBrak, true, d2010, false, false, false).TypVATPozycji);
    // "Usługi" unticked keeps the service name closed.
    EXPECT_FALSE(UstawPolaTypuVAT(TypSprzedazPozaKrajem, true, d2010, false, false, false).OpisUslugiDostepny);

    EXPECT_EQ(KsiegujBruttoPoOdliczeniu(0), false);
    // There are three answers, not two: full deduction gives false, the "Bez odliczenia" items
    // give true, and "Proporcjonalne" gives no value. Callers have to test for the missing value
    // first, because it is not the same as false.
    EXPECT_EQ(KsiegujBruttoPoOdliczeniu(1), std::nullopt);
    for (int i : {2, 3, 4})
        EXPECT_EQ(KsiegujBruttoPoOdliczeniu(i), true) << i;
}

} // namespace model_layout_test
} // namespace qx::book
