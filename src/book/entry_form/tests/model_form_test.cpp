// SPDX-License-Identifier: GPL-3.0-or-later
// The whole form without a screen: a new entry's defaults, the column and
// VAT-type handlers joined, the settlement rule on the counterparty kind,
// and the row, options and check values handed to the save.
#include "book/entry_form/entry_form_state.h"
#include "vat/rates.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace model_form_test {

using qx::vat::StawkiVAT;

// The parse result is dereferenced without a check, so each literal passed here must be a
// well-formed amount in plain Latin-1 text, such as "1230.00".
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Settings for the newer book layout, where the column list has nine items and the shift is -1.
// The day is fixed, so dates derived from it do not depend on when the tests run.
UstawieniaUkladu ksiega2007()
{
    UstawieniaUkladu u;
    u.Rodzaj = EwidencjaKPiR;
    u.NowyWzorKPiR = true;
    u.Dzisiaj = QDate(2024, 3, 15);
    return u;
}

UstawieniaUkladu ryczalt()
{
    UstawieniaUkladu u;
    u.Rodzaj = EwidencjaRyczaltu;
    // The order matters: a rate's position here is its item in the column list and, plus one, the
    // number it is written under. So 8.5 is item 0 and number 1, and 10 is item 5 and number 6.
    u.StawkiRyczaltu = {8.5, 5.5, 3, 17, 20, 10};
    u.Dzisiaj = QDate(2024, 3, 15);
    return u;
}

// The default 63 is 1+2+4+8+16+32, all six bits of the settlement mask. A test that wants a
// counterparty kind left unsettled passes a smaller sum.
FirmaZapisu firma(int rozliczanie = 63)
{
    FirmaZapisu f;
    f.Id = 1;
    f.PlatnikVAT = true;
    f.Rozliczanie = rozliczanie;
    return f;
}

// GoogleTest builds a new fixture, and so a new form, for each test, but the rates table, its
// labels and KierunekEdytowanegoZapisu are global and outlive it. SetUp puts them back, otherwise
// a direction or rate left by one test would leak into the next. Preparing the form is left to the
// test bodies because the layout, the company and the column differ.
class EntryForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        qx::vat::UstawEtykietyStawekVAT(0);
        // CKolumnaChange leaves its direction in this global (2 after a purchase column), so it
        // has to be cleared before the next form starts.
        KierunekEdytowanegoZapisu = 0;
    }
    // Runs before the fixture's members are destroyed, so the amounts object behind the form is
    // still there to be closed.
    void TearDown() override
    {
        f.Kwoty->Zamknij();
        qx::vat::UstawEtykietyStawekVAT(0);
    }
    FormularzZapisu f;
};

TEST_F(EntryForm, ANewEntryStartsAsADomesticSaleWithoutAColumn)
{
    // The last argument preselects a column; 0 means none was asked for, and the form then has
    // item -1 while the VAT type is already set.
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    EXPECT_EQ(f.Uklad.Kolumny.size(), 9);
    EXPECT_EQ(f.IndeksKolumny, -1);
    // value() gives an empty string for an index out of range, so a list without a selection fails
    // the comparison here instead of being read at -1.
    EXPECT_EQ(f.TypyVAT.Pozycje.value(f.TypyVAT.Indeks), QStringLiteral("Sprzedaż krajowa"));
    EXPECT_TRUE(f.Kwoty->LiniaGlownaWidoczna);
    EXPECT_EQ(f.Daty.Platnosci, QDate(2024, 3, 15));
    EXPECT_TRUE(f.Zaplacono);   // term 0, to be settled

    // Not a VAT payer: "Brak", locked.
    FirmaZapisu bez = firma();
    bez.PlatnikVAT = false;
    f.Przygotuj(ksiega2007(), bez, QDate(2024, 3, 15), 0);
    EXPECT_EQ(f.KodTypu(), TypBrak);
    EXPECT_FALSE(f.TypVATDostepny);
    EXPECT_TRUE(f.Kwoty->Kwota2Widoczna);

    // A car cost: column 14 ("13 - pozostałe koszty" in 2007), a purchase.
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 7);
    EXPECT_EQ(f.Uklad.Kolumny.value(f.IndeksKolumny), QStringLiteral("13 - pozostałe koszty"));
    EXPECT_EQ(f.Kwoty->Kierunek, 2);
    EXPECT_EQ(f.TypyVAT.Pozycje.value(f.TypyVAT.Indeks), QStringLiteral("Zakup krajowy"));
    EXPECT_TRUE(f.Uklad.ZakupPaliwaWidoczny);
}

