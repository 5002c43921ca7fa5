// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT positions of a register entry without a database: the amount a
// position passes to its parent by the kind chosen, the parent link's
// effect on the form, the VAT-7 variant a position's register is looked up
// by, the register context of a position opened from the book, and the
// car-purchase split, exact to the grosz.
#include "model_fixture.h"
#include "vat/entries/positions.h"
#include <map>

namespace qx::vat {
namespace positions_test {

using model_fixture::kw;
using model_fixture::rejestr;
using model_fixture::zl;

// Fixture of the tests that need no database. Its helper builds a position under a parent
// document, with the type chosen and the kinds of passed amount filled; a test then types amounts
// and picks a kind.
class RegisterEntryPositions : public model_fixture::RegisterEntryModel {
protected:
    // A new position of a book document in a register of the variant.
    FormularzZapisuRejestru& pozycja(int wariant, int typ)
    {
        auto& f = nowy(rejestr(wariant));
        // The link to parent 501 is what makes the entry a position. It has to precede the filling
        // of types and kinds: without a parent the list of kinds stays empty.
        UstawDokumentNadrzedny(f, 501, {}, QString());
        f.TypyVAT.clear();   // loading fills a position's own types
        f.WypelnijTypyVAT();
        f.UstawTypVAT(typ);
        // Setting the type in code is followed by the change handler explicitly, so the form
        // reacts as it does to a choice made by the user.
        f.CTypVATChange();
        WypelnijKwotyDoNadrzednego(f);
        return f;
    }
};

// The passed amount is derived from the entry: net 1000.00 at 23 % carries 230.00 of VAT, so gross
// passes 1230.00. An export has no VAT and passes 1000.00 either way, and only the hand-typed kind
// opens the field for editing.
TEST_F(RegisterEntryPositions, TheAmountPassedToTheParentFollowsTheKind)
{
    struct {
        const char* opis;
        int wariant, typ, rodzaj;
        const char* kwota;
        bool dostepna;
    } przypadki[] = {
        {"purchase, net", 2, TypZakupKrajowy, NadrzednyNetto, "1000.00", false},
        {"purchase, gross", 2, TypZakupKrajowy, NadrzednyBrutto, "1230.00", false},
        {"purchase of a fixed asset passes nothing", 2, TypZakupKrajowy, NadrzednyNabycieST, "0.00", false},
        {"other: typed by hand", 2, TypZakupKrajowy, NadrzednyInna, "0.00", true},
        {"sale, gross", 1, TypSprzedazKrajowa, NadrzednyBrutto, "1230.00", false},
        {"sale has no fourth item: none, 0", 1, TypSprzedazKrajowa, NadrzednyNabycieST, "0.00", false},
        {"export, net: the export amount", 1, TypEksport, NadrzednyNetto, "1000.00", false},
        {"export, gross: no VAT", 1, TypEksport, NadrzednyBrutto, "1000.00", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = pozycja(p.wariant, p.typ);
        EXPECT_TRUE(f.PanelKwotyDoNadrzednegoWidoczny);
        // A new position starts with the net kind, before anything is chosen.
        EXPECT_EQ(f.RodzajKwotyDoNadrzednego, NadrzednyNetto);
        // The type decides where the amount is typed: an export has a panel of its own, the other
        // types use a rate and the main net.
        if (f.PanelEksportuWidoczny) {
            f.WpiszEksport(zl("1000.00"));
        } else {
            f.WybierzStawke(QStringLiteral("23 %"));
            f.WpiszNettoGlowne(zl("1000.00"));
        }
        // The kind is picked after the amounts are in, so the choice itself must work out the
        // passed amount; no separate recalculation is called here.
        WybierzKwoteDoNadrzednego(f, p.rodzaj);
        EXPECT_EQ(kw(f.KwotaDoNadrzednego), p.kwota);
        EXPECT_EQ(f.KwotaDoNadrzednegoDostepna, p.dostepna);
        // For a position the kind to be saved is the one the form holds, including the case where
        // the item did not exist and the form fell back to none.
        EXPECT_EQ(RodzajKwotyDoNadrzednegoDoZapisu(f), f.RodzajKwotyDoNadrzednego);
        f.Zamknij();
    }
}

TEST_F(RegisterEntryPositions, ATypedAmountStaysWhileTheAmountsChange)
{
    auto& f = pozycja(2, TypZakupKrajowy);
    EXPECT_EQ(f.PozycjeKwotyNadrzednego, (QStringList{QStringLiteral("Netto"), QStringLiteral("Brutto"),
                                                      QStringLiteral("Inna"), QStringLiteral("Nabycie ŚT")}));
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("100.00"));
    // The kind is still net, so the typed 77.77 must be dropped. The recalculation that follows
    // gives 100.00, the net of the entry.
    WpiszKwoteDoNadrzednego(f, zl("77.77"));   // refused: not "Inna"
    PrzeliczKwoteDoNadrzednego(f);
    EXPECT_EQ(kw(f.KwotaDoNadrzednego), "100.00");
    WybierzKwoteDoNadrzednego(f, NadrzednyInna);
    WpiszKwoteDoNadrzednego(f, zl("77.77"));
    // With the hand-typed kind a change of net to 500.00 and a recalculation both leave 77.77 in
    // place.
    f.WpiszNettoGlowne(zl("500.00"));
    PrzeliczKwoteDoNadrzednego(f);
    EXPECT_EQ(kw(f.KwotaDoNadrzednego), "77.77");
    // Leaving the hand-typed kind discards the typed amount: gross is worked out at once from the
    // current net, 500.00 + 115.00 = 615.00.
    WybierzKwoteDoNadrzednego(f, NadrzednyBrutto);
    EXPECT_EQ(kw(f.KwotaDoNadrzednego), "615.00");
}

TEST_F(RegisterEntryPositions, AnEntryOfItsOwnHasNoParentAmount)
{
    auto& f = nowy(rejestr(2));
    WypelnijKwotyDoNadrzednego(f);
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("100.00"));
    // The 1.00 is a marker. Neither the recalculation nor the choice of a kind may touch the
    // amount of an entry without a parent, so it must still be there at the end.
    f.KwotaDoNadrzednego = zl("1.00");
    PrzeliczKwoteDoNadrzednego(f);
    WybierzKwoteDoNadrzednego(f, NadrzednyNetto);
    EXPECT_TRUE(f.PozycjeKwotyNadrzednego.isEmpty());
    EXPECT_FALSE(f.PanelKwotyDoNadrzednegoWidoczny);
    EXPECT_EQ(f.RodzajKwotyDoNadrzednego, NadrzednyBrak);
    EXPECT_EQ(kw(f.KwotaDoNadrzednego), "1.00");
    // Without a parent the saved kind is -1, a value distinct from the kinds a position can have.
    EXPECT_EQ(RodzajKwotyDoNadrzednegoDoZapisu(f), -1);
}

TEST_F(RegisterEntryPositions, TheParentFixesTheDocumentOnTheForm)
{
    auto& f = nowy(rejestr(2));
    // Starts as false so that the true seen below can only come from setting the parent.
    f.NieRozliczaj = false;
    const TDaneNadrzednego d{31, QStringLiteral("FV/7/2013")};
    // The call changes the form's own state directly, but hands the counterparty and document
    // number back as optionals for the caller to apply.
    const TPoUstawieniuNadrzednego w = UstawDokumentNadrzedny(f, 501, d, QString());
    EXPECT_TRUE(w.Zmieniono);
    EXPECT_EQ(w.IdKontrahenta.value_or(0), 31);
    EXPECT_EQ(w.NrDokumentu.value_or(QString()), QStringLiteral("FV/7/2013"));
    EXPECT_EQ(f.IdDokumentuNadrzednego, 501);
    EXPECT_TRUE(f.PozycjaVAT());
    EXPECT_TRUE(f.NieRozliczaj);
    EXPECT_FALSE(f.ZakladkaPlatnosciWidoczna);
    EXPECT_FALSE(f.KontrahentDostepny);
    EXPECT_FALSE(f.DaneNadrzednegoDostepne);
    // A settlement default later leaves the box as the parent set it.
    f.UstawDomyslneRozliczanie(NadawcaWybierzKontrahenta);
    EXPECT_TRUE(f.NieRozliczaj);

    // The same parent again changes nothing.
    f.KontrahentDostepny = true;
    EXPECT_FALSE(UstawDokumentNadrzedny(f, 501, d, QString()).Zmieniono);
    EXPECT_TRUE(f.KontrahentDostepny);

    // A number already typed stays; no counterparty from the book, none shown.
    auto& g = nowy(rejestr(2));
    // Both optionals stay empty, for separate reasons: counterparty id 0 means there is none to
    // take over, and the number A/1 already on the form wins over FV/8.
    const TPoUstawieniuNadrzednego v = UstawDokumentNadrzedny(g, 502, {0, QStringLiteral("FV/8")}, QStringLiteral("A/1"));
    EXPECT_FALSE(v.IdKontrahenta.has_value());
    EXPECT_FALSE(v.NrDokumentu.has_value());
    // No parent: the entry stands alone, the form untouched.
    auto& h = nowy(rejestr(2));
    EXPECT_FALSE(UstawDokumentNadrzedny(h, 0, d, QString()).Zmieniono);
    EXPECT_TRUE(h.ZakladkaPlatnosciWidoczna);
    EXPECT_TRUE(h.KontrahentDostepny);
}

// The variant follows from the type and the kind together: a fixed asset moves a domestic purchase
// from 2 to 3 and an intra-Community one to 4, while a sale stays 1 and an import 5 whatever the
// kind.
TEST_F(RegisterEntryPositions, TheVariantAPositionsRegisterIsLookedUpBy)
{
    struct {
        const char* opis;
        int wariant, typ, rodzaj;
        const char* wynik;
    } przypadki[] = {
        {"a sale", 1, TypSprzedazKrajowa, NadrzednyNetto, "1"},
        {"a sale of a fixed asset is a sale", 1, TypSprzedazKrajowa, NadrzednyNabycieST, "1"},
        {"domestic purchase", 2, TypZakupKrajowy, NadrzednyBrutto, "2"},
        {"domestic fixed asset", 2, TypZakupKrajowy, NadrzednyNabycieST, "3"},
        {"intra-Community fixed asset", 2, TypZakupWNT, NadrzednyNabycieST, "4"},
        {"import of services", 2, TypImportUslug, NadrzednyInna, "5"},
        {"imported goods", 2, TypImportTowarow, NadrzednyNetto, "5"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = pozycja(p.wariant, p.typ);
        // Checks that the form accepted the type; otherwise the variant would be worked out from
        // another one and the failure would mislead.
        ASSERT_EQ(f.KodTypuVAT(), p.typ);
        // The field is set directly because a sale does not offer the fixed-asset kind, so
        // choosing it through the form would leave none and the second case could not be tested.
        f.RodzajKwotyDoNadrzednego = p.rodzaj;
        EXPECT_EQ(WariantVAT7Pozycji(f), QString::fromLatin1(p.wynik));
        f.Zamknij();
    }
    auto& f = pozycja(2, TypZakupKrajowy);
    f.IndeksTypu = -1;   // no type: "Brak"
    EXPECT_EQ(WariantVAT7Pozycji(f), QStringLiteral("0"));
}

TEST_F(RegisterEntryPositions, APositionFromTheBookTakesItsDirectionAndNoRegister)
{
    // The direction outlives the test, so the value found is kept here and put back at the end.
    const int byl = KierunekPozycjiVAT();
    for (const int kierunek : {1, 2}) {
        SCOPED_TRACE(kierunek);
        UstawKierunekPozycjiVAT(kierunek);
        // The argument comes back as the margin flag, while the direction reaches the register
        // through its VAT-7 variant. KierunekRejestru must lead from that variant back to the same
        // direction.
        const TRejestrBiezacy r = RejestrPozycjiZKsiegi(kierunek == 1);
        EXPECT_EQ(r.Id, 0);
        EXPECT_EQ(r.TrybOdliczenia, 0);
        EXPECT_EQ(r.RodzajDokumentu, 3);
        EXPECT_EQ(r.Marza, kierunek == 1);
        EXPECT_EQ(KierunekRejestru(r.WariantVat7), kierunek);
        auto& f = nowy(r);
        EXPECT_EQ(f.Kierunek, kierunek);
        // A position from the book has no register yet; 0 stands until one is looked up by
        // variant.
        EXPECT_EQ(f.IdRejestruDoZapisu(), 0);
        f.Zamknij();
    }
    // Anything but a sale is a purchase.
    UstawKierunekPozycjiVAT(7);
    EXPECT_EQ(KierunekPozycjiVAT(), 2);
    UstawKierunekPozycjiVAT(byl);
}

// The percent is the share of the second part: 0 leaves all in the first, 100 moves all to the
// second. An exact half grosz favours the first part by value, so 100.01 gives 50.01 and 50.00,
// and -100.01 gives -50.00 and -50.01.
TEST_F(RegisterEntryPositions, TheSplitOfAnAmountByAPercentIsExact)
{
    struct {
        const char *kwota, *procent, *pierwsza, *druga;
    } przypadki[] = {
        {"100.01", "50", "50.01", "50.00"},
        {"23.00", "50", "11.50", "11.50"},
        {"0.01", "50", "0.01", "0.00"},
        {"-100.01", "50", "-50.00", "-50.01"},   // a negative odd grosz to the second
        {"100.00", "0", "100.00", "0.00"},
        {"100.00", "100", "0.00", "100.00"},
        {"333.33", "33.33", "222.23", "111.10"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota + std::string(" at ") + p.procent);
        Currency n1, v1, n2, v2;
        // The same amount is passed as net and as VAT, so the checks below also prove that both
        // are divided by the same rule.
        PodzielKwotyProcentowo(n1, &v1, n2, zl(p.kwota), zl(p.kwota), zl(p.procent), &v2);
        EXPECT_EQ(kw(n1), p.pierwsza);
        EXPECT_EQ(kw(n2), p.druga);
        // The two parts must add up to the whole. At 33.33 percent, 333.33 gives 111.0989, taken
        // as 111.10, and the other part is 222.23; no grosz is lost or made.
        EXPECT_EQ(n1 + n2, zl(p.kwota));
        EXPECT_EQ(v1, n1);
        EXPECT_EQ(v2, n2);
    }
}

TEST_F(RegisterEntryPositions, TheCarPurchaseSplitKeepsEveryGrosz)
{
    auto& f = nowy(rejestr(2), QDate(2013, 3, 5));
    f.UstawTypVAT(TypZakupKrajowy);
    f.CTypVATChange();
    f.ZakladkaPodstawowa = false;
    f.DataOtrzymania = QDate(2013, 3, 7);
    f.DataZapisu = QDate(2013, 3, 6);
    f.FakturaMP = true;
    f.Trojstronna = true;
    // Recalculation is switched off for this line, so net and VAT stand as typed. The 8 % line is
    // left alone and gets its VAT of 0.80 from the net of 10.00.
    f.Linia(2)->Przeliczaj = false;
    f.WpiszNettoStawki(2, zl("100.01"));
    f.WpiszVatStawki(2, zl("23.00"));
    f.WpiszNettoStawki(5, zl("10.00"));    // 8 %
    f.WpiszKwoteStawki(10, zl("0.03"));    // 0 %
    f.WpiszKwoteStawki(12, zl("7.01"));    // ZW
    f.WpiszKwoteStawki(13, zl("2.00"));    // NP
    // The gross is kept before the split changes the form: 100.01 + 23.00 + 10.00 + 0.80 + 0.03 +
    // 7.01 + 2.00 = 142.85.
    const Currency bruttoPrzed = f.BruttoRazem;
    ASSERT_EQ(kw(bruttoPrzed), "142.85");
    // Set to true so that the false checked at the end shows the split itself closing the
    // function.
    f.ZaawansowaneDostepne = true;

    TDokumentZaawansowanych d;
    d.IdFirmy = 1;
    d.IdKontrahenta = 44;
    d.KontrahentNip = QStringLiteral("5260250274");
    d.KontrahentNazwa = QStringLiteral("Auto-Serwis");
    d.KontrahentAdres = QStringLiteral("Warszawa");
    d.NrDokumentu = QStringLiteral("FV/9/2013");
    d.MiesiacOdliczenia = QDate(2013, 3, 1);
    // The split both returns the new position and changes the form: what goes to the position is
    // taken off the lines.
    const TStrukturaZapisuVAT s = RozdzielZakupSamochodu(f, d, {12, zl("50")});

    // The position takes the first part, the line keeps the second.
    const std::map<QString, std::pair<const char*, const char*>> czesci = {
        {QStringLiteral("23"), {"50.01", "11.50"}},
        {QStringLiteral("8"), {"5.00", "0.40"}},
    };
    for (const auto& [stawka, c] : czesci) {
        SCOPED_TRACE(stawka.toStdString());
        EXPECT_EQ(kw(s.Kwoty.value(u'N' + stawka)), c.first);
        EXPECT_EQ(kw(s.Kwoty.value(u'V' + stawka)), c.second);
    }
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "50.00");
    EXPECT_EQ(kw(f.Linia(2)->Vat()), "11.50");
    EXPECT_EQ(s.Kwoty.value(QStringLiteral("N23")) + f.Linia(2)->Netto(), zl("100.01"));
    EXPECT_EQ(s.Kwoty.value(QStringLiteral("V23")) + f.Linia(2)->Vat(), zl("23.00"));
    // Odd amounts give their extra grosz to the position: 0.03 becomes 0.02 and 0.01, and 7.01
    // becomes 3.51 and 3.50.
    EXPECT_EQ(kw(s.Kwoty.value(QStringLiteral("N0"))), "0.02");
    EXPECT_EQ(kw(f.Pole(10)->Wartosc), "0.01");
    EXPECT_EQ(kw(s.Kwoty.value(QStringLiteral("NZW"))), "3.51");
    EXPECT_EQ(kw(f.Pole(12)->Wartosc), "3.50");
    EXPECT_EQ(kw(s.Kwoty.value(QStringLiteral("NNP"))), "1.00");
    EXPECT_EQ(kw(f.Pole(13)->Wartosc), "1.00");
    // Net is 50.01 + 5.00 + 0.02 + 3.51 + 1.00 = 59.54, and VAT 11.50 + 0.40 = 11.90. The totals
    // add the parts already rounded, so they agree with the amounts written per rate.
    EXPECT_EQ(kw(s.Netto), "59.54");
    EXPECT_EQ(kw(s.Vat), "11.90");
    // The form's totals follow the lines it kept.
    EXPECT_EQ(f.NettoRazem + s.Netto, zl("119.05"));
    // What the form kept and what the position took must give back the gross from before the
    // split, 142.85.
    EXPECT_EQ(f.BruttoRazem + s.Netto + s.Vat, bruttoPrzed);

    EXPECT_EQ(s.IdFirmy, 1);
    EXPECT_EQ(s.IdRejestru, 7);
    EXPECT_EQ(s.IdSamochodu, 12);
    EXPECT_EQ(s.IdKontrahenta, 44);
    EXPECT_EQ(s.TypKontrahenta, QStringLiteral("K"));
    EXPECT_EQ(s.KontrahentNazwa, QStringLiteral("Auto-Serwis"));
    EXPECT_EQ(s.NrDokumentu, QStringLiteral("FV/9/2013"));
    EXPECT_EQ(s.DataWystawienia, QDate(2013, 3, 5));
    // The document passed in carries no dates of issue or payment, so the position takes them from
    // the form, where both are 5 March.
    EXPECT_EQ(s.DataPlatnosci, QDate(2013, 3, 5));
    EXPECT_EQ(s.DataOtrzymania, QDate(2013, 3, 7));
    EXPECT_EQ(s.DataZapisu, QDate(2013, 3, 6));
    EXPECT_EQ(s.MiesiacOdliczenia, QDate(2013, 3, 1));
    EXPECT_EQ(s.Kierunek, 2);
    EXPECT_TRUE(s.MP);
    EXPECT_EQ(s.OdliczenieVAT, 4);
    EXPECT_EQ(s.BezOdliczeniaTyp, 2);
    EXPECT_TRUE(s.Trojstronna);
    EXPECT_EQ(s.TypVAT, TypZakupKrajowy);
    EXPECT_EQ(s.Wartosc, Currency());
    EXPECT_TRUE(s.NieRozliczaj);
    EXPECT_EQ(s.RodzajKwotyRozrach, 2);
    EXPECT_EQ(s.NrRejestru, 0);   // the save numbers it

    // The entry settles the whole document; its car, the split done once.
    EXPECT_EQ(f.IdSamochodu, 12);
    EXPECT_FALSE(f.ZaawansowaneDostepne);
    EXPECT_EQ(f.RodzajKwotyRozrach, KwotaInna);
    EXPECT_TRUE(f.KwotaRozrachunkuDostepna);
    // The settlement kind becomes the hand-typed one, because the amount now exceeds the entry's
    // own gross: it also includes the position, which is itself marked as not settled.
    EXPECT_EQ(f.KwotaRozrachunku, f.Glowna.Brutto() + s.Netto + s.Vat);
    EXPECT_TRUE(f.PozycjeZapisane);
    // Asserted before front() is used, which is undefined on an empty vector.
    ASSERT_EQ(f.PozycjeZaawansowane.size(), 1u);
    EXPECT_EQ(f.PozycjeZaawansowane.front().Netto, s.Netto);
}

TEST_F(RegisterEntryPositions, TheSplitOfASingleRateMovesTheMainLine)
{
    auto& f = nowy(rejestr(2));
    f.UstawTypVAT(TypZakupKrajowy);
    f.CTypVATChange();
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("1000.00"));
    f.PoPrzygotowaniu = true;
    // At 60 percent the entry keeps 600.00 and the position takes 400.00, so here, unlike at 50, a
    // mix-up of the two parts would show. The VAT of 230.00 divides into 138.00 and 92.00.
    const TStrukturaZapisuVAT s = RozdzielZakupSamochodu(f, {}, {3, zl("60")});
    EXPECT_EQ(kw(s.Netto), "400.00");
    EXPECT_EQ(kw(s.Vat), "92.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "600.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "138.00");
    // The amount to settle stays that of the whole invoice, 738.00 kept plus 492.00 moved.
    EXPECT_EQ(kw(f.KwotaRozrachunku), "1230.00");
    EXPECT_FALSE(s.MiesiacOdliczenia.isValid());   // undetermined: written NULL
}

} // namespace positions_test
} // namespace qx::vat
