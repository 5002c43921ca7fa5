// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts, captions, report lines and popup geometry.
#include "shell/notices/art24d.h"
#include "shell/notices/book_correction.h"
#include "shell/notices/declaration_captions.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_builders.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

struct RokOpisow {
    int rok;
    bool nowe;
};

class OpisyDeklaracjiTest : public ::testing::TestWithParam<RokOpisow> {};

TEST_P(OpisyDeklaracjiTest, CaptionsFollowTheWorkingYear)
{
    const auto o = UstawOpisyDeklaracji(GetParam().rok);
    if (GetParam().nowe) {
        EXPECT_EQ(o.SkladnikiFormularzaPIT, QStringLiteral("Składniki formularza zaliczki na podatek dochodowy"));
        EXPECT_EQ(o.ZaliczkaNaPodatekDochodowy, QStringLiteral("Formularz zaliczki na podatek dochodowy"));
        EXPECT_EQ(o.PodpowiedzBPit5, QStringLiteral("Formularz zaliczki na podatek dochodowy"));
        EXPECT_EQ(o.ZaliczkaNaPodatekOdDokonanychWyplat, QStringLiteral("Formularz podatku od dokonanych wypłat"));
        EXPECT_EQ(o.DeklaracjeUdzialowca, QStringLiteral("Deklaracje, formularze, zgłoszenia NIP"));
        EXPECT_EQ(o.DeklaracjaB2, QStringLiteral("Deklaracje, formularze, zgłoszenia NIP"));
    } else {
        EXPECT_EQ(o.SkladnikiFormularzaPIT, QStringLiteral("Składniki deklaracji PIT-5/5L"));
        EXPECT_EQ(o.ZaliczkaNaPodatekDochodowy, QStringLiteral("PIT-5/5L za aktualny miesiąc"));
        EXPECT_EQ(o.PodpowiedzBPit5, QStringLiteral("PIT-5/5L za aktualny miesiąc"));
        EXPECT_EQ(o.ZaliczkaNaPodatekOdDokonanychWyplat, QStringLiteral("Pit-4 za aktualny miesiąc"));
        EXPECT_EQ(o.DeklaracjeUdzialowca, QStringLiteral("Przegląd deklaracji"));
        EXPECT_EQ(o.DeklaracjaB2, QStringLiteral("Przegląd deklaracji"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lata, OpisyDeklaracjiTest,
                         ::testing::Values(RokOpisow{2006, false}, RokOpisow{2007, true}, RokOpisow{2031, true}));

TEST(KorektaKsiegi, EntryLineFieldsAreRightAlignedAndLongValuesShiftTheRest)
{
    EXPECT_EQ(LiniaZapisuKorekty(QStringLiteral("DATA ZAPISU"), QStringLiteral("NR DOKUMENTU"),
                                 QStringLiteral("NR ZAPISU KSIEGI")),
              QStringLiteral("  -      DATA ZAPISU        NR DOKUMENTU         NR ZAPISU KSIEGI"));
    EXPECT_EQ(LiniaZapisuKorekty(QStringLiteral("2007.03.05"), QStringLiteral("FV/1"), QStringLiteral("12")),
              QStringLiteral("  -       2007.03.05                FV/1                       12"));
    const QString dlugi(30, QLatin1Char('9'));
    const QString linia = LiniaZapisuKorekty(QStringLiteral("2007.03.05"), dlugi, QStringLiteral("12"));
    EXPECT_EQ(linia.size(), 5 + 15 + 30 + 25);
    EXPECT_EQ(linia, QStringLiteral("  -       2007.03.05") + dlugi + QString(23, QLatin1Char(' ')) + QStringLiteral("12"));
}

TEST(KorektaKsiegi, SecondSetAloneGivesOnlyTheSecondBlock)
{
    const auto linie = LinieKorektyKsiegi(QStringLiteral("Firma Pełna"), {},
                                          {{QStringLiteral("7"), QStringLiteral("FV 1"), QDate(2007, 2, 1)}});
    ASSERT_EQ(linie.size(), 16);
    EXPECT_EQ(linie[1].Tekst, QStringLiteral("Dotyczy firmy Firma Pełna"));
    EXPECT_TRUE(linie[3].Czerwona && linie[3].Podkreslona && linie[3].Pogrubiona);
    EXPECT_EQ(linie[6].Tekst,
              QStringLiteral("Program wykrył brak przypisania niektórych zapisów z kolumny 13 do właściwego rejestru VAT."));
    EXPECT_FALSE(linie[7].Pogrubiona);
    EXPECT_EQ(linie[13].Tekst, QStringLiteral("     "));
    EXPECT_EQ(linie[15].Tekst, LiniaZapisuKorekty(QStringLiteral("2007.02.01"), QStringLiteral("FV 1"),
                                                  QStringLiteral("7")));
    EXPECT_FALSE(linie[15].Pogrubiona);
}

TEST(KorektaKsiegi, BothSetsGiveBothBlocksAndNoSetsNothing)
{
    EXPECT_TRUE(LinieKorektyKsiegi(QStringLiteral("F"), {}, {}).isEmpty());
    const auto linie = LinieKorektyKsiegi(QStringLiteral("F"), {{QStringLiteral("Zakupy")}, {QStringLiteral("Koszty")}},
                                          {{QStringLiteral("7"), QStringLiteral("FV 1"), QDate(2007, 2, 1)}});
    // 12 fixed lines, one per register, three closing lines; then the second block.
    ASSERT_EQ(linie.size(), 12 + 2 + 3 + 16);
    EXPECT_EQ(linie[8].Tekst,
              QStringLiteral("Wpisy te zostały skorygowane poprzez przyporządkowanie do właściwych rejestrów VAT."));
    EXPECT_EQ(linie[10].Tekst,
              QStringLiteral("(menu Administracja/Renumeracja) zapisów w niżej wymienionych rejestrach VAT :"));
    EXPECT_EQ(linie[12].Tekst, QStringLiteral("  -  Zakupy"));
    EXPECT_FALSE(linie[12].Pogrubiona);
    EXPECT_EQ(linie[13].Tekst, QStringLiteral("  -  Koszty"));
    EXPECT_FALSE(linie[14].Pogrubiona);
    EXPECT_FALSE(linie[15].Pogrubiona);
    EXPECT_TRUE(linie[16].Pogrubiona);
    EXPECT_EQ(linie[18].Tekst, QStringLiteral("Dotyczy firmy F"));
}

TEST(Art24d, StartMonthFromStoredText)
{
    EXPECT_EQ(MiesiacZTekstu24d(QStringLiteral("20240301")), QDate(2024, 3, 1));
    EXPECT_EQ(MiesiacZTekstu24d(QStringLiteral("abcdef")), QDate(2013, 1, 1));
    EXPECT_EQ(MiesiacZTekstu24d(QStringLiteral("2020xx01")), QDate(2020, 1, 1));
    EXPECT_EQ(MiesiacZTekstu24d(QStringLiteral("20201501")), QDate(2020, 1, 1));
}

class Przypomnienie24dTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AktualnaFirma = {};
        AktualnaFirma.Auto24D = 1;
        AktualnyMiesiac = QDate(2024, 3, 1);
    }
    void TearDown() override
    {
        AktualnaFirma = {};
        AktualnyMiesiac = {};
    }
};

TEST_F(Przypomnienie24dTest, StartOfJanuary2013GivesTheShortPopup)
{
    AktualnaFirma.Miesiac24d = QDate(2013, 1, 1);
    const auto p = Przypomnienie24dPDOF();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Tekst, QStringLiteral("Uwaga|Istnieje konieczność uruchomienia na koniec aktualnego miesiąca "
                                       "(marzec 2024) operacji wynikających z przepisów art 24d ustawy o PDOF."));
    EXPECT_EQ(p->Markup, UtworzMarkupKomunikatu(p->Tekst, 5));
    EXPECT_EQ(p->Szerokosc, 320);
    EXPECT_EQ(p->Wysokosc, 130);
    EXPECT_EQ(p->Pozycja1, (ProstokatPopup{10, 15, 310, 90}));
    EXPECT_EQ(p->Pozycja2, (ProstokatPopup{10, 95, 310, 120}));
    EXPECT_EQ(p->TekstLinku, QStringLiteral("Kliknij, aby uruchomić teraz operacje z art 24d PDOF"));
    EXPECT_EQ(p->IdLinku, 1000);
}

