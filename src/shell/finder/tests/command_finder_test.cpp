// SPDX-License-Identifier: GPL-3.0-or-later
// The command finder: its list, the filter's markup and keys, and running an
// entry with the context chosen first.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/parameter_list.h"
#include "shell/finder/command_finder.h"
#include "shell/ribbon/ribbon_model.h"
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;

struct Wyszukiwarka : ::testing::Test {
    ModelWstazki model;
    WyszukiwarkaPolecen w;
    int kontekst = 2;
    QList<int> wybory, wykonane, zakladki;
    bool anuluj = false, zamknieta = false;
    QSet<int> ukryte;

    void SetUp() override
    {
        model.ZbudujWstazke();
        model.ZbudujListeRejestrowVAT({{"&1. Zakupy", 401}, {"&2. Sprzedaż", 402}});
        w.uslugi.RodzajKontekstu = [this] { return kontekst; };
        w.uslugi.WybierzKontekst = [this](int k) {
            wybory << k;
            return !anuluj;
        };
        w.uslugi.PozycjaWidoczna = [this](int id) { return !ukryte.contains(id); };
        w.uslugi.Zamknij = [this] { zamknieta = true; };
        w.uslugi.WybierzZakladke = [this](int z) { zakladki << z; };
        w.uslugi.Wykonaj = [this](int id) { wykonane << id; };
        w.ZbudujListe(model);
    }
    int wezel(const QString& podpis) const
    {
        for (int i = 0; i < int(w.Wezly().size()); ++i)
            if (w.Wezly()[i].pozycja.Podpis == podpis)
                return i;
        return -1;
    }
    QStringList widoczne() const
    {
        QStringList v;
        for (const auto& n : w.Wezly())
            if (n.widoczny)
                v << n.pozycja.Podpis;
        return v;
    }
};

TEST_F(Wyszukiwarka, ListHoldsTheRibbonCommandsOnceAndTheBookThreeTimes)
{
    QList<int> ids;
    for (const auto& n : w.Wezly())
        ids << n.pozycja.IdPolecenia;
    EXPECT_EQ(ids.count(36), 3);
    for (int id : {15, 126, 104, 113, 23, 44})
        EXPECT_FALSE(ids.contains(id)) << id;
    for (int id : {120, 75, 142, 34, 35, 12, 87, 112, 24})
        EXPECT_EQ(ids.count(id), 1) << id;
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.size(), 104 - 3 + 2 + 1);   // layout less 15, 126, 104; two book entries; one register
    EXPECT_GE(wezel(QStringLiteral("Dane firmy")), 0);   // no "&", no no-break space
    EXPECT_GE(wezel(QStringLiteral("Ewidencja przychodów i rozchodów (najem)")), 0);
    EXPECT_GE(wezel(QStringLiteral("2. Sprzedaż")), 0);
    // Built once per run.
    model.ZbudujListeRejestrowVAT({});
    w.ZbudujListe(model);
    EXPECT_GE(wezel(QStringLiteral("2. Sprzedaż")), 0);
}

TEST_F(Wyszukiwarka, EmptySearchShowsEverythingGreenWithSeventeenKeys)
{
    w.Filtruj(QString());
    const auto& n = w.Wezly();
    EXPECT_EQ(int(widoczne().size()), int(n.size()));
    EXPECT_EQ(n[0].tekst, QStringLiteral("Alt+<b><u>1</u></b>.<color=clGreen> ") + n[0].pozycja.Podpis
                               + QStringLiteral("</color>"));
    EXPECT_TRUE(n[16].tekst.startsWith(QStringLiteral("Alt+<b><u>H</u></b>.")));
    EXPECT_EQ(n[17].tekst, n[17].pozycja.Podpis);
}

TEST_F(Wyszukiwarka, CaptionMatchesAreRedSearchWordMatchesGreen)
{
    w.Filtruj(QStringLiteral("va"));
    const auto& n = w.Wezly();
    const int vat7 = wezel(QStringLiteral("Deklaracja VAT-7"));
    ASSERT_TRUE(n[vat7].widoczny);
    EXPECT_TRUE(n[vat7].tekst.endsWith(QStringLiteral("Deklaracja <color=clRed>VA</color>T-7"))) << n[vat7].tekst.toStdString();
    const int deklaracje = wezel(QStringLiteral("Deklaracje, formularze, zgłoszenia NIP firmy"));
    ASSERT_TRUE(n[deklaracje].widoczny);   // through "VAT7"
    EXPECT_TRUE(n[deklaracje].tekst.contains(QStringLiteral("<color=clGreen>")));
    EXPECT_FALSE(n[wezel(QStringLiteral("Kontrahenci"))].widoczny);

    // Words need not be adjacent; every one must occur.
    w.Filtruj(QStringLiteral("ustawienia firma"));
    EXPECT_EQ(widoczne(), QStringList{"Dane firmy"});
    w.Filtruj(QStringLiteral("faktura"));
    EXPECT_TRUE(widoczne().contains(QStringLiteral("Rejestry VAT")));
    EXPECT_EQ(widoczne().count(QStringLiteral("Ewidencja przychodów (ryczałt)")), 1);
    w.Filtruj(QStringLiteral("zzz"));
    EXPECT_TRUE(widoczne().isEmpty());
    w.Filtruj(QStringLiteral("   "));
    EXPECT_EQ(widoczne().size(), int(n.size()));
}