TEST_F(EntryForm, ThePurchaseColumnTurnsTheDirectionAndTheTypeList)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(2);   // "10 - zakup towarów"
    EXPECT_EQ(f.Kwoty->Kierunek, 2);
    EXPECT_EQ(KierunekEdytowanegoZapisu, 2);
    // Position 1 is "Sprzedaż krajowa" in the sales list and "Zakup krajowy" in the purchase list,
    // so the text proves that the list itself was refilled.
    EXPECT_EQ(f.TypyVAT.Pozycje.value(f.TypyVAT.Indeks), QStringLiteral("Zakup krajowy"));
    EXPECT_TRUE(f.NiePodlega24dWidoczny);
    EXPECT_TRUE(f.Kwoty->BruttoDostepne);

    f.CKolumnaChange(0);   // back to a sale
    // The way back is checked as well, because a handler that only opened the purchase fields
    // would pass the first half and leave them open on a sale.
    EXPECT_EQ(f.Kwoty->Kierunek, 1);
    EXPECT_FALSE(f.NiePodlega24dWidoczny);
    EXPECT_FALSE(f.Kwoty->BruttoDostepne);

    // "Zakup - wiele kolumn" opens the column tab with the purchase boxes.
    f.CKolumnaChange(8);
    EXPECT_TRUE(f.Kwoty->ZakladkaKolumnWidoczna);
    // The array follows the boxes EK7, EK8, EK10 and so on: index 0 is a sales column and index 2
    // is goods purchased. The single amount is closed here, since in this mode the amounts are
    // typed per column.
    EXPECT_FALSE(f.Kwoty->KolumnyDostepne[0]);
    EXPECT_TRUE(f.Kwoty->KolumnyDostepne[2]);
    EXPECT_FALSE(f.Kwoty->KwotaDostepna);
}

TEST_F(EntryForm, ATypedSaleBecomesTheRowTheSaveWrites)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    f.NumerDowodu = QStringLiteral(" FV/1 ");
    f.Opis = QStringLiteral("Sprzedaż towaru");
    f.Kwoty->WpiszNettoStawki(2, zl("1000.00"));
    f.WpiszTermin(14);

    const WierszZapisu w = f.Wiersz();
    EXPECT_EQ(w.IdFirmy, 1);
    // The row carries the trimmed number, while the checks further down receive it exactly as
    // typed, with both spaces.
    EXPECT_EQ(w.NrDokumentu, QStringLiteral("FV/1"));
    EXPECT_EQ(w.TypVAT, TypSprzedazKrajowa);
    EXPECT_EQ(w.KodStawki, QStringLiteral("23"));
    EXPECT_EQ(w.WartoscNetto, zl("1000.00"));
    EXPECT_EQ(w.WartoscVAT, zl("230.00"));
    EXPECT_EQ(w.KwotaZapisu, zl("1000.00"));   // a sale books the net
    EXPECT_EQ(w.Wartosc, zl("1230.00"));
    EXPECT_EQ(w.KwotyStawek.value(QStringLiteral("N23")), zl("1000.00"));
    EXPECT_EQ(w.KwotyStawek.value(QStringLiteral("V23")), zl("230.00"));
    // Rates without an amount leave no key at all, so one filled rate means exactly two entries,
    // its net and its VAT.
    EXPECT_EQ(w.KwotyStawek.size(), 2);
    // The payment date is the document date plus the term: 15 March and 14 days give 29 March.
    EXPECT_EQ(w.DataPlatnosci, QDate(2024, 3, 29));

    const OpcjeZapisu o = f.Opcje(false);
    EXPECT_EQ(o.NumerKolumnyZTekstu, 7);
    EXPECT_EQ(o.PrzesuniecieKolumn, -1);
    EXPECT_EQ(o.TerminDni, 14);
    // The direction is worked out again from the options alone, so they must carry enough for the
    // save to reach the same answer as the form.
    EXPECT_EQ(KierunekZapisu(o, 0), 1);

    const StanSprawdzen s = f.Sprawdzenia();
    EXPECT_TRUE(s.KolumnaWybrana);
    EXPECT_TRUE(s.StawkaWybrana);
    EXPECT_EQ(s.NrDokumentu, QStringLiteral(" FV/1 "));

    // A second rate hides the combo: no single rate code is written.
    f.Kwoty->WpiszNettoStawki(5, zl("100.00"));
    EXPECT_FALSE(f.Kwoty->StawkaWidoczna);
    EXPECT_TRUE(f.Wiersz().KodStawki.isEmpty());
    // The second line adds 100.00 net and 8.00 VAT to the first: 1230.00 + 108.00 = 1338.00.
    EXPECT_EQ(f.Wiersz().Wartosc, zl("1338.00"));
}