TEST_F(Przypomnienie24dTest, LaterStartAddsTheSecondParagraphAndHeight)
{
    AktualnaFirma.Miesiac24d = QDate(2013, 2, 1);
    const auto p = Przypomnienie24dPDOF();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Tekst.endsWith(QStringLiteral(
        "ustawy o PDOF.<LineBreak/>|Automatyczna kontrola zapisów pod kątem art 24d PDOF prowadzona jest w tej "
        "firmie od dnia 01.02.2013")));
    EXPECT_EQ(p->Wysokosc, 210);
    EXPECT_EQ(p->Pozycja1, (ProstokatPopup{10, 15, 310, 170}));
    EXPECT_EQ(p->Pozycja2, (ProstokatPopup{10, 175, 310, 200}));
}

TEST_F(Przypomnienie24dTest, NoPopupWithoutControlOrWithAutomaticOff)
{
    AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
    EXPECT_FALSE(Przypomnienie24dPDOF());
    AktualnaFirma.Miesiac24d = QDate(2024, 1, 1);
    AktualnaFirma.Auto24D = 0;
    EXPECT_FALSE(Przypomnienie24dPDOF());
    AktualnaFirma.Auto24D = -1;
    EXPECT_TRUE(Przypomnienie24dPDOF());
}

TEST(Art24d, MessageBarTexts)
{
    const auto p = PasekMiesiaca24d(QDate(2024, 3, 1));
    EXPECT_EQ(p.Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(p.Obrazek, 6000);
    EXPECT_EQ(p.IdPolecenia, 18);
    EXPECT_EQ(p.TekstPrzycisku, QStringLiteral("Otwórz konfigurację firmy"));
    EXPECT_EQ(p.PodpowiedzPrzycisku, QStringLiteral("Kliknij,aby otworzyć konfigurację firmy"));
    EXPECT_TRUE(p.Tekst.contains(QStringLiteral(
        "ustawiony został na <Bold><Run Foreground=\"Red\">marzec 2024</Run></Bold>. Operacje przed tą datą będą "
        "uważane za przeprowadzone prawidłowo.   Kliknij przycisk \"Otwórz konfigurację firmy\"")));
    EXPECT_TRUE(p.Tekst.contains(QStringLiteral("wybierz \"Ewidencje księgowe\\Ustawienia ewidencji\",aby")));
    const auto a = PasekAuto24d();
    EXPECT_EQ(a.IdPolecenia, 18);
    EXPECT_TRUE(a.Tekst.contains(QStringLiteral("jest wyłączona. Kliknij przycisk")));
    EXPECT_TRUE(a.Tekst.contains(
        QStringLiteral("\"Ewidencje księgowe\\Ustawienia ewidencji\\Aktualizuj na bieżąco stan operacji\",aby")));
}

} // namespace
} // namespace qx
