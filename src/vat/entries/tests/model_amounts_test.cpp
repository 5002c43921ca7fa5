// SPDX-License-Identifier: GPL-3.0-or-later
// The register entry's amounts without a screen: the rate combo moving the
// whole amount, the single- and multi-rate shapes, the totals, the margin
// register counting from gross, the stored per-rate columns and KOD_STAWKI.
#include "entry_amounts_cases.h"
#include "model_fixture.h"
#include <map>

namespace qx::vat {
namespace model_amounts_test {

using model_fixture::kw;
using model_fixture::rejestr;
using model_fixture::zl;

class RegisterEntryAmounts : public model_fixture::RegisterEntryModel {};

TEST_F(RegisterEntryAmounts, ChoosingARateMovesTheWholeAmount)
{
    auto& f = nowy(rejestr(1));
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("1000.00"));
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "1000.00");
    EXPECT_EQ(kw(f.Linia(2)->Vat()), "230.00");
    EXPECT_EQ(kw(f.BruttoRazem), "1230.00");

    f.WybierzStawke(QStringLiteral("8 %"));
    EXPECT_FALSE(f.Linia(2)->CzyNiezerowa());
    EXPECT_EQ(kw(f.Linia(5)->Netto()), "1000.00");
    EXPECT_EQ(kw(f.Linia(5)->Vat()), "230.00");     // moved as it stood, not recomputed
    EXPECT_EQ(kw(f.Linia(5)->Brutto()), "1230.00");
    EXPECT_FALSE(f.Glowna.Przeliczaj);              // 230.00 does not agree with 8 %
    EXPECT_EQ(kw(f.NettoRazem), "1000.00");
    EXPECT_EQ(kw(f.VatRazem), "230.00");
    EXPECT_EQ(f.KodStawki(), QStringLiteral("8"));
    // Typing the net again with "Licz VAT" back on gives the 8 % VAT.
    f.Glowna.Przeliczaj = true;
    f.WpiszNettoGlowne(zl("1000.00"));
    EXPECT_EQ(kw(f.Linia(5)->Vat()), "80.00");
    EXPECT_EQ(kw(f.BruttoRazem), "1080.00");
}

