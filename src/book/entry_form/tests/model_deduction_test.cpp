// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction month and the art. 28b / art. 100 box of the form without a
// screen: the picker's months by the receipt date, what the save and the
// locked-months check get of it, where it gives way, and the box by VAT type
// and tax-point date.
#include "book/entry_form/entry_form_state.h"
#include "vat/rates.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace model_deduction_test {

using qx::vat::StawkiVAT;

UstawieniaUkladu ksiega()
{
    UstawieniaUkladu u;
    u.Rodzaj = EwidencjaKPiR;
    u.NowyWzorKPiR = true;
    u.Dzisiaj = QDate(2024, 3, 15);
    return u;
}

FirmaZapisu firma(bool metodaKasowa = false)
{
    FirmaZapisu f;
    f.Id = 1;
    f.PlatnikVAT = true;
    f.Rozliczanie = 63;
    f.MetodaKasowa = metodaKasowa;
    return f;
}

QStringList teksty(const WyborMiesiacaRoku& m)
{
    QStringList t;
    for (const auto& p : m.Pozycje())
        t << p.tekst;
    return t;
}

constexpr int KolumnaZakupu = 2;   // "10 - zakup towarów"
constexpr int KolumnaSprzedazy = 0;

class EntryDeduction : public ::testing::Test {
protected:
    void SetUp() override
    {
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        qx::vat::UstawEtykietyStawekVAT(0);
    }
    void TearDown() override
    {
        f.Kwoty->Zamknij();
        qx::vat::UstawEtykietyStawekVAT(0);
    }
    // A new domestic purchase booked on the date.
    void zakup(const QDate& data, bool metodaKasowa = false)
    {
        f.Przygotuj(ksiega(), firma(metodaKasowa), data, 0);
        f.CKolumnaChange(KolumnaZakupu);
        ASSERT_EQ(f.KodTypu(), TypZakupKrajowy);
    }
    void typ(const char* nazwa)
    {
        const int i = f.TypyVAT.Pozycje.indexOf(QString::fromUtf8(nazwa));
        ASSERT_GE(i, 0) << nazwa;
        f.CTypVATChange(i);
    }
    FormularzZapisu f;
};

TEST_F(EntryDeduction, ANewEntryOffersTheBookingMonthTickedInEitherMode)
{
    // Before 2014 the months from the receipt month on, without a box.
    zakup(QDate(2013, 12, 15));
    const WyborMiesiacaRoku& m = f.MiesiacOdliczenia;
    EXPECT_TRUE(m.TrybListy());
    EXPECT_EQ(teksty(m), (QStringList{QStringLiteral("grudzień 2013"), QStringLiteral("styczeń 2014"),
                                      QStringLiteral("luty 2014")}));
    EXPECT_EQ(m.Indeks(), 0);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2013, 12, 1));
    f.WybierzMiesiacOdliczenia(2);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2014, 2, 1));
    EXPECT_EQ(f.Sprawdzenia().IndeksMiesiacaOdliczenia, 2);
    // An item that is not there is no choice.
    f.WybierzMiesiacOdliczenia(3);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2014, 2, 1));

    // From 2014 on: the box ticked, the month and the year of the booking.
    zakup(QDate(2024, 3, 15));
    EXPECT_FALSE(f.MiesiacOdliczenia.TrybListy());
    EXPECT_TRUE(f.MiesiacOdliczenia.Okreslony());
    EXPECT_EQ(f.MiesiacOdliczenia.Indeks(), 2);
    EXPECT_EQ(f.MiesiacOdliczenia.Rok(), 2024);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2024, 3, 1));
    EXPECT_TRUE(f.Opcje(false).MiesiacOdliczeniaOkreslony);
}

