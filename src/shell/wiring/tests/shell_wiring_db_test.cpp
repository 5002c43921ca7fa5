// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window with the menu side and the peripheral libraries
// wired in: the switches run the notices' and the desktop's steps, the
// declaration captions follow the year, and in ribbon mode a control runs
// the menu's handler and mirrors its item after a switch.
#include "shell_fixture.h"

#include "shell/closing/closing.h"
#include "shell/context/context_services.h"
#include "shell/finder/szukanie_menu.h"
#include "shell/info/desktop_links.h"
#include "shell/info/ui/panel_informacyjny.h"
#include "core/ui/url_opener.h"
#include "shell/main_window.h"
#include "shell/maintenance/maintenance.h"
#include "shell/menu/menu_commands.h"
#include "shell/menu/shell_menu_install.h"
#include "shell/notices/declaration_captions.h"
#include "shell/notices/notice_services.h"
#include "shell/ribbon/ribbon_menu.h"
#include "shell/ribbon/ribbon_tables.h"
#include "shell/wiring/shell_wiring.h"

#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/filters/book_conditions.h"
#include "support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>

namespace qx::test {
namespace {

class ShellWiringTest : public ShellContextDbTest {
protected:
    void SetUp() override
    {
        ShellContextDbTest::SetUp();
        kontekst.reset();
        addUser(2000, {1});
        PokazujPulpit = true;
        qx::ZainstalujStroneMenuOknaGlownego();
        qx::ZainstalujPowiazaniaOknaGlownego();
        okno = std::make_unique<TFMain>();
        okno->UstawModulDanych(dm.get());
        UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return okno->RodzajKontekstu(); });
        nagrywaj(UslugiKontekstu.SprawdzWzorKsiegi2007, "2007");
        nagrywaj(UslugiKontekstu.UstawMiesiac24dPDOF, "miesiac24d");
        nagrywaj(UslugiKontekstu.PokazPulpitPoZmianieKontekstu, "pulpit");
        nagrywaj(UslugiKontekstu.PokazKomunikatyStartowe, "startowe");
        // The firm-entry checks run as one step, in their order; "kroki"
        // marks where the step ran.
        shell::registerFirmEntryChecks();
        ASSERT_EQ(UslugiKontekstu.KontroleFirmy.nazwy(),
                  (QStringList{"SprawdzMP2013", "OdswiezListeSTC212", "PrzeliczTrybKasowy",
                               "AktualizujRozrachunkiWielokrotne"}));
        UslugiKontekstu.KontroleFirmy.dodaj(QStringLiteral("Test.Kroki"), 1000,
                                            [this](TDataM&) { wywolania << QStringLiteral("kroki"); });
        ASSERT_TRUE(UslugiKontekstu.SprawdzAuto24dPDOF);
        const auto auto24d = UslugiKontekstu.SprawdzAuto24dPDOF.podmien({});
        UslugiKontekstu.SprawdzAuto24dPDOF.podmien([this, auto24d](int a) {
            wywolania << QStringLiteral("auto24d");
            auto24d(a);
        });
        ASSERT_TRUE(UslugiKontekstu.CzySaZapisyDoWyksiegowania);
        const auto zapisy = UslugiKontekstu.CzySaZapisyDoWyksiegowania.podmien({});
        UslugiKontekstu.CzySaZapisyDoWyksiegowania.podmien([this, zapisy](int f, const QDate& d) {
            wywolania << QStringLiteral("24d:%1:%2").arg(f).arg(d.toString(Qt::ISODate));
            return zapisy(f, d);
        });
        ASSERT_TRUE(UslugiPowiadomien.PokazCoNowego);
        UslugiPowiadomien.PokazCoNowego.podmien([this] { wywolania << QStringLiteral("coNowego"); });
    }
    void TearDown() override
    {
        okno.reset();
        qx::UsunPowiazaniaOknaGlownego();
        TFMain::DomyslneHaki() = {};
        qx::UslugiMenu = {};
        qx::Zamykanie().Kroki = {};
        UsunFunkcjeMenu();
        OpcjeProgramu = TOpcjeProgramu{};
        ShellContextDbTest::TearDown();
    }
    void nagrywaj(THak<void()>& hak, const char* nazwa)
    {
        ASSERT_TRUE(hak) << nazwa;
        const auto f = hak.podmien({});
        const QString n = QString::fromLatin1(nazwa);
        hak.podmien([this, f, n] {
            wywolania << n;
            f();
        });
    }
    QStringList wezWywolania()
    {
        const QStringList w = wywolania;
        wywolania.clear();
        return w;
    }
    static int idPolecenia(const char* pozycja)
    {
        for (int id = 0; id <= 146; ++id)
            if (shell::NazwaPozycjiMenu(id) == QLatin1String(pozycja))
                return id;
        return -1;
    }