TEST_F(RegisterEntryAmounts, ASecondRateHidesTheComboAndClearingItShowsIt)
{
    auto& f = nowy(rejestr(1));
    f.ZakladkaPodstawowa = false;
    f.WpiszNettoStawki(2, zl("1000.00"));
    EXPECT_TRUE(f.StawkaWidoczna);
    EXPECT_EQ(f.TekstStawki(), QStringLiteral("23 %"));
    EXPECT_EQ(kw(f.Glowna.Brutto()), "1230.00");

    f.WpiszKwoteStawki(12, zl("50.00"));   // ZW
    EXPECT_FALSE(f.StawkaWidoczna);
    EXPECT_EQ(f.LiczbaNiezerowychStawek(), 2);
    EXPECT_EQ(kw(f.Glowna.Netto()), "1050.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "230.00");
    EXPECT_EQ(kw(f.Glowna.Brutto()), "1280.00");
    EXPECT_FALSE(f.Glowna.NettoDostepne);
    EXPECT_FALSE(f.Glowna.VatDostepne);
    EXPECT_FALSE(f.Glowna.BruttoDostepne);
    EXPECT_EQ(f.KodStawki(), QStringLiteral("*"));

    f.WpiszNettoStawki(2, Currency());
    EXPECT_TRUE(f.StawkaWidoczna);
    EXPECT_EQ(f.TekstStawki().trimmed(), QStringLiteral("ZW"));
    EXPECT_EQ(kw(f.Glowna.Netto()), "50.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "0.00");
    // A rate of 0 % leaves only the net editable.
    EXPECT_TRUE(f.Glowna.NettoDostepne);
    EXPECT_FALSE(f.Glowna.VatDostepne);
    EXPECT_FALSE(f.Glowna.BruttoDostepne);
    EXPECT_EQ(f.KodStawki(), QStringLiteral("ZW"));
}

TEST_F(RegisterEntryAmounts, TotalsCountTheSingleAmountsAsNetAndGross)
{
    auto& f = nowy(rejestr(1));
    f.WpiszNettoStawki(2, zl("100.00"));
    f.WpiszNettoStawki(8, zl("10.01"));   // 5 %
    f.WpiszKwoteStawki(10, zl("1.00"));
    f.WpiszKwoteStawki(13, zl("2.00"));
    f.WpiszKwoteStawki(15, zl("3.00"));
    EXPECT_EQ(kw(f.NettoRazem), "116.01");
    EXPECT_EQ(kw(f.VatRazem), "23.50");   // 23.00 + R(0.5005) = 0.50
    EXPECT_EQ(kw(f.BruttoRazem), "139.51");
    // The export amount is in the totals but not in the shape.
    f.WpiszEksport(zl("4.00"));
    EXPECT_EQ(kw(f.NettoRazem), "120.01");
    EXPECT_EQ(f.LiczbaNiezerowychStawek(), 5);
    // Nothing moves while the form writes amounts itself.
    f.BlokadaZmianVAT = true;
    f.Pole(12)->Wartosc = zl("9.00");
    f.EValue0Change();
    EXPECT_EQ(kw(f.NettoRazem), "120.01");
    f.BlokadaZmianVAT = false;
}

TEST_F(RegisterEntryAmounts, TheMarginRegisterCountsFromGross)
{
    auto& f = nowy(rejestr(1, 3, true));
    EXPECT_TRUE(f.Glowna.OdBrutto);
    EXPECT_TRUE(f.Linia(2)->OdBrutto);
    EXPECT_FALSE(f.TypVATDostepny);
    EXPECT_EQ(f.KodTypuVAT(), int(TypSprzedazKrajowa));
    EXPECT_TRUE(f.GrupaMarzyWidoczna);
    EXPECT_TRUE(f.Marza);

    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszBruttoGlowne(zl("1230.00"));
    EXPECT_EQ(kw(f.Linia(2)->Netto()), "1000.00");
    EXPECT_EQ(kw(f.Linia(2)->Vat()), "230.00");
    // Agreement is judged from gross: 100.00 gross at 23 % is 81.30 + 18.70,
    // whose net would give 100.00 again, but 81.31 net would not.
    f.WpiszBruttoGlowne(zl("100.00"));
    EXPECT_EQ(kw(f.Glowna.Netto()), "81.30");
    EXPECT_TRUE(f.Glowna.CzyKwotyZgodneZeStawka());
    // A typed VAT keeps the gross in gross mode.
    f.WpiszVatGlowny(zl("20.00"));
    EXPECT_EQ(kw(f.Glowna.Brutto()), "100.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "80.00");
    // A forced rate change recomputes the main line from its gross.
    f.Glowna.Przeliczaj = true;
    f.IndeksStawki = int(f.ListaStawek.indexOf(QStringLiteral("8  %")));
    f.WymusPrzeliczenie = true;
    f.CStawkaVATChange(false);
    EXPECT_EQ(kw(f.Glowna.Brutto()), "100.00");
    EXPECT_EQ(kw(f.Glowna.Netto()), "92.59");
    EXPECT_EQ(kw(f.Glowna.Vat()), "7.41");
    EXPECT_FALSE(f.WymusPrzeliczenie);
}

TEST_F(RegisterEntryAmounts, StoredColumnsLoadAndSaveBack)
{
    auto& f = nowy(rejestr(1));
    const std::map<QString, Currency> wiersz = {
        {QStringLiteral("n23"), zl("100.00")}, {QStringLiteral("v23"), zl("23.00")},
        {QStringLiteral("n8"), zl("50.00")},   {QStringLiteral("v8"), zl("4.50")},
        {QStringLiteral("nZW"), zl("7.00")},
    };
    f.WczytajKwotyStawek([&wiersz](const QString& k) -> std::optional<Currency> {
        const auto i = wiersz.find(k);
        return i == wiersz.end() ? std::nullopt : std::optional<Currency>(i->second);
    });
    EXPECT_FALSE(f.StawkaWidoczna);
    EXPECT_TRUE(f.Linia(2)->Przeliczaj);
    EXPECT_FALSE(f.Linia(5)->Przeliczaj);   // 4.50 is not 8 % of 50.00
    EXPECT_EQ(kw(f.Glowna.Netto()), "157.00");
    EXPECT_EQ(kw(f.Glowna.Vat()), "27.50");
    EXPECT_EQ(f.KodStawki(), QStringLiteral("*"));

    std::map<QString, std::optional<Currency>> zapis;
    for (const auto& [k, v] : f.KolumnyStawek())
        zapis[k] = v;
    EXPECT_EQ(zapis.at(QStringLiteral("n23")), zl("100.00"));
    EXPECT_EQ(zapis.at(QStringLiteral("v8")), zl("4.50"));
    EXPECT_EQ(zapis.at(QStringLiteral("nZW")), zl("7.00"));
    EXPECT_FALSE(zapis.at(QStringLiteral("n12")).has_value());
    EXPECT_FALSE(zapis.at(QStringLiteral("v12")).has_value());
    EXPECT_FALSE(zapis.at(QStringLiteral("n0")).has_value());
    EXPECT_FALSE(zapis.at(QStringLiteral("nDK")).has_value());
}

TEST_F(RegisterEntryAmounts, TheFivePercentLineByIssueDate)
{
    struct {
        QDate data;
        const char* etykieta;
        bool linia5n;
        const char* brutto;   // 100.00 net on the line of code "5"
    } przypadki[] = {
        {QDate(2008, 4, 30), "5 %", false, "105.00"},
        {QDate(2008, 5, 1), "6 %", true, "106.00"},
    };
    for (const auto& p : przypadki) {
        auto& f = nowy(rejestr(2), QDate(2008, 5, 1));
        f.ZakladkaPodstawowa = false;
        f.WpiszNettoStawki(7, zl("100.00"));
        f.WpiszDateWystawienia(p.data);
        EXPECT_EQ(f.EtykietaStawki5, QString::fromUtf8(p.etykieta)) << p.data.toString().toStdString();
        EXPECT_EQ(f.Linia5nWidoczna, p.linia5n);
        f.WpiszNettoStawki(7, zl("100.00"));
        EXPECT_EQ(kw(f.Linia(7)->Brutto()), p.brutto) << p.data.toString().toStdString();
        f.Zamknij();
    }
}

TEST_F(RegisterEntryAmounts, ASaleNeverKeepsTheFarmersRate)
{
    auto& f = nowy(rejestr(1));
    f.Linia(7)->UstawNettoVAT(zl("6.00"), zl("100.00"));
    f.OdswiezListeStawek();
    EXPECT_FALSE(f.Linia(7)->CzyNiezerowa());
    EXPECT_EQ(kw(f.NettoRazem), "0.00");
}

// The cases both entry forms run, the register's column.
TEST_F(RegisterEntryAmounts, SharedCasesTheRegistersWay)
{
    for (const auto& p : entry_amounts_cases::kPrzypadki) {
        auto& f = nowy(rejestr(1, 3, p.odBrutto));
        entry_amounts_cases::sprawdz(f, p, p.rejestr);
        f.Zamknij();
    }
    entry_amounts_cases::sprawdzZasady(nowy(rejestr(1)), entry_amounts_cases::kZasadyRejestru);
}

} // namespace model_amounts_test
} // namespace qx::vat