TEST_F(EntryDeduction, TheReceiptDateRebuildsTheMonthsAndOnlyItsChangeDropsTheChoice)
{
    zakup(QDate(2024, 3, 15));
    f.WybierzMiesiacOdliczenia(4);   // maj
    f.WpiszRokOdliczenia(2025);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2025, 5, 1));

    // The issue date and the tax point leave the receipt date: the choice stays.
    f.WpiszDateWystawienia(QDate(2024, 3, 10));
    f.WpiszDateNaliczenia(QDate(2024, 3, 11));
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2025, 5, 1));

    // A receipt date typed before 2014 lists its three months.
    f.WpiszDateOtrzymania(QDate(2013, 11, 30));
    EXPECT_TRUE(f.MiesiacOdliczenia.TrybListy());
    EXPECT_EQ(teksty(f.MiesiacOdliczenia).value(0), QStringLiteral("listopad 2013"));
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2013, 11, 1));

    // Back to 2024 by "+ 90 dni": the classic month of the new receipt date.
    f.B90Click();
    EXPECT_EQ(f.Daty.Otrzymania, QDate(2024, 6, 13));
    EXPECT_FALSE(f.MiesiacOdliczenia.TrybListy());
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2024, 6, 1));

    // A receipt date that follows the booking date moves with it.
    zakup(QDate(2024, 3, 15));
    f.WpiszDateKsiegowania(QDate(2024, 4, 2));
    EXPECT_EQ(f.Daty.Otrzymania, QDate(2024, 4, 2));
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2024, 4, 1));
}

TEST_F(EntryDeduction, TheSaveWritesTheMonthByTheBoxTheModeAndTheCashMethod)
{
    struct {
        const char* opis;
        QDate ksiegowanie;
        bool metodaKasowa;
        bool odznacz;
        QDate zapisany;
        int indeks;   // months after the receipt month, for the locked-months check
    } przypadki[] = {
        {"classic, ticked", QDate(2024, 3, 15), false, false, QDate(2024, 3, 1), 0},
        {"classic, unticked: undetermined", QDate(2024, 3, 15), false, true, QDate(), 0},
        {"list mode: the hidden box says nothing", QDate(2013, 5, 6), false, true, QDate(2013, 5, 1), 0},
        {"the cash method", QDate(2024, 3, 15), true, false, QDate(), 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zakup(p.ksiegowanie, p.metodaKasowa);
        if (p.odznacz)
            f.cbOkreslonyOdliczeniaClick(false);
        EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, p.zapisany);
        EXPECT_EQ(f.Opcje(false).MiesiacOdliczeniaOkreslony, !p.odznacz);
        EXPECT_EQ(f.Sprawdzenia().IndeksMiesiacaOdliczenia, p.indeks);
    }

    // Classic mode: the distance from the receipt month to the chosen one,
    // over the year's end too.
    zakup(QDate(2024, 3, 15));
    f.WpiszDateOtrzymania(QDate(2024, 3, 10));
    f.WybierzMiesiacOdliczenia(4);
    EXPECT_EQ(f.Sprawdzenia().IndeksMiesiacaOdliczenia, 2);
    f.WybierzMiesiacOdliczenia(0);
    f.WpiszRokOdliczenia(2025);
    EXPECT_EQ(f.Sprawdzenia().IndeksMiesiacaOdliczenia, 10);
    // Ticked again after a change of the month: the month shown is saved.
    f.cbOkreslonyOdliczeniaClick(false);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate());
    f.cbOkreslonyOdliczeniaClick(true);
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2025, 1, 1));
}

