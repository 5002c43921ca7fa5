// SPDX-License-Identifier: GPL-3.0-or-later
// The register entry's VAT type and deduction without a screen: the types
// offered by register and position, the export amount moving out and back,
// "Tax free", the art. 100 box by the tax-point date, the date and
// deduction fields by type and the cash method, the deduction codes, the
// "+ 90 dni" switch at 2013, and the dates that follow the issue date.
#include "model_fixture.h"

namespace qx::vat {
namespace model_types_test {

using model_fixture::kw;
using model_fixture::rejestr;
using model_fixture::zl;

// Follows the chosen VAT type through the form: it decides which amounts, dates, boxes and
// deduction fields are in use. The rules are checked twice, first as free functions that turn
// codes and dates into a set of visible fields, then through the form that applies them after a
// type, date or click. Form tests begin with nowy(), which runs one type change before the form
// counts as ready. Many cases sit on a year boundary, because several rules switch on 1 January.
class RegisterEntryTypes : public model_fixture::RegisterEntryModel {};

TEST(RegisterEntryTypeLists, TheTypesOfferedByRegisterAndPosition)
{
    // For a position the direction alone picks the list in these cases: direction 2 gives the five
    // purchase types even in variant 1. Order matters in the comparison, and a position's list is
    // ordered differently from the register's.
    struct {
        bool pozycja;
        int kierunek;
        int wariant;
        QStringList typy;
        bool koniec;
    } przypadki[] = {
        {false, 1, 1, {"Sprzedaż krajowa", "Sprzedaż WDT", "Eksport poza UE", "Sprzedaż Poza Terytorium Kraju"}, false},
        {false, 2, 2, {"Zakup krajowy"}, true},
        {false, 2, 3, {"Zakup krajowy"}, true},
        {false, 2, 4, {"Zakup WNT", "Dostawa towarów (C2.12)"}, true},
        {false, 2, 5, {"Zakup WNT", "Import Usług", "Dostawa towarów (C2.12)", "Import towarów (art.33a)"}, false},
        {false, 2, 0, {"Zakup WNT", "Import Usług", "Dostawa towarów (C2.12)", "Import towarów (art.33a)"}, false},
        {true, 2, 1,
         {"Zakup krajowy", "Dostawa towarów (C2.12)", "Zakup WNT", "Import Usług", "Import towarów (art.33a)"}, false},
        {true, 1, 2, {"Sprzedaż krajowa", "Sprzedaż WDT", "Eksport poza UE", "Sprzedaż Poza Terytorium Kraju"}, false},
    };
    for (const auto& p : przypadki) {
        const TypyVATRejestru t = TypyVATDoWyboru(p.pozycja, p.kierunek, p.wariant);
        EXPECT_EQ(t.Pozycje, p.typy) << p.pozycja << " " << p.wariant;
        EXPECT_EQ(t.Koniec, p.koniec) << p.pozycja << " " << p.wariant;
    }
    // The codes: 10 is known though never offered, an unknown text is 0.
    EXPECT_EQ(KodTypuVAT(QStringLiteral("Wiele pozycji VAT")), 10);
    // The match is exact: with a plain "z" for the Polish letter the text is unknown and gives 0.
    EXPECT_EQ(KodTypuVAT(QStringLiteral("Sprzedaz krajowa")), 0);
    EXPECT_EQ(KodTypuVAT(QString()), 0);
}

TEST_F(RegisterEntryTypes, ThePurchaseRegisterSelectsItsOnlyType)
{
    auto& f = nowy(rejestr(2));
    EXPECT_EQ(f.TypyVAT, QStringList{QStringLiteral("Zakup krajowy")});
    EXPECT_EQ(f.KodTypuVAT(), int(TypZakupKrajowy));
    EXPECT_EQ(f.Kierunek, 2);
    // This replaces the purchase form, so f must not be used below.
    auto& s = nowy(rejestr(1));
    EXPECT_EQ(s.KodTypuVAT(), int(TypSprzedazKrajowa));
    EXPECT_TRUE(s.TypVATDostepny);
    EXPECT_EQ(s.Kierunek, 1);
}

// The net of 1000.00 moves to field 11 and the 230.00 of VAT disappears, so net and gross totals
// are both 1000.00. The form remembers the rate, and going back to a domestic sale restores 23 %
// and computes the VAT again.
TEST_F(RegisterEntryTypes, ExportMovesTheAmountOutAndBack)
{
    auto& f = nowy(rejestr(1));
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("1000.00"));
    // Stops the test here if the starting amounts are wrong, as the checks after the move would
    // then mean nothing.
    ASSERT_EQ(kw(f.Linia(2)->Vat()), "230.00");

