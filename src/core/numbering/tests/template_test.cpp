// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

struct TemplateCase {
    const char* szablon;
    int miesiac;
    int rok;
    int licznik;
    const char* numer;
    const char* komunikat;   // "" when none
};

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, GivesTheNumberOrTheWarning)
{
    const TemplateCase& c = GetParam();
    RecordingPresenter rec;
    const QString numer =
        NumerWgSzablonu(QString::fromUtf8(c.szablon), c.miesiac, c.rok, c.licznik);
    EXPECT_EQ(numer.toStdString(), c.numer);
    if (*c.komunikat) {
        ASSERT_EQ(rec.messages().size(), 1);
        EXPECT_EQ(rec.messages()[0].text.toStdString(), c.komunikat);
        EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(rec.messages()[0].flags, 48);
    } else {
        EXPECT_TRUE(rec.messages().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateTest,
    ::testing::Values(
        TemplateCase{"LP #/$$$$", 1, 2024, 1, "LP 1/2024", ""},
        TemplateCase{"LP #/$$$$", 5, 2024, 7, "LP 7/2024", ""},
        TemplateCase{"##/@@/$$", 3, 2024, 7, "07/03/24", ""},
        TemplateCase{"###/@@/$$$$", 3, 2024, 12, "012/03/2024", ""},
        TemplateCase{"#/@/$$", 10, 2024, 1234, "1234/10/24", ""},
        TemplateCase{"#/@/$$", 3, 2024, 5, "5/3/24", ""},
        // Every occurrence is replaced; "$$$$" wins over "$$", "@@" over "@".
        TemplateCase{"$$$$-#### ($$$$) @@", 11, 2025, 42, "2025-0042 (2025) 11", ""},
        TemplateCase{"R$$ M@ #", 12, 2009, 3, "R09 M12 3", ""},
        TemplateCase{"#/#/$$$$", 1, 2024, 1, "", "Numer jest niespójny!"},
        TemplateCase{"#/@@", 1, 2024, 1, "", "Brak składowej dla roku!"},
        TemplateCase{"$$$$/@@", 1, 2024, 1, "", "Brak składowej dla numeru!"},
        TemplateCase{"", 1, 2024, 1, "", "Brak składowej dla roku!"},
        // No year wins over no counter.
        TemplateCase{"@@", 1, 2024, 1, "", "Brak składowej dla roku!"}));

TEST(Prefix, FixedKindsHaveTheirPrefixOthersNone)
{
    const struct {
        int rodzaj;
        const char* przedrostek;
    } cases[] = {{-1, "LP"}, {-2, "UZ"}, {-7, "ZF"}, {-8, "PF"}, {-9, "NK"}, {1, "RE"}, {2, "ZE"},
                 {3, "AM"},  {4, "SK"},  {5, "SP"},  {6, "WK"},  {10, "KK"}, {11, "KR"}, {0, ""},
                 {7, ""},    {9, ""},    {-3, ""},   {12, ""},   {1234, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PrzedrostekZrodla(c.rodzaj).toStdString(), c.przedrostek) << c.rodzaj;
}

TEST(Decision, TheAnswersOfTheQuestionMeanWhatTheirButtonsSay)
{
    const struct {
        int wynik;
        TDecyzjaNumeru decyzja;
    } cases[] = {{2, TDecyzjaNumeru::NieZapisuj},   {1, TDecyzjaNumeru::Zapisz},
                 {6, TDecyzjaNumeru::NastepnyNumer}, {7, TDecyzjaNumeru::PierwszyWolny},
                 {0, TDecyzjaNumeru::NastepnyNumer}, {5, TDecyzjaNumeru::NastepnyNumer}};
    for (const auto& c : cases)
        EXPECT_EQ(DecyzjaZOdpowiedzi(c.wynik), c.decyzja) << c.wynik;
}

TEST(Decision, TheQuestionNamesTheTakenNumber)
{
    const TPytanieNumeracji p = PytanieODuplikat(QStringLiteral("LP 3/2024"));
    EXPECT_EQ(p.Podpis, QStringLiteral("Decyzja"));
    EXPECT_EQ(p.Naglowek, QStringLiteral("Problem z nadaniem numeru"));
    EXPECT_EQ(p.Tekst, QStringLiteral("Dokument o numerze : LP 3/2024 już istnieje w systemie."));
    EXPECT_TRUE(p.DrugiTekst.isEmpty());
    EXPECT_EQ(p.B1, QStringLiteral("&Nie zapisuj"));
    EXPECT_EQ(p.B2, QStringLiteral("&Zapisz"));
    EXPECT_EQ(p.B3, QStringLiteral("&Weź następny numer"));
    EXPECT_EQ(p.B4, QStringLiteral("Weź &pierwszy wolny"));
    EXPECT_EQ(p.Fokus, 1);
}

} // namespace
} // namespace qx