TEST_F(EntryDeduction, TheMonthShowsForDeductedPurchasesAndGivesWayToThePanelOfAnMPInvoice)
{
    zakup(QDate(2024, 3, 15));
    EXPECT_TRUE(f.Odliczenie.OdliczenieWidoczne);
    EXPECT_TRUE(f.Odliczenie.MiesiacWidoczny);
    EXPECT_FALSE(f.Odliczenie.PanelWgRozrachunkuWidoczny);

    // "Faktura MP": the deduction follows the settlement.
    f.WpiszDateOtrzymania(QDate(2024, 3, 20));
    f.WybierzMiesiacOdliczenia(4);
    f.CMPClick(true);
    EXPECT_FALSE(f.Odliczenie.MiesiacWidoczny);
    EXPECT_TRUE(f.Odliczenie.PanelWgRozrachunkuWidoczny);
    // Unticked, the receipt date goes back to the booking date and the
    // months are those of that date.
    f.CMPClick(false);
    EXPECT_TRUE(f.Odliczenie.MiesiacWidoczny);
    EXPECT_FALSE(f.Odliczenie.PanelWgRozrachunkuWidoczny);
    EXPECT_EQ(f.Daty.Otrzymania, QDate(2024, 3, 15));
    EXPECT_EQ(f.Wiersz().MiesiacOdliczeniaVAT, QDate(2024, 3, 1));

    // "Proporcjonalne" keeps the month, no deduction hides it.
    f.COdliczenieVATChange(1);
    EXPECT_TRUE(f.Odliczenie.MiesiacWidoczny);
    for (int i : {2, 3, 4}) {
        f.COdliczenieVATChange(i);
        EXPECT_FALSE(f.Odliczenie.MiesiacWidoczny) << i;
        EXPECT_FALSE(f.Odliczenie.PanelWgRozrachunkuWidoczny) << i;
    }
    f.COdliczenieVATChange(0);

    // An intra-community purchase shows the month even with "Faktura MP".
    typ("Zakup WNT");
    f.CMPClick(true);
    EXPECT_TRUE(f.Odliczenie.MiesiacWidoczny);
    EXPECT_FALSE(f.Odliczenie.PanelWgRozrachunkuWidoczny);

    // A sale has no deduction.
    f.CKolumnaChange(KolumnaSprzedazy);
    EXPECT_FALSE(f.Odliczenie.OdliczenieWidoczne);
    EXPECT_FALSE(f.Odliczenie.MiesiacWidoczny);
}

TEST_F(EntryDeduction, TheArt28Art100BoxFollowsTheTypeAndTheTaxPointAndIsSavedOnlyWhileShown)
{
    f.Przygotuj(ksiega(), firma(), QDate(2024, 3, 15), 0);
    f.CKolumnaChange(KolumnaSprzedazy);
    EXPECT_FALSE(f.PolaTypu.Art28Art100Widoczny);
    // Hidden, a click does nothing.
    f.CArt28Art100Click(true);
    EXPECT_FALSE(f.Art28Art100);

    typ("Sprzedaż Poza Terytorium Kraju");
    EXPECT_TRUE(f.PolaTypu.Art28Art100Widoczny);
    EXPECT_EQ(f.PolaTypu.Art28Art100, QStringLiteral(" Art. 100 ust.1 pkt 4"));
    f.CArt28Art100Click(true);
    EXPECT_TRUE(f.Wiersz().Art28Art100);

    // Another type hides the box: it keeps its tick, the row does not.
    typ("Sprzedaż krajowa");
    EXPECT_FALSE(f.PolaTypu.Art28Art100Widoczny);
    EXPECT_TRUE(f.Art28Art100);
    EXPECT_FALSE(f.Wiersz().Art28Art100);
    typ("Sprzedaż Poza Terytorium Kraju");
    EXPECT_TRUE(f.Wiersz().Art28Art100);

    // A tax point before 2010 hides it too.
    f.WpiszDateNaliczenia(QDate(2009, 12, 31));
    EXPECT_FALSE(f.PolaTypu.Art28Art100Widoczny);
    EXPECT_FALSE(f.Wiersz().Art28Art100);
    f.WpiszDateNaliczenia(QDate(2010, 1, 1));
    EXPECT_TRUE(f.Wiersz().Art28Art100);

    // An import of services: art. 28b.
    f.CKolumnaChange(KolumnaZakupu);
    typ("Import Usług");
    EXPECT_TRUE(f.PolaTypu.Art28Art100Widoczny);
    EXPECT_EQ(f.PolaTypu.Art28Art100, QStringLiteral(" Art. 28b ustawy"));
    f.CArt28Art100Click(false);
    EXPECT_FALSE(f.Wiersz().Art28Art100);

    // A new entry starts unticked.
    f.Przygotuj(ksiega(), firma(), QDate(2024, 3, 15), 0);
    EXPECT_FALSE(f.Art28Art100);
}

} // namespace model_deduction_test
} // namespace qx::book