TEST_F(EntryForm, TheAmountToSettleFollowsTheChosenKind)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    f.Kwoty->WpiszNettoStawki(2, zl("1000.00"));
    // What the checks compare and the save writes is the one value shown.
    const auto sprawdz = [this](int rodzaj, const char* wartosc, bool wpisywana) {
        // The lambda is called many times, so the trace puts the expected kind into each failure
        // message; otherwise the failures would all point at the same lines.
        SCOPED_TRACE(rodzaj);
        EXPECT_EQ(f.RodzajKwoty(), rodzaj);
        EXPECT_EQ(f.KwotaDoRozrachunku().Wartosc, zl(wartosc));
        EXPECT_EQ(f.KwotaDoRozrachunku().WartoscDostepna, wpisywana);
        EXPECT_EQ(f.Wiersz().Wartosc, zl(wartosc));
        EXPECT_EQ(f.Wiersz().RodzajKwotyRozrach, rodzaj);
        EXPECT_EQ(f.Sprawdzenia().WartoscDoRozliczenia, zl(wartosc));
    };
    sprawdz(1, "1230.00", false);   // a sale settles its gross
    // The kinds are 0 for the net, 1 for the gross and 2 for "Inna". A click also sets
    // KwotaRozrachunkuWybrana, which stays set until the form is prepared again.
    f.rgKwotaRozrachunkuClick(0);
    EXPECT_TRUE(f.KwotaRozrachunkuWybrana);
    sprawdz(0, "1000.00", false);
    f.WpiszWartoscDokumentu(zl("5.00"));   // typed only under "Inna"
    sprawdz(0, "1000.00", false);
    f.rgKwotaRozrachunkuClick(2);
    // "Inna" starts from zero: the 5.00 typed under the net kind was dropped, not kept for later.
    sprawdz(2, "0.00", true);
    f.WpiszWartoscDokumentu(zl("500.01"));
    sprawdz(2, "500.01", true);
    f.rgKwotaRozrachunkuClick(1);
    // Leaving "Inna" drops the typed 500.01 and takes the gross from the amounts again.
    sprawdz(1, "1230.00", false);

    // Many positions: "Inna", fixed, holding what the positions settle.
    f.CTypVATChange(int(f.TypyVAT.Pozycje.indexOf(NazwaTypuVAT(TypWielePozycji))));
    // indexOf gives -1 when the name is not in the list, so the test stops here rather than
    // checking amounts under the wrong type.
    ASSERT_EQ(f.KodTypu(), int(TypWielePozycji));
    // The first amount, 100.00, becomes the booked amount and the second, 123.00, the one to
    // settle.
    f.PoZmianiePozycji(zl("100.00"), zl("123.00"), 1);
    sprawdz(2, "123.00", true);
    EXPECT_EQ(f.Wiersz().KwotaZapisu, zl("100.00"));

    // A new form follows the VAT type again: an intra-EU purchase settles its net.
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    EXPECT_FALSE(f.KwotaRozrachunkuWybrana);
    f.CKolumnaChange(2);
    f.CTypVATChange(int(f.TypyVAT.Pozycje.indexOf(NazwaTypuVAT(TypZakupWNT))));
    ASSERT_EQ(f.KodTypu(), int(TypZakupWNT));
    f.Kwoty->WpiszNettoStawki(2, zl("1000.00"));
    sprawdz(0, "1000.00", false);
}

