// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of an entry without a database: the margin's arithmetic and its
// booking, the margin group's state, the services outside the country, the
// acronym of a remark and the art. 24d write-off deadline shown or hidden.
#include "book/entry_form/marks/entry_marks.h"
#include "book/entry_form/marks/margin.h"
#include <functional>
#include "amount_text.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace marks_margin_test {

using entry_form_test::zl;

std::string s(Currency c)
{
    return entry_form_test::grosze(c);
}

TEST(EntryMargin, ArithmeticAndBooking)
{
    struct Przypadek {
        const char *opis, *sprzedaz, *zakup, *stawka;
        const char *marza, *netto, *vat, *ksiegaNetto, *ksiegaBrutto;
    } przypadki[] = {
        {"1 230 / 1 000 at 23 %", "1230", "1000", "23 %", "230.00", "186.99", "43.01", "186.99", "1186.99"},
        {"purchase above the sale: margin 0, line zeroed", "1000", "1230", "23 %", "0.00", "0.00", "0.00", "0.00",
         "1000.00"},
        {"no purchase price: a negative margin stays", "0", "100", "23 %", "-100.00", "-81.30", "-18.70", "-81.30",
         "18.70"},
        {"8 % with its two spaces", "1000.01", "0", "8  %", "1000.01", "925.94", "74.07", "925.94", "925.94"},
        {"ZW: no number, VAT 0", "1230", "1000", "ZW ", "230.00", "230.00", "0.00", "230.00", "1230.00"},
        {"NP: no number, VAT 0", "1230", "1000", "NP ", "230.00", "230.00", "0.00", "230.00", "1230.00"},
        {"0 %", "500", "400", "0  %", "100.00", "100.00", "0.00", "100.00", "500.00"},
        // The VAT is rounded, not the net: 0.005 of VAT goes up to 0.01.
        {"a half grosz of VAT at 4 %", "10.13", "10", "4  %", "0.13", "0.12", "0.01", "0.12", "10.12"},
        {"a negative half grosz", "0", "0.13", "4  %", "-0.13", "-0.12", "-0.01", "-0.12", "0.01"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WynikMarzy m = ObliczMarze(zl(p.sprzedaz), zl(p.zakup), QString::fromLatin1(p.stawka));
        EXPECT_EQ(s(m.KwotaMarzy), p.marza);
        EXPECT_EQ(s(m.Brutto), p.marza);
        EXPECT_EQ(s(m.Netto), p.netto);
        EXPECT_EQ(s(m.Vat), p.vat);
        EXPECT_EQ(m.Netto + m.Vat, m.Brutto);
        EXPECT_EQ(s(KwotaKsiegiMarzy(1, m, zl(p.sprzedaz), zl("5"))), p.ksiegaNetto);
        EXPECT_EQ(s(KwotaKsiegiMarzy(2, m, zl(p.sprzedaz), zl("5"))), p.ksiegaBrutto);
        EXPECT_EQ(s(KwotaKsiegiMarzy(0, m, zl(p.sprzedaz), zl("5"))), "5.00");
    }
    EXPECT_EQ(TekstMarzy(zl("1230")).toStdString(), "1 230,00");
    EXPECT_EQ(TekstMarzy(Currency()).toStdString(), "0,00");
}

TEST(EntryMargin, TheGroupFollowsTheBoxAndTheFirm)
{
    MarzaZapisu m;
    m.Kliknij(true, 2);
    EXPECT_TRUE(m.Marza && m.CenyDostepne && m.NettoDostepne && m.ZBruttoDostepne && m.GrupaDostepna);
    EXPECT_EQ(m.Sposob, 2);
    EXPECT_FALSE(m.Pobieraj);
    EXPECT_TRUE(m.ZaliczkaOdznaczona);
    m.SprzedazBrutto = zl("1230");
    m.ZakupBrutto = zl("1000");
    // Ticked again with a way chosen: the firm's default does not override it.
    m.Kliknij(true, 1);
    EXPECT_EQ(m.Sposob, 2);
    m.Kliknij(false, 1);
    EXPECT_EQ(m.SprzedazBrutto, Currency());
    EXPECT_EQ(m.ZakupBrutto, Currency());
    EXPECT_TRUE(m.Pobieraj);
    EXPECT_FALSE(m.CenyDostepne || m.ZBruttoDostepne || m.GrupaDostepna);

    MarzaZapisu inny;
    inny.UstawSposobKsiegowaniaMarzy(7);
    EXPECT_EQ(inny.Sposob, 0);
    EXPECT_TRUE(inny.ZBruttoDostepne);

    MarzaZapisu ryczalt;
    ryczalt.RodzajEwidencji = 3;
    ryczalt.Kliknij(true, 2);
    EXPECT_EQ(ryczalt.Sposob, 1);
    EXPECT_FALSE(ryczalt.ZBruttoDostepne);
}

TEST(EntryServices, NameOnlyWhileTickedAndVisible)
{
    UslugiZapisu u;
    u.Kliknij(true);
    EXPECT_TRUE(u.OpisDostepny);
    EXPECT_TRUE(u.DoZapisu());
    u.PrzepiszOpis(QString(120, u'x'));
    EXPECT_EQ(u.Opis.size(), 100);
    u.Widoczne = false;
    u.Kliknij(true);
    EXPECT_FALSE(u.OpisDostepny);
    EXPECT_FALSE(u.DoZapisu());
}

TEST(EntryRemarks, AcronymBetweenStars)
{
    struct Przypadek {
        const char *tekst, *akronim;
    } przypadki[] = {
        {"*AB*", "AB"}, {"*a*", "a"}, {"**", nullptr}, {"*", nullptr}, {"AB*", nullptr}, {"*AB", nullptr},
        {"zwykła uwaga", nullptr}, {"***", "*"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const auto a = AkronimUwagi(QString::fromUtf8(p.tekst));
        ASSERT_EQ(a.has_value(), p.akronim != nullptr);
        if (a) {
            EXPECT_EQ(a->toStdString(), p.akronim);
        }
    }
}

TEST(EntryArt24d, WriteOffDeadlineShownOnlyForAnUnpaidCostOf2013On)
{
    WarunkiTerminuWyksiegowania w;
    w.TerminDni = 14;
    w.TekstKolumny = QStringLiteral("10 - zakup towarów");
    w.DataZapisu = QDate(2024, 1, 10);
    w.DataPlatnosci = QDate(2024, 1, 24);
    w.Pozostalo = zl("100");
    const auto pokazany = PokazTerminWyksiegowania(w);
    ASSERT_TRUE(pokazany.has_value());
    EXPECT_EQ(*pokazany, QDate(2024, 2, 29));   // payment date + 30 days, end of month

    struct Przypadek {
        const char* opis;
        std::function<void(WarunkiTerminuWyksiegowania&)> zmien;
        bool widoczny;
    } przypadki[] = {
        {"a sale", [](WarunkiTerminuWyksiegowania& x) { x.TekstKolumny = QStringLiteral("7   - sprzedaż"); }, false},
        {"purchases of many columns", [](WarunkiTerminuWyksiegowania& x) {
             x.TekstKolumny = QStringLiteral("Zakup - wiele kolumn"); }, true},
        {"booked in 2012", [](WarunkiTerminuWyksiegowania& x) { x.DataZapisu = QDate(2012, 12, 31); }, false},
        {"booked on 2013-01-01", [](WarunkiTerminuWyksiegowania& x) { x.DataZapisu = QDate(2013, 1, 1); }, true},
        {"fully settled", [](WarunkiTerminuWyksiegowania& x) { x.Pozostalo = Currency(); }, false},
        {"no term", [](WarunkiTerminuWyksiegowania& x) { x.TerminDni = 0; }, false},
        {"not to be settled", [](WarunkiTerminuWyksiegowania& x) { x.NieRozliczaj = true; }, false},
        {"to the buffer", [](WarunkiTerminuWyksiegowania& x) { x.DoBufora = true; }, false},
        {"a lump-sum firm", [](WarunkiTerminuWyksiegowania& x) { x.RodzajEwidencji = 3; }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WarunkiTerminuWyksiegowania x = w;
        p.zmien(x);
        EXPECT_EQ(PokazTerminWyksiegowania(x).has_value(), p.widoczny);
    }
}

} // namespace marks_margin_test
} // namespace qx::book
