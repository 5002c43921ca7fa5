// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller behaviours of the register entry without a database: the
// margin's arithmetic and its main line, the acronym of a remark, the
// record of default values applied to a new entry, the move between the
// net edits on Enter, the VAT lines' hooks and the history tab.
#include "model_fixture.h"
#include "vat/entries/defaults.h"

namespace qx::vat {
namespace defaults_test {

using model_fixture::kw;
using model_fixture::rejestr;
using model_fixture::zl;

class RegisterEntryDefaults : public model_fixture::RegisterEntryModel {};

// The margin, sale less purchase, is a gross amount. VAT is taken out of it and rounded, and the
// net is the remainder: 1500 - 270 = 1230, VAT 1230 * 23 / 123 = 230, net 1000.
TEST(RegisterEntryMargin, Arithmetic)
{
    struct {
        // The rate is a label whose number is read: "23" and "8  %" both work, while "ZW" has
        // none, so its VAT is 0 and the net equals the margin.
        const char *opis, *sprzedaz, *zakup, *stawka;
        // Zero turns any negative margin into 0. ZeroGdyObieCeny does so only when both prices are
        // given: 1000 - 1230 becomes 0, but 0 - 100 stays -100.
        UjemnaMarza ujemna;
        const char *marza, *netto, *vat;
    } przypadki[] = {
        {"1 500 - 270 at 23 %", "1500", "270", "23", UjemnaMarza::Zero, "1230.00", "1000.00", "230.00"},
        {"the purchase above the sale: 0", "1230", "1500", "23", UjemnaMarza::Zero, "0.00", "0.00", "0.00"},
        {"no purchase price, negative: 0 here", "0", "100", "23", UjemnaMarza::Zero, "0.00", "0.00", "0.00"},
        {"no purchase price, the book keeps it", "0", "100", "23", UjemnaMarza::ZeroGdyObieCeny, "-100.00", "-81.30",
         "-18.70"},
        {"the book: both prices, 0", "1000", "1230", "23", UjemnaMarza::ZeroGdyObieCeny, "0.00", "0.00", "0.00"},
        {"8 % rounds the net once", "1000.01", "0", "8  %", UjemnaMarza::Zero, "1000.01", "925.94", "74.07"},
        {"a label without a number: no VAT", "1230", "1000", "ZW", UjemnaMarza::Zero, "230.00", "230.00", "0.00"},
        // The VAT is rounded, not the net: 0.005 of VAT goes up to 0.01.
        {"a half grosz of VAT at 4 %", "10.13", "10", "4  %", UjemnaMarza::Zero, "0.13", "0.12", "0.01"},
        {"and at 12 %", "100.42", "100", "12 %", UjemnaMarza::Zero, "0.42", "0.37", "0.05"},
        {"a negative half grosz", "0", "0.13", "4  %", UjemnaMarza::ZeroGdyObieCeny, "-0.13", "-0.12", "-0.01"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // At 4 % a margin of 0.13 holds 0.13 * 4 / 104 = 0.005 of VAT, which rounds to 0.01 and
        // leaves 0.12. Rounding the net first would turn 0.125 into 0.13 and lose the VAT.
        // Negative halves round away from zero, so -0.005 gives -0.01.
        const WynikMarzy m = ObliczMarze(zl(p.sprzedaz), zl(p.zakup), QString::fromLatin1(p.stawka), p.ujemna);
        EXPECT_EQ(kw(m.KwotaMarzy), p.marza);
        EXPECT_EQ(kw(m.Brutto), p.marza);
        EXPECT_EQ(kw(m.Netto), p.netto);
        EXPECT_EQ(kw(m.Vat), p.vat);
        // Holds because the net is what remains after VAT; rounding both separately could leave
        // them a grosz apart from the gross.
        EXPECT_EQ(m.Netto + m.Vat, m.Brutto);
    }
    EXPECT_EQ(TekstMarzy(zl("1230")).toStdString(), "1 230,00");
}

// Entering the two prices must reach every place that shows the amount: the main line, the line of
// the chosen rate, the totals and the settlement amount.
TEST_F(RegisterEntryDefaults, TheMarginFillsTheMainLineAndItsRate)
{
    auto& f = nowy(rejestr(1, 3, true));
    f.WybierzStawke(QStringLiteral("23 %"));
    WpiszCenyMarzy(f, zl("1500.00"), zl("270.00"));
    EXPECT_EQ(kw(f.KwotaMarzy), "1230.00");
    EXPECT_EQ(kw(f.Glowna.Brutto()), "1230.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "1000.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "230.00");
    EXPECT_EQ(kw(f.Linia(2)->Brutto()), "1230.00");
    EXPECT_EQ(kw(f.BruttoRazem), "1230.00");
    EXPECT_EQ(kw(f.KwotaRozrachunku), "1230.00");
    EXPECT_TRUE(f.KwotyZmienione);
    EXPECT_EQ(TekstMarzy(f.KwotaMarzy), QStringLiteral("1 230,00"));
    // Counted from gross, on a half grosz of VAT.
    f.WybierzStawke(QStringLiteral("4  %"));
    // The margin is 0.13. Recounting VAT from the net of 0.12 would give 0.0048, so 0.00; the
    // expected 0.01 survives only if the lines are filled from gross.
    WpiszCenyMarzy(f, zl("10.13"), zl("10.00"));
    EXPECT_EQ(kw(f.Glowna.Netto()), "0.12");
    EXPECT_EQ(kw(f.Glowna.Vat()), "0.01");
    EXPECT_EQ(kw(f.Linia(14)->Vat()), "0.01");
    // Filling the amounts must leave automatic recalculation switched on, both here and in the
    // rate's line.
    EXPECT_TRUE(f.Glowna.Przeliczaj);
    EXPECT_TRUE(f.Linia(14)->Przeliczaj);

    // The purchase is higher by 270, but the form shows 0.00 and not -270.00, and the earlier
    // amounts do not linger in the totals.
    WpiszCenyMarzy(f, zl("1230.00"), zl("1500.00"));
    EXPECT_EQ(kw(f.KwotaMarzy), "0.00");
    EXPECT_EQ(kw(f.Glowna.Brutto()), "0.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "0.00");
    EXPECT_EQ(kw(f.Linia(2)->Brutto()), "0.00");
    EXPECT_EQ(kw(f.BruttoRazem), "0.00");
}

// An acronym needs an asterisk at each end and at least one character between them. Only the outer
// pair is removed, so "***" asks for the acronym "*".
TEST(RegisterEntryRemarks, WhatIsAnAcronym)
{
    struct {
        const char* tekst;
        const char* akronim;   // nullptr: not looked up
    } przypadki[] = {
        {"*ABC*", "ABC"}, {"*A*", "A"}, {"**", nullptr}, {"*", nullptr}, {"*ABC", nullptr},
        {"ABC*", nullptr}, {"ABC", nullptr}, {"", nullptr}, {"***", "*"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const auto a = AkronimUwagi(QString::fromUtf8(p.tekst));
        EXPECT_EQ(a.has_value(), p.akronim != nullptr);
        // The optional is read only when both sides have a value, so a mismatch is reported by the
        // check above instead of dereferencing an empty result.
        if (a && p.akronim) {
            EXPECT_EQ(*a, QString::fromUtf8(p.akronim));
        }
    }
}

// Carries one record through the whole form: direction, counterparty, dates, flags, amounts by
// rate and the totals worked out from them.
TEST_F(RegisterEntryDefaults, ARecordOfDefaultsFillsANewEntry)
{
    auto& f = nowy(rejestr(2));
    WartosciDomyslneZapisu d;
    d.MP = true;
    d.IdKontrahenta = 31;
    d.RodzajKontrahenta = QStringLiteral("P");
    d.TaxFree = false;
    d.Kierunek = QStringLiteral("z");
    d.DataSprzedazy = QDate(2013, 3, 4);
    d.DataWystawienia = QDate(2013, 3, 5);
    d.DataPlatnosci = QDate(2013, 3, 19);
    d.DataOtrzymania = QDate(2013, 3, 6);
    d.TypVAT = TypZakupKrajowy;
    d.Korekta = true;
    d.Odliczenie = 4;
    // The record says whether to settle and the form whether not to, so the value arrives
    // inverted, as NieRozliczaj true.
    d.Rozliczaj = false;
    d.IdZdarzenia = 5;
    d.IdKlasyfikacji = 9;
    d.N23 = zl("100.00");
    d.V23 = zl("23.00");
    d.N8 = zl("10.00");      // its VAT not given: 0
    d.NZW = zl("7.00");
    d.Trojstronna = 1;
    WczytajWartosciDomyslne(f, d, 1);

    EXPECT_TRUE(f.WartosciDomyslneWczytane);
    EXPECT_EQ(f.Kierunek, 2);
    EXPECT_EQ(f.TrybOdliczeniaRejestru(), 4);
    EXPECT_TRUE(f.FakturaMP);
    EXPECT_EQ(f.IdKontrahenta, 31);
    EXPECT_EQ(f.TypKontrahenta, u'P');
    // The entry date comes from the record's sale date; the issue date fills two fields of the
    // form.
    EXPECT_EQ(f.DataZapisu, QDate(2013, 3, 4));
    EXPECT_EQ(f.DataWystawienia, QDate(2013, 3, 5));
    EXPECT_EQ(f.DataWystawienia2, QDate(2013, 3, 5));
    EXPECT_EQ(f.DataOtrzymania, QDate(2013, 3, 6));
    EXPECT_EQ(f.DataPlatnosci, QDate(2013, 3, 19));
    EXPECT_TRUE(f.NieRozliczaj);
    EXPECT_EQ(f.KodTypuVAT(), TypZakupKrajowy);
    EXPECT_TRUE(f.Trojstronna);
    EXPECT_TRUE(f.Korekta);
    EXPECT_EQ(f.IdZdarzeniaDomyslnego, 5);
    EXPECT_EQ(f.IdKlasyfikacjiDomyslnej, 9);
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "100.00");
    EXPECT_EQ(kw(f.Linia(2)->Vat()), "23.00");
    // The 8 % net is loaded without its VAT. The VAT stays 0.00 and is not worked out as 0.80, so
    // the record's amounts are taken as given.
    EXPECT_EQ(kw(f.Linia(5)->Netto()), "10.00");
    EXPECT_EQ(kw(f.Linia(5)->Vat()), "0.00");
    EXPECT_EQ(kw(f.Pole(12)->Wartosc), "7.00");
    // 100 + 10 + 7 = 117 net; with 23 of VAT the main line shows 140 gross.
    EXPECT_EQ(kw(f.NettoRazem), "117.00");
    EXPECT_EQ(kw(f.VatRazem), "23.00");
    // Three amounts: the main line shows the totals, no rate.
    EXPECT_FALSE(f.StawkaWidoczna);
    EXPECT_EQ(kw(f.Glowna.Brutto()), "140.00");
    EXPECT_EQ(f.KodStawki(), QStringLiteral("*"));
    // The settlement default leaves the record's choice alone.
    f.UstawDomyslneRozliczanie(NadawcaWybierzKontrahenta);
    // Choosing a counterparty normally sets the settlement default; after a record has been
    // loaded, its own choice must win.
    EXPECT_TRUE(f.NieRozliczaj);
}

// Only a lower-case "s" means a sale, anything else is a purchase. An empty kind of counterparty
// becomes K, K, P and W are kept, and an unknown one such as X becomes W.
TEST_F(RegisterEntryDefaults, TheRecordsSmallRules)
{
    struct {
        const char* opis;
        const char *kierunek, *rodzaj;
        int ewidencja;
        bool rozliczaj;
        int kierunekWynik;
        char16_t rodzajWynik;
        // Kind 3 of record keeping clears the event to 0 while the direction and counterparty are
        // still taken over.
        int zdarzenie;
        bool nieRozliczaj;
    } przypadki[] = {
        {"a sale, no kind: contractor", "s", "", 1, true, 1, u'K', 5, false},
        {"'S' is no sale", "S", "K", 1, true, 2, u'K', 5, false},
        {"owner", "z", "W", 1, false, 2, u'W', 5, true},
        {"anything else: owner", "z", "X", 1, true, 2, u'W', 5, false},
        {"a lump-sum firm takes no event classifications", "s", "P", 3, true, 1, u'P', 0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& f = nowy(rejestr(1));
        WartosciDomyslneZapisu d;
        d.Kierunek = QString::fromLatin1(p.kierunek);
        d.RodzajKontrahenta = QString::fromLatin1(p.rodzaj);
        d.Rozliczaj = p.rozliczaj;
        d.IdZdarzenia = 5;
        WczytajWartosciDomyslne(f, d, p.ewidencja);
        EXPECT_EQ(f.Kierunek, p.kierunekWynik);
        EXPECT_EQ(f.TypKontrahenta, QChar(p.rodzajWynik));
        EXPECT_EQ(f.IdZdarzeniaDomyslnego, p.zdarzenie);
        EXPECT_EQ(f.NieRozliczaj, p.nieRozliczaj);
        f.Zamknij();
    }
}

TEST_F(RegisterEntryDefaults, ARecordWithoutAmountsLeavesEveryLineAtZero)
{
    auto& f = nowy(rejestr(1));
    f.WybierzStawke(QStringLiteral("23 %"));
    // This amount and the next are entered first, so the zeros checked later must come from
    // loading the record and not from a form that was empty anyway.
    f.WpiszNettoGlowne(zl("500.00"));
    f.WpiszKwoteStawki(13, zl("9.00"));
    const QDate przed = f.DataWystawienia;
    WartosciDomyslneZapisu d;
    d.Kierunek = QStringLiteral("s");
    WczytajWartosciDomyslne(f, d, 1);
    // These ids and those of the next loop together cover every line and field from 2 to 15.
    for (int id : {2, 3, 4, 5, 6, 7, 8, 14, 9}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(f.Linia(id)->CzyNiezerowa());
    }
    for (int id : {10, 11, 12, 13, 15})
        EXPECT_EQ(f.Pole(id)->Wartosc, Currency()) << id;
    EXPECT_EQ(kw(f.BruttoRazem), "0.00");
    EXPECT_EQ(kw(f.Glowna.Brutto()), "0.00");
    EXPECT_EQ(f.DataWystawienia, przed);   // a date the record lacks stays
}

// The margin flag makes the form take both prices and compute 1230 from them. The record's own 23
// % amounts agree with that result, so the line must show 1000 and 230 once, not doubled.
TEST_F(RegisterEntryDefaults, ARecordWithMarginPricesComputesTheMargin)
{
    auto& f = nowy(rejestr(1, 3, true));
    f.WybierzStawke(QStringLiteral("23 %"));
    WartosciDomyslneZapisu d;
    d.Kierunek = QStringLiteral("s");
    d.Marza = 1;
    d.SprzedazBrutto = zl("1500.00");
    d.ZakupBrutto = zl("270.00");
    d.N23 = zl("1000.00");
    d.V23 = zl("230.00");
    WczytajWartosciDomyslne(f, d, 1);
    EXPECT_TRUE(f.Marza);
    EXPECT_EQ(kw(f.SprzedazBrutto), "1500.00");
    EXPECT_EQ(kw(f.ZakupBrutto), "270.00");
    EXPECT_EQ(kw(f.KwotaMarzy), "1230.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "1000.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "230.00");

    // A zero flag leaves the prices alone.
    auto& g = nowy(rejestr(1, 3, true));
    // The same sale price without the flag is ignored, and the form keeps 0.00.
    WartosciDomyslneZapisu e;
    e.SprzedazBrutto = zl("1500.00");
    WczytajWartosciDomyslne(g, e, 1);
    EXPECT_EQ(kw(g.SprzedazBrutto), "0.00");
}

// The search goes forward only, skips fields that are hidden or disabled, and does not wrap round:
// from the last field, or from an index outside the list, it returns -1.
TEST(RegisterEntryKeys, EnterMovesToTheNextNetEditThatTakesTheFocus)
{
    // The first flag is visibility, the second whether the field is enabled; a field needs both to
    // take the focus.
    const TPoleNetto tak{true, true}, ukryte{false, true}, wylaczone{true, false};
    const QList<TPoleNetto> pola = {tak, wylaczone, tak, ukryte, tak};
    struct {
        int biezacy, wynik;
    } przypadki[] = {
        {0, 2},    // over a disabled one
        {2, 4},    // over a hidden one
        {4, -1},   // the last: nothing
        {1, 2},
        {-1, -1},  // not one of them
        {5, -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NastepnePoleNetto(pola, p.biezacy), p.wynik) << p.biezacy;
    // Fields do follow, but none of them can take the focus, so the answer is again -1.
    EXPECT_EQ(NastepnePoleNetto({tak, wylaczone, ukryte}, 0), -1);
    EXPECT_TRUE(CzyKlawiszDoZapisz(10));
    EXPECT_FALSE(CzyKlawiszDoZapisz(13));
}

// A change in one field recounts the others of its line and then the totals: net 100 at 23 % gives
// VAT 23 and gross 123.
TEST_F(RegisterEntryDefaults, TheLinesHooksRunTheLineAndTheTotals)
{
    auto& f = nowy(rejestr(1));
    f.ZakladkaPodstawowa = false;
    ZmianaPolaLiniiVAT(f, 2, PoleLiniiVAT::Netto, zl("100.00"));
    EXPECT_EQ(kw(f.Linia(2)->Vat()), "23.00");
    EXPECT_EQ(kw(f.BruttoRazem), "123.00");
    EXPECT_EQ(kw(f.Glowna.Brutto()), "123.00");
    // VAT typed by hand is kept and not recounted from the rate; the gross follows it, 100 + 20 =
    // 120.
    ZmianaPolaLiniiVAT(f, 2, PoleLiniiVAT::Vat, zl("20.00"));
    EXPECT_EQ(kw(f.VatRazem), "20.00");
    EXPECT_EQ(kw(f.Linia(2)->Brutto()), "120.00");
    // Entering the gross works backwards: 108 at 8 % holds a net of 100, which brings the net
    // total to 200.
    ZmianaPolaLiniiVAT(f, 5, PoleLiniiVAT::Brutto, zl("108.00"));
    EXPECT_EQ(kw(f.Linia(5)->Netto()), "100.00");
    EXPECT_EQ(kw(f.NettoRazem), "200.00");
    EXPECT_FALSE(f.StawkaWidoczna);
    // Blocked amount events are ignored.
    f.BlokadaZmianVAT = true;
    ZmianaPolaLiniiVAT(f, 2, PoleLiniiVAT::Netto, zl("1.00"));
    f.BlokadaZmianVAT = false;
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "100.00");

    // "Licz VAT" of the main line with a rate on "&Podstawowe".
    auto& g = nowy(rejestr(1));
    g.WybierzStawke(QStringLiteral("23 %"));
    g.WpiszNettoGlowne(zl("10.00"));
    // Cleared by hand so that the final check can only be satisfied by the click itself.
    g.KwotyZmienione = false;
    g.Glowna.UstawKwoty(zl("15.00"), zl("5.00"), zl("10.00"));
    KliknijPrzeliczajGlownej(g, false);
    EXPECT_EQ(kw(g.Linia(2)->Vat()), "5.00");
    EXPECT_FALSE(g.Glowna.Przeliczaj);
    EXPECT_TRUE(g.KwotyZmienione);

    // An entry without an id yet has no history to show; any real id is passed on as the object's
    // id.
    EXPECT_FALSE(HistoriaZapisu(0).has_value());
    ASSERT_TRUE(HistoriaZapisu(77).has_value());
    EXPECT_EQ(HistoriaZapisu(77)->IdObiektu, 77);
    EXPECT_EQ(HistoriaZapisu(77)->Typ, 102);
}

} // namespace defaults_test
} // namespace qx::vat