TEST_F(EntryForm, TheMarginGoesOntoTheMainLineAndTheBookAmount)
{
    // For 1230.00 against 1000.00 the gross margin is 230.00, its VAT 230.00 * 23 / 123 = 43.01
    // and its net 186.99. Way 1 books that net, way 2 books 1230.00 - 43.01 = 1186.99. In the
    // third row 0.13 splits into 0.11 and 0.02, though 23 % added to 0.11 rounds to 0.14. A
    // negative margin counts as zero.
    struct {
        const char* opis;
        int sposob;
        const char* sprzedaz;
        const char* zakup;
        const char *marza, *netto, *vat, *ksiega;
    } przypadki[] = {
        {"the net margin", 1, "1230.00", "1000.00", "230.00", "186.99", "43.01", "186.99"},
        {"the gross sale minus the margin's VAT", 2, "1230.00", "1000.00", "230.00", "186.99", "43.01", "1186.99"},
        // Counted from gross: its net does not give the gross back, yet it
        // is the rate's.
        {"a margin whose net misses its gross", 1, "10.13", "10.00", "0.13", "0.11", "0.02", "0.11"},
        {"a purchase above the sale", 1, "900.00", "1000.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
        // Has to be set before the box is ticked, because the tick copies the default way into
        // Marza.Sposob.
        f.DomyslnySposobMarzy = p.sposob;
        f.CKolumnaChange(0);
        f.Kwoty->WybierzStawke(QStringLiteral("23 %"));
        f.cbMarzaClick(true);
        // With the margin on, the book amount no longer follows the main line's net. Way 2 depends
        // on this: it books 1186.99 while the net stays 186.99.
        EXPECT_FALSE(f.Kwoty->Pobieraj);
        EXPECT_EQ(f.Marza.Sposob, p.sposob);
        f.WpiszCenyMarzy(zl(p.sprzedaz), zl(p.zakup));
        EXPECT_EQ(f.KwotaMarzy, zl(p.marza));
        EXPECT_EQ(TekstMarzy(f.KwotaMarzy), TekstMarzy(zl(p.marza)));
        EXPECT_EQ(f.Kwoty->Glowna.Netto(), zl(p.netto));
        EXPECT_EQ(f.Kwoty->Glowna.Vat(), zl(p.vat));
        // Writing the split margin must not mark the line as overridden by hand, so recalculation
        // stays on for the main line and for the rate's own line.
        EXPECT_TRUE(f.Kwoty->Glowna.Przeliczaj);
        EXPECT_TRUE(f.Kwoty->Linia(2)->Przeliczaj);
        const WierszZapisu w = f.Wiersz();
        EXPECT_TRUE(w.Marza);
        EXPECT_EQ(w.SposobKsiegowaniaMarzy, p.sposob);
        EXPECT_EQ(w.MarzaSprzedaz, zl(p.sprzedaz));
        EXPECT_EQ(w.MarzaZakup, zl(p.zakup));
        EXPECT_EQ(w.KwotaZapisu, zl(p.ksiega));
        EXPECT_EQ(w.WartoscNetto, zl(p.netto));
    }
    // The other way picked afterwards books the other amount; clearing the
    // box forgets the prices and the way.
    f.WybierzSposobMarzy(1);
    // The form still holds the last case, 900.00 against 1000.00, so way 1 books zero until new
    // prices are typed.
    EXPECT_EQ(f.Kwoty->Kwota, zl("0.00"));
    f.WpiszCenyMarzy(zl("1230.00"), zl("1000.00"));
    f.WybierzSposobMarzy(2);
    EXPECT_EQ(f.Kwoty->Kwota, zl("1186.99"));
    f.cbMarzaClick(false);
    EXPECT_TRUE(f.Kwoty->Pobieraj);
    const WierszZapisu w = f.Wiersz();
    EXPECT_FALSE(w.Marza);
    EXPECT_EQ(w.MarzaSprzedaz, Currency());
    EXPECT_EQ(w.SposobKsiegowaniaMarzy, 0);
    // Another VAT type clears the margin.
    f.cbMarzaClick(true);
    // An export allows no margin, so the change of type has to clear the mark without a click on
    // the box.
    f.CTypVATChange(f.TypyVAT.Pozycje.indexOf(QStringLiteral("Eksport poza UE")));
    EXPECT_FALSE(f.Marza.Marza);
}

TEST_F(EntryForm, ServicesAndTheArt89aSourceReachTheRow)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    // Shown by hand, because a domestic sale does not offer the services mark by itself.
    f.Uslugi.Widoczne = true;
    f.Uslugi.Kliknij(true);
    f.Opis = QStringLiteral("Naprawa maszyny");
    f.Uslugi.PrzepiszOpis(f.Opis);
    f.Art89a.IdVAT150 = 17;
    f.NieDrukujUwag = true;
    WierszZapisu w = f.Wiersz();
    EXPECT_TRUE(w.Uslugi);
    EXPECT_EQ(w.OpisUslugi, QStringLiteral("Naprawa maszyny"));
    EXPECT_EQ(w.IdVAT150, 17);
    EXPECT_TRUE(w.NieDrukujUwag);
    // Hidden, the mark and its name are not written.
    f.Uslugi.Widoczne = false;
    // Only the visibility changed; the tick and the copied name were not undone. Building the row
    // is what has to leave them out.
    w = f.Wiersz();
    EXPECT_FALSE(w.Uslugi);
    EXPECT_TRUE(w.OpisUslugi.isEmpty());
}