    f.WybierzTypVAT(QStringLiteral("Eksport poza UE"));
    EXPECT_EQ(kw(f.Pole(11)->Wartosc), "1000.00");
    EXPECT_FALSE(f.Linia(2)->CzyNiezerowa());
    EXPECT_EQ(kw(f.Glowna.Netto()), "0.00");
    // No rate is selected while the amount stands as an export.
    EXPECT_EQ(f.IndeksStawki, -1);
    EXPECT_FALSE(f.GrupaStawkiWidoczna);
    EXPECT_TRUE(f.PanelEksportuWidoczny);
    EXPECT_FALSE(f.ZakladkaVATWidoczna);
    EXPECT_EQ(f.EtykietaEksportu, QStringLiteral("0% Exp"));
    EXPECT_TRUE(f.TaxFreeDostepny);
    EXPECT_EQ(f.KodStawki(), QStringLiteral("0E"));
    EXPECT_EQ(kw(f.NettoRazem), "1000.00");
    EXPECT_EQ(kw(f.BruttoRazem), "1000.00");

    f.WybierzTypVAT(QStringLiteral("Sprzedaż krajowa"));
    EXPECT_EQ(kw(f.Pole(11)->Wartosc), "0.00");
    EXPECT_EQ(f.TekstStawki(), QStringLiteral("23 %"));
    EXPECT_TRUE(f.Glowna.Przeliczaj);
    EXPECT_EQ(kw(f.Glowna.Netto()), "1000.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "230.00");
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "1000.00");
    EXPECT_EQ(kw(f.Linia(2)->Brutto()), "1230.00");
    EXPECT_TRUE(f.GrupaStawkiWidoczna);
    EXPECT_FALSE(f.PanelEksportuWidoczny);
    EXPECT_FALSE(f.TaxFreeDostepny);
    EXPECT_EQ(f.KodStawki(), QStringLiteral("23"));
}

TEST_F(RegisterEntryTypes, TaxFreeOnlyForAnExportWithAnAmount)
{
    struct {
        const char* typ;
        const char* kwota;
        const char* etykieta;
        bool taxFree;
    } przypadki[] = {
        {"Eksport poza UE", "10.00", "0% Exp", true},
        {"Eksport poza UE", "0.00", "0% Exp", false},
        {"Sprzedaż WDT", "10.00", "0% WDT", false},
        {"Sprzedaż Poza Terytorium Kraju", "10.00", "0% Poza", false},
    };
    for (const auto& p : przypadki) {
        auto& f = nowy(rejestr(1));
        f.WybierzTypVAT(QString::fromUtf8(p.typ));
        // The amount is typed after the type, so the box has to be judged again on the amount and
        // not only when the type changes.
        f.WpiszEksport(zl(p.kwota));
        EXPECT_EQ(f.TaxFreeDostepny, p.taxFree) << p.typ << " " << p.kwota;
        EXPECT_EQ(f.EtykietaEksportu, QString::fromUtf8(p.etykieta)) << p.typ;
        f.Zamknij();
    }
}

TEST_F(RegisterEntryTypes, Art100BoxFromTheTaxPointOf2010)
{
    struct {
        const char* typ;
        QDate naliczenia;
        bool widoczny;
        const char* podpis;
        bool uslugi;
        bool trojstronna;
    } przypadki[] = {
        {"Sprzedaż Poza Terytorium Kraju", QDate(2009, 12, 31), false, "", false, true},
        {"Sprzedaż Poza Terytorium Kraju", QDate(2010, 1, 1), true, " Art. 100 ust.1 pkt 4", true, true},
        {"Sprzedaż WDT", QDate(2010, 1, 1), false, "", false, true},
        {"Sprzedaż krajowa", QDate(2010, 1, 1), false, "", false, false},
    };
    for (const auto& p : przypadki) {
        auto& f = nowy(rejestr(1), p.naliczenia);
        // Ticked before the type is chosen: the domestic sale has to clear it as well as close it,
        // while the other types keep it.
        f.Trojstronna = true;
        f.WybierzTypVAT(QString::fromUtf8(p.typ));
        EXPECT_EQ(f.Art28Art100Widoczny, p.widoczny) << p.typ << " " << p.naliczenia.toString().toStdString();
        EXPECT_EQ(f.PodpisArt28, QString::fromUtf8(p.podpis)) << p.typ;
        EXPECT_EQ(f.UslugiWidoczne, p.uslugi) << p.typ;
        EXPECT_EQ(f.TrojstronnaDostepna, p.trojstronna) << p.typ;
        EXPECT_EQ(f.Trojstronna, p.trojstronna) << p.typ;
        // The description appears only if the services box is itself visible, so the same click
        // has no such effect on the other types.
        f.KliknijUslugi(true);
        EXPECT_EQ(f.OpisUslugiWidoczny, p.uslugi) << p.typ;
        f.Zamknij();
    }
    // Import of services has a caption of its own, which starts on the same day.
    EXPECT_EQ(PodpisArt28Art100(TypImportUslug, QDate(2010, 1, 1)), QStringLiteral(" Art. 28b ustawy"));
    EXPECT_EQ(PodpisArt28Art100(TypImportUslug, QDate(2009, 12, 31)), QString());
}

// Codes 4, 5 and 9 show the receipt and sale dates and leave "Faktura MP" alone. The other codes
// hide both dates and force the box to the firm's status, so the last case clears a box that was
// ticked. The tax-point tick box shows from 2014 on when the date itself shows; for earlier issue
// dates it is hidden and ticked.
TEST(RegisterEntryTypeLists, DateFieldsByTypeAndCashMethod)
{
    struct {
        int kod;
        bool mp;            // small taxpayer
        bool fakturaMP;
        QDate wystawienia;
        bool otrzymania, otrzymaniaDostepna, sprzedazy, naliczenia, b90, mpDostepna;
        int mpUstaw;        // -1 left alone, else the value set
        bool powstania, check, checkZaznacz;
    } przypadki[] = {
        {4, false, false, QDate(2013, 5, 1), true, true, true, false, true, true, -1, false, false, true},
        {5, false, true, QDate(2014, 1, 1), true, true, true, true, false, true, -1, true, true, false},
        {9, false, false, QDate(2013, 12, 31), true, true, true, true, false, true, -1, true, false, true},
        {1, false, false, QDate(2014, 1, 1), false, true, false, true, false, false, 0, true, true, false},
        {1, true, false, QDate(2014, 1, 1), false, true, false, false, false, false, 1, true, false, false},
        {10, true, false, QDate(2014, 1, 1), false, true, false, false, false, false, 1, true, false, false},
        {3, true, false, QDate(2014, 1, 1), false, true, false, true, false, false, 1, true, true, false},
        {2, false, true, QDate(2015, 1, 1), false, true, false, true, false, false, 0, true, true, false},
    };
    for (const auto& p : przypadki) {
        const auto r = UstawPolaDat(p.kod, p.mp, p.fakturaMP, p.wystawienia);
        // Stops before the result is dereferenced if the code gives no layout.
        ASSERT_TRUE(r.has_value()) << p.kod;
        const std::string k = std::to_string(p.kod) + (p.mp ? " mp" : "");
        EXPECT_EQ(r->DataOtrzymaniaWidoczna, p.otrzymania) << k;
        EXPECT_EQ(r->DataOtrzymaniaDostepna, p.otrzymaniaDostepna) << k;
        EXPECT_EQ(r->DataSprzedazyWidoczna, p.sprzedazy) << k;
        EXPECT_EQ(r->DataNaliczeniaWidoczna, p.naliczenia) << k;
        EXPECT_EQ(r->B90Widoczny, p.b90) << k;
        EXPECT_EQ(r->FakturaMPDostepna, p.mpDostepna) << k;
        // Folds the optional into one number, so that "left alone" (-1) cannot be confused with
        // "set to false" (0).
        EXPECT_EQ(r->FakturaMP.has_value() ? int(*r->FakturaMP) : -1, p.mpUstaw) << k;
        EXPECT_EQ(r->LDataPowstaniaWidoczna, p.powstania) << k;
        EXPECT_EQ(r->CheckNaliczeniaWidoczny, p.check) << k;
        EXPECT_EQ(r->CheckNaliczeniaZaznacz, p.checkZaznacz) << k;
    }
    // Code 0, an unknown type, gives no layout, which lets the caller tell it from one with every
    // field hidden.
    EXPECT_FALSE(UstawPolaDat(0, false, false, QDate(2014, 1, 1)).has_value());
}

// For code 4 the note takes the month's place when the firm or the invoice uses the cash method;
// code 5 keeps the month even then. From index 2 on nothing is deducted, so neither field shows.
// Codes 1 and 3 have no deduction combo.
TEST(RegisterEntryTypeLists, DeductionFieldsAndCodes)
{
    struct {
        int kod;
        bool mp;
        bool fakturaMP;
        int indeks;
        bool combo, miesiac, nota;
    } przypadki[] = {
        {4, false, false, 0, true, true, false},  {4, false, false, 1, true, true, false},
        {4, false, false, 2, true, false, false}, {4, true, false, 0, true, false, true},
        {4, false, true, 1, true, false, true},   {4, false, true, 3, true, false, false},
        {5, true, true, 0, true, true, false},    {7, false, false, 4, true, false, false},
        {1, false, false, 0, false, false, false}, {3, false, false, 0, false, false, false},
    };
    for (const auto& p : przypadki) {
        const auto r = UstawPolaOdliczenia(p.kod, p.mp, p.fakturaMP, p.indeks);
        EXPECT_EQ(r.OdliczenieWidoczne, p.combo) << p.kod << " " << p.indeks;
        EXPECT_EQ(r.MiesiacWidoczny, p.miesiac) << p.kod << " " << p.indeks;
        EXPECT_EQ(r.NotaWidoczna, p.nota) << p.kod << " " << p.indeks;
    }
    // The stored sum is the deduction code plus the type of non-deduction. "Bez odliczenia -
    // paliwo" is 4 + 1 = 5, and 5 must lead back to index 3.
    struct {
        const char* pozycja;
        int odliczenie, bez, suma;
    } kody[] = {
        {"Całkowite", 1, 0, 1},
        {"Proporcjonalne", 2, 0, 2},
        {"Bez odliczenia", 4, 0, 4},
        {"Bez odliczenia - paliwo", 4, 1, 5},
        {"Bez odliczenia - pojazdy", 4, 2, 6},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(PozycjeOdliczeniaRejestru[std::size_t(i)], kody[i].pozycja);
        EXPECT_EQ(KodOdliczeniaVAT(2, i), kody[i].odliczenie) << kody[i].pozycja;
        EXPECT_EQ(BezOdliczeniaTyp(i), kody[i].bez) << kody[i].pozycja;
        // For direction 1, a sale, the code is 0 whatever the combo index.
        EXPECT_EQ(KodOdliczeniaVAT(1, i), 0) << kody[i].pozycja;
        EXPECT_EQ(UstawOdliczenieVAT(kody[i].suma, false), i) << kody[i].pozycja;
    }
    // Sums that belong to no position, such as 3 and 0, fall back to the first one.
    EXPECT_EQ(UstawOdliczenieVAT(3, false), 0);
    EXPECT_EQ(UstawOdliczenieVAT(0, false), 0);
}

TEST_F(RegisterEntryTypes, ASmallTaxpayersDomesticSale)
{
    auto& f = nowy(rejestr(1), QDate(2014, 3, 1), QDate(2014, 1, 1));
    // Cleared by hand, so that the check below shows the type change ticking the box itself.
    f.FakturaMP = false;
    f.WybierzTypVAT(QStringLiteral("Sprzedaż krajowa"));
    EXPECT_FALSE(f.PolaDat.DataNaliczeniaWidoczna);
    EXPECT_TRUE(f.FakturaMP);
    EXPECT_FALSE(f.FakturaMPDostepna);
    // The same sale a year before the cash method shows the tax point.
    f.WpiszDateWystawienia(QDate(2013, 3, 1));
    // The date change asks StatusNaDzien again. 2013-03-01 is before the start of the method, so
    // the forced tick goes away and the tax point returns.
    EXPECT_FALSE(f.MalyPodatnik);
    EXPECT_TRUE(f.PolaDat.DataNaliczeniaWidoczna);
    EXPECT_FALSE(f.FakturaMP);
}

// The number of days depends on the starting date: 2012-12-31 + 90 is 2013-03-31, while one day
// later 2013-01-01 + 180 is 2013-06-30. The second case crosses 29 February 2012 and so shows that
// real days are counted, not three months.
TEST(RegisterEntryTypeLists, PlusNinetyOrOneHundredEightyDays)
{
    struct {
        QDate sprzedazy;
        QDate otrzymania;
        const char* podpis;
    } przypadki[] = {
        {QDate(2012, 12, 31), QDate(2013, 3, 31), "+ 90 dni"},
        {QDate(2012, 1, 1), QDate(2012, 3, 31), "+ 90 dni"},
        {QDate(2013, 1, 1), QDate(2013, 6, 30), "+ 180 dni"},
        {QDate(2013, 1, 10), QDate(2013, 7, 9), "+ 180 dni"},
    };
    for (const auto& p : przypadki) {
        FormularzZapisuRejestru f;
        f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
        // The form is not prepared here, so the purchase direction is set by hand.
        f.Kierunek = 2;
        // The count starts from the booking date, which takes the table's first column.
        f.DataZapisu = p.sprzedazy;
        f.B90Click();
        EXPECT_EQ(f.DataOtrzymania, p.otrzymania) << p.sprzedazy.toString().toStdString();
        EXPECT_EQ(f.MiesiacOdniesienia, p.otrzymania);
        EXPECT_EQ(OpisB90(p.sprzedazy), QString::fromUtf8(p.podpis));
        f.Zamknij();
    }
}

// A tax point typed by the user survives a new issue date in 2014 but not in 2013, where 3
// February gives way to 5 February. The booking date follows only while its field is open; in the
// last case it stays on 1 February.
TEST_F(RegisterEntryTypes, TheDatesFollowingTheIssueDate)
{
    struct {
        QDate przed;       // issue date at the start
        bool reczna;       // tax-point date typed by the user
        QDate wystawienia; // new issue date
        bool zapisDostepny;
        QDate naliczenia;  // the tax-point date afterwards
        QDate zapisu;      // the booking date afterwards
    } przypadki[] = {
        {QDate(2014, 2, 1), false, QDate(2014, 2, 5), true, QDate(2014, 2, 5), QDate(2014, 2, 5)},
        {QDate(2014, 2, 1), true, QDate(2014, 2, 5), true, QDate(2014, 2, 3), QDate(2014, 2, 5)},
        {QDate(2013, 2, 1), true, QDate(2013, 2, 5), true, QDate(2013, 2, 5), QDate(2013, 2, 5)},
        {QDate(2014, 2, 1), false, QDate(2014, 2, 5), false, QDate(2014, 2, 5), QDate(2014, 2, 1)},
    };
    for (const auto& p : przypadki) {
        auto& f = nowy(rejestr(1), p.przed);
        f.DataZapisuDostepna = p.zapisDostepny;
        if (p.reczna)
            f.WpiszDateNaliczenia(QDate(p.wystawienia.year(), 2, 3));
        // The term is set before the date moves, so the payment date has to be counted again from
        // the new issue date.
        f.WpiszTermin(14);
        f.WpiszDateWystawienia(p.wystawienia);
        EXPECT_EQ(f.DataNaliczenia, p.naliczenia) << p.wystawienia.toString().toStdString() << p.reczna;
        EXPECT_EQ(f.DataZapisu, p.zapisu);
        EXPECT_EQ(f.DataWystawienia2, p.wystawienia);
        EXPECT_EQ(f.DataPlatnosci, p.wystawienia.addDays(14));
        f.Zamknij();
    }
}

TEST_F(RegisterEntryTypes, TheTaxPointBoxUndetermined)
{
    auto& f = nowy(rejestr(1), QDate(2014, 3, 1));
    f.KliknijNaliczenieOkreslone(false);
    EXPECT_EQ(f.FormatNaliczenia, QStringLiteral("nie określono"));
    // A date that differs from the issue date, so that ticking the box must visibly bring back
    // 2014-03-01.
    f.DataNaliczenia = QDate(2014, 1, 1);
    f.KliknijNaliczenieOkreslone(true);
    EXPECT_EQ(f.FormatNaliczenia, QString());
    EXPECT_EQ(f.DataNaliczenia, QDate(2014, 3, 1));
}

// One form runs through the deduction positions in turn, so each choice must also undo the fields
// set by the one before. Only full deduction passes the net to the parent document; the others
// pass the gross.
TEST_F(RegisterEntryTypes, DeductionCorrectionAndFocusAfterTheCounterparty)
{
    auto& f = nowy(rejestr(5));
    f.WybierzTypVAT(QStringLiteral("Import Usług"));
    struct {
        int indeks;
        int doNadrzednego;
        bool miesiac;
        int odliczenie, bez;
    } przypadki[] = {
        {0, KwotaNetto, true, 1, 0}, {1, KwotaBrutto, true, 2, 0}, {2, KwotaBrutto, false, 4, 0},
        {3, KwotaBrutto, false, 4, 1}, {4, KwotaBrutto, false, 4, 2},
    };
    for (const auto& p : przypadki) {
        f.WybierzOdliczenie(p.indeks);
        EXPECT_EQ(f.RodzajKwotyDoNadrzednego, p.doNadrzednego) << p.indeks;
        EXPECT_EQ(f.PolaOdliczenia.MiesiacWidoczny, p.miesiac) << p.indeks;
        EXPECT_EQ(f.TrybOdliczeniaRejestru(), p.odliczenie) << p.indeks;
        EXPECT_EQ(f.BezOdliczeniaTypZapisu(), p.bez) << p.indeks;
    }
    // The way back from a stored sum: 5 is 4 + 1, the fuel position at index 3.
    f.UstawOdliczenieVATZSumy(5);
    EXPECT_EQ(f.IndeksOdliczenia, 3);

    // The number of the original invoice can be typed only while the correction box is ticked.
    f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::Korekta, true);
    EXPECT_TRUE(f.NumerPierwotnegoDostepny);
    f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::Korekta, false);
    EXPECT_FALSE(f.NumerPierwotnegoDostepny);

    using Cel = FormularzZapisuRejestru::CelFokusu;
    // The last use of f, because the nowy() calls below replace the form it refers to.
    EXPECT_EQ(f.FokusPoWyborzeKontrahenta(), Cel::TypVAT);
    // A register of one type leaves the combo as it was: enabled.
    EXPECT_TRUE(nowy(rejestr(2)).TypVATDostepny);
    auto& z = nowy(rejestr(1, 3, true));   // margin: the type is fixed
    EXPECT_FALSE(z.TypVATDostepny);
    // With the type fixed, focus passes over its combo to the next field that can be used, the
    // rate.
    EXPECT_EQ(z.FokusPoWyborzeKontrahenta(), Cel::Stawka);
    z.ZakladkaPodstawowa = false;
    // Two rates with amounts hide the rate combo, so focus has to go to the VAT tab instead.
    z.WpiszNettoStawki(2, zl("1.00"));
    z.WpiszNettoStawki(5, zl("1.00"));
    EXPECT_EQ(z.FokusPoWyborzeKontrahenta(), Cel::ZakladkaVAT);
    // A hidden rate group comes before the number of rates: both lines still hold 1.00, yet focus
    // goes to the export amount.
    z.GrupaStawkiWidoczna = false;
    EXPECT_EQ(z.FokusPoWyborzeKontrahenta(), Cel::Eksport);
}

} // namespace model_types_test
} // namespace qx::vat