    std::unique_ptr<TFMain> okno;
    QStringList wywolania;
};

TEST_P(ShellWiringTest, SwitchesRunTheNoticesAndTheDesktop)
{
    firma(5, QStringLiteral("Alfa"), QDate(2007, 10, 1), 1);
    firma(6, QStringLiteral("Beta"), QDate(2011, 3, 1), 3);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 2);
    okno->show();

    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    EXPECT_EQ(wezWywolania(), (QStringList{"pulpit", "startowe", "coNowego"}));
    ASSERT_NE(FPanelInformacyjny, nullptr);
    EXPECT_TRUE(okno->ObszarMdi()->isAncestorOf(FPanelInformacyjny));

    // A book firm in 2007: the layout check right after loading, the art.
    // 24d steps, the reminder's question for the month's last day, the
    // firm-entry steps, then the common tail.
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    EXPECT_EQ(wezWywolania(), (QStringList{"2007", "miesiac24d", "auto24d", "24d:5:2007-10-31", "kroki",
                                           "pulpit", "startowe", "coNowego"}));
    const OpisyDeklaracji d2007 = UstawOpisyDeklaracji(2007);
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mZaliczkaNaPodatekDochodowy"))->text(), d2007.ZaliczkaNaPodatekDochodowy);
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mDeklaracjaB2"))->text(), d2007.DeklaracjaB2);

    ASSERT_TRUE(okno->ZmienKontekst(4, 7, true));
    EXPECT_EQ(wezWywolania(), (QStringList{"pulpit", "startowe", "coNowego"}));

    // A lump-sum firm: no book steps, no 2007 check.
    ASSERT_TRUE(okno->ZmienKontekst(8, 6, true));
    EXPECT_EQ(wezWywolania(), (QStringList{"24d:6:2011-03-31", "kroki", "pulpit", "startowe", "coNowego"}));
    const OpisyDeklaracji d2011 = UstawOpisyDeklaracji(2011);
    EXPECT_EQ(okno->Pozycja(QStringLiteral("mZaliczkaNaPodatekDochodowy"))->text(), d2011.ZaliczkaNaPodatekDochodowy);

    // The rates of the book conditions are the context's.
    StawkiRyczaltu = {8.5, 3, 5.5, 10, 17, 20};
    EXPECT_EQ(StawkiRyczaltuWarunkow(), StawkiRyczaltu);

    // Turned off for the run: the switch leaves the desktop closed.
    PokazujPulpit = false;
    delete FPanelInformacyjny;
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, true));
    EXPECT_EQ(FPanelInformacyjny, nullptr);
    PokazujPulpit = true;
}

// The art. 24d run of a month that finds an earlier one missing moves the
// working month there; the hook goes with the window's wiring.
TEST_P(ShellWiringTest, TheArt24dRunOfAnEarlierMonthMovesTheWorkingMonthThere)
{
    firma(5, QStringLiteral("Alfa"), QDate(2014, 3, 1), 1);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    ASSERT_EQ(AktualnyMiesiac, QDate(2014, 3, 1));
    ASSERT_TRUE(bool(UslugiPowiadomien.WykonajOperacje24dWMiesiacu));
    RecordingPresenter boxes;
    UslugiPowiadomien.WykonajOperacje24dWMiesiacu.wywolaj(QDate(2014, 1, 31));
    EXPECT_EQ(AktualnyMiesiac, QDate(2014, 1, 1));
    qx::UsunPowiazaniaOknaGlownego();
    EXPECT_FALSE(bool(UslugiPowiadomien.WykonajOperacje24dWMiesiacu));
}