TEST_F(EntryForm, LumpSumRatesGoToTheirNumbers)
{
    f.Przygotuj(ryczalt(), firma(), QDate(2024, 3, 15), 0);
    EXPECT_EQ(f.Uklad.Kolumny.value(6), QStringLiteral("Wiele stawek"));
    f.CKolumnaChange(6);
    EXPECT_TRUE(f.Kwoty->ZakladkaKolumnWidoczna);
    f.CTypVATChange(0);   // "Brak"
    f.Kwoty->WpiszKwoteKolumny(0, zl("100.00"));
    // Box 5 is EK13, which lump-sum records keep closed, so the sixth rate uses box 6. The boxes 0
    // to 4 and 6 therefore map to the numbers 1 to 6 without a gap.
    f.Kwoty->WpiszKwoteKolumny(6, zl("50.00"));   // EK14: the sixth rate
    const OpcjeZapisu o = f.Opcje(false);
    QList<int> numery;
    for (const PoleKolumny& p : o.Pola)
        numery << p.Numer;
    EXPECT_EQ(numery, (QList<int>{1, 2, 3, 4, 5, 6}));
    // The options hold all six rate boxes, and KolumnyZapisu keeps those with an amount: 100.00
    // under 1 and 50.00 under 6. Their sum is the 150.00 booked in the row.
    const QList<PoleKolumny> pary = KolumnyZapisu(o, 0, f.Kwoty->KwotaDoKsiegi(), false);
    ASSERT_EQ(pary.size(), 2);
    EXPECT_EQ(pary[0].Numer, 1);
    EXPECT_EQ(pary[1].Numer, 6);
    EXPECT_EQ(pary[1].Kwota, zl("50.00"));
    EXPECT_EQ(f.Wiersz().KwotaZapisu, zl("150.00"));
}