TEST_F(Wyszukiwarka, KeysReachTheVisibleEntriesUpToH)
{
    w.Filtruj(QStringLiteral("stawki"));
    const QStringList v = widoczne();
    ASSERT_GE(v.size(), 5);
    EXPECT_EQ(w.Wezly()[w.WezelKlawisza(u'5')].pozycja.Podpis, v[4]);
    EXPECT_EQ(w.WezelKlawisza(u'I'), -1);
    w.Filtruj(QString());
    EXPECT_EQ(w.WezelKlawisza(u'h'), 16);
    EXPECT_EQ(w.WezelKlawisza(u'I'), -1);
}

TEST_F(Wyszukiwarka, BookAtProgramLevelAsksForALumpSumFirmFirst)
{
    const int przed = qx::LicznikFormatek;
    w.UruchomPolecenie(wezel(QStringLiteral("Ewidencja przychodów (ryczałt)")), false);
    EXPECT_EQ(wybory, QList<int>{8});
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("TypDzialalnosci"), przed + 1).toString(),
              QStringLiteral("TylkoRyczalt"));
    EXPECT_TRUE(zamknieta);
    EXPECT_EQ(zakladki, QList<int>{1});
    EXPECT_EQ(wykonane, QList<int>{36});
    EXPECT_TRUE(w.Uruchomiono);
    qx::TListaParametrow::UsunKontekst(przed + 1);

    // In a firm the choice is skipped, unless Ctrl is held.
    kontekst = 8;
    wybory.clear();
    w.UruchomPolecenie(wezel(QStringLiteral("Kontrahenci")), false);
    EXPECT_TRUE(wybory.isEmpty());
    w.UruchomPolecenie(wezel(QStringLiteral("Ewidencja przychodów i rozchodów (najem)")), true);
    EXPECT_EQ(wybory, QList<int>{8});
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("TypDzialalnosci"), przed + 1).toString(),
              QStringLiteral("TylkoNajem"));
    qx::TListaParametrow::UsunKontekst(przed + 1);
}

TEST_F(Wyszukiwarka, CancelledOwnerChoiceRunsNothing)
{
    kontekst = 8;
    anuluj = true;
    w.UruchomPolecenie(wezel(QStringLiteral("Obliczenie podatku zryczałtowanego")), false);
    EXPECT_EQ(wybory, QList<int>{4});
    EXPECT_TRUE(wykonane.isEmpty());
    EXPECT_FALSE(zamknieta);
    // Program-level commands never ask.
    wybory.clear();
    anuluj = false;
    w.UruchomPolecenie(wezel(QStringLiteral("O programie")), false);
    EXPECT_TRUE(wybory.isEmpty());
    EXPECT_EQ(wykonane, QList<int>{70});
}

TEST_F(Wyszukiwarka, CommandHiddenInTheContextIsRefused)
{
    kontekst = 4;
    ukryte.insert(65);
    qx::RecordingPresenter rec;
    w.UruchomPolecenie(wezel(QStringLiteral("Obliczenie podatku zryczałtowanego")), false);
    EXPECT_TRUE(wykonane.isEmpty());
    EXPECT_FALSE(zamknieta);
    ASSERT_EQ(rec.messages().size(), 1);
    EXPECT_EQ(rec.messages()[0].text,
              QStringLiteral("Nie można uruchomić polecenia \n\"Obliczenie podatku zryczałtowanego\" \n dla tego podmiotu"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(rec.messages()[0].flags, qx::MB_ICONWARNING);
}

TEST(WyszukiwarkaZnaczniki, MarkupBecomesRichTextAndCaptionsAreEscaped)
{
    EXPECT_EQ(ZnacznikWyszukiwarkiNaHtml(QStringLiteral("Alt+<b><u>1</u></b>. A<color=clRed>&<x></color>")),
              QStringLiteral("Alt+<b><u>1</u></b>. A<span style=\"color:#d00000\">&amp;&lt;x&gt;</span>"));
}

} // namespace