TEST_P(ShellWiringTest, DesktopMenuItemsAndLinksGoToTheDesktop)
{
    // No browser in tests.
    const auto poprzedni = UstawOtwieraczAdresow([](const QUrl&) { return true; });
    PokazujPulpit = false;
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    EXPECT_EQ(FPanelInformacyjny, nullptr);
    const qsizetype przed = komunikaty.messages().size();
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mPulpitInformacyjny")));
    ASSERT_NE(FPanelInformacyjny, nullptr);
    delete FPanelInformacyjny;
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("Pulpitinformacyjny1")));
    ASSERT_NE(FPanelInformacyjny, nullptr);
    ASSERT_TRUE(UruchomPozycjeMenu(QStringLiteral("mZnajdzBiuroRachunkowe")));
    for (qsizetype i = przed; i < komunikaty.messages().size(); ++i)
        EXPECT_NE(komunikaty.messages()[i].text, KomunikatFunkcjaNiedostepna());
    UstawOtwieraczAdresow(poprzedni);
    PokazujPulpit = true;
}

TEST_P(ShellWiringTest, RibbonControlRunsTheMenuHandlerAndMirrorsItsItem)
{
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 2);
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    OpcjeProgramu.NoweIkony = 2;
    okno->UstawStylMenu();
    shell::RibbonMenu* r = shell::BiezacyRibbon();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(okno->menuBar()->isVisibleTo(okno.get()));
    EXPECT_TRUE(TrybWstazki());
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));

    int uruchomienia = 0;
    ZarejestrujFunkcjeMenu(QStringLiteral("mDiagnostykaZapisow"), [&](int) { ++uruchomienia; });
    const int diagnostyka = idPolecenia("mDiagnostykaZapisow");
    ASSERT_GE(diagnostyka, 0);
    r->Wykonaj(diagnostyka);
    EXPECT_EQ(uruchomienia, 1);

    // Renumbering: hidden at program level, shown in a firm, hidden for an owner.
    const int renumeracja = idPolecenia("mRenumeracja");
    ASSERT_GE(renumeracja, 0);
    EXPECT_FALSE(r->Model().Kontrolka(renumeracja)->widoczna);
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    EXPECT_TRUE(r->Model().Kontrolka(renumeracja)->widoczna);
    EXPECT_TRUE(r->PoleceniaWlaczone());
    if (!ScreenshotFolder().isEmpty()) {
        okno->show();
        okno->resize(1024, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        QTest::qWait(50);
        EXPECT_TRUE(SaveScreenshot(*okno, QStringLiteral("main_window_firm_ribbon.png")));
    }
    okno->Pozycja(QStringLiteral("mRenumeracja"))->setEnabled(false);
    ASSERT_TRUE(okno->ZmienKontekst(4, 7, true));
    EXPECT_FALSE(r->Model().Kontrolka(renumeracja)->widoczna);
    EXPECT_FALSE(r->Model().Kontrolka(renumeracja)->dostepna);

    // A cancelled owner choice is seen by the finder.
    const auto odrzucWybor = [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    };
    QTimer::singleShot(0, odrzucWybor);
    UslugiMenu.WybierzUdzialowca.wywolaj();
    EXPECT_TRUE(okno->WyborAnulowany);
    okno->WyborAnulowany = false;
    bool wybrano = true;
    QTimer::singleShot(0, [&] {
        shell::TFSzukanieMenu& f = shell::OknoWyszukiwarki();
        QTimer::singleShot(0, odrzucWybor);
        wybrano = f.Wyszukiwarka.uslugi.WybierzKontekst(4);
        f.reject();
    });
    ASSERT_TRUE(UruchomFunkcjeMenu(QStringLiteral("mSzukanieMenu")));
    EXPECT_TRUE(okno->WyborAnulowany);
    EXPECT_FALSE(wybrano);

    // Classic mode again: no ribbon, the menu bar back.
    OpcjeProgramu.NoweIkony = 1;
    okno->UstawStylMenu();
    EXPECT_EQ(shell::BiezacyRibbon(), nullptr);
    EXPECT_TRUE(okno->menuBar()->isVisibleTo(okno.get()));
}

// The program ends in ribbon mode: the ribbon goes with the window, before
// the window is half destroyed.
TEST_P(ShellWiringTest, WindowDestroyedInRibbonModeTakesTheRibbonWithIt)
{
    OpcjeProgramu.NoweIkony = 2;
    okno->UstawStylMenu();
    ASSERT_NE(shell::BiezacyRibbon(), nullptr);
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    okno.reset();
    EXPECT_EQ(shell::BiezacyRibbon(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Db, ShellWiringTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