TEST_F(EntryForm, TheSettlementRuleFollowsTheCounterpartyUntilTheBoxIsClicked)
{
    // Every bit but 16 (owners) and 32 (employees).
    f.Przygotuj(ksiega2007(), firma(1 | 2 | 4 | 8), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    EXPECT_FALSE(f.NieRozliczaj);
    f.UstawRodzajKontrahenta(u'W');
    // 1+2+4+8 is 15, which lacks the owners' bit 16, so kind W is not settled. The paid mark and
    // the payment fields must go with it.
    EXPECT_TRUE(f.NieRozliczaj);
    EXPECT_FALSE(f.Zaplacono);
    EXPECT_FALSE(f.PlatnosciDostepne);
    f.UstawRodzajKontrahenta(u'K');
    EXPECT_FALSE(f.NieRozliczaj);
    // Set by hand: the rule leaves it.
    f.CNie_RozliczajClick(true, true);
    f.UstawRodzajKontrahenta(u'K');
    // The same kind K cleared the mark a few lines earlier; now it may not, because the click
    // takes precedence over the rule.
    EXPECT_TRUE(f.NieRozliczaj);
    EXPECT_TRUE(f.Wiersz().NieRozliczaj);
}

TEST_F(EntryForm, AnAdvanceBooksNothingAndKeepsItsAmount)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    f.Kwoty->WybierzStawke(QStringLiteral("23 %"));
    // The net is typed before the tick because the remark is built from the amount present at that
    // moment.
    f.Kwoty->WpiszNettoGlowne(zl("1000.00"));
    f.cbZaliczkaClick(true);
    EXPECT_FALSE(f.Kwoty->Pobieraj);
    EXPECT_EQ(f.Uwagi, UwagiZaliczki(zl("1000.00")));
    const WierszZapisu w = f.Wiersz();
    EXPECT_EQ(w.StatusZaliczki, ZaliczkaOtwarta);
    EXPECT_EQ(w.Zaliczka, zl("1000.00"));
    // The row keeps the two amounts apart: the advance holds 1000.00 while the booked amount is
    // zero.
    EXPECT_EQ(w.KwotaZapisu, Currency());
    EXPECT_TRUE(f.Opcje(false).Zaliczka);
    // A changed net moves the advance's amount with it.
    f.Kwoty->WpiszNettoGlowne(zl("800.00"));
    EXPECT_EQ(f.Wiersz().Zaliczka, zl("800.00"));
    // Without a card contractor the checks refuse it.
    const WynikSprawdzen s = SprawdzPrzedZapisem(f.Sprawdzenia(), {});
    // Odmowa is dereferenced on the next line, so an absent refusal has to end the test here.
    ASSERT_TRUE(s.Odmowa);
    EXPECT_EQ(s.Odmowa->Tekst, QStringLiteral("Faktury zaliczkowe i końcowe muszą mieć przypisanych kontrahentów z "
                                              "kartoteki kontrahentów"));
    // Unticked: the remark goes, the amount books again.
    f.cbZaliczkaClick(false);
    EXPECT_TRUE(f.Uwagi.isEmpty());
    EXPECT_EQ(f.Wiersz().StatusZaliczki, ZaliczkaBrak);
    EXPECT_EQ(f.Wiersz().Zaliczka, Currency());
}

TEST_F(EntryForm, TriangularTradeStaysOnlyWhereTheTypeAllowsIt)
{
    f.Przygotuj(ksiega2007(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(0);
    f.CTrojstronnaClick(true);   // "Sprzedaż krajowa" allows none
    EXPECT_FALSE(f.Wiersz().Trojstronna);
    f.CTypVATChange(f.TypyVAT.Pozycje.indexOf(QStringLiteral("Sprzedaż WDT")));
    f.CTrojstronnaClick(true);
    EXPECT_TRUE(f.Wiersz().Trojstronna);
    f.CTypVATChange(f.TypyVAT.Pozycje.indexOf(QStringLiteral("Sprzedaż krajowa")));
    // The type change itself drops the mark that the intra-EU sale had accepted; no second click
    // is involved.
    EXPECT_FALSE(f.Wiersz().Trojstronna);
}

} // namespace model_form_test
} // namespace qx::book
