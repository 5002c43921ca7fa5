// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window with the menu side and the peripheral libraries
// wired in: the switches run the notices' and the desktop's steps, the
// declaration captions follow the year, and in ribbon mode a control runs
// the menu's handler and mirrors its item after a switch, the ribbon fits
// both screen sizes and its opened page stays open while the user works in it.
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
#include "ribbon_checks.h"

#include "book/art24d/art24d_run.h"
#include "book/art24d/art24d_state.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/filters/book_conditions.h"
#include "firms/opening_inventory.h"
#include "platform/db/procedures.h"
#include "shell/notices/art24d.h"
#include "support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolButton>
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

// The first entry into a book firm prepares its art. 24d state in the
// background, in a transaction that holds the database's write lock (on
// SQLite) for as long as the book takes: here the program's preparation
// holding it two seconds, as a big book's does. It starts only when the
// switch's steps are over, so the switch's own writes do not wait for it:
// the opening inventory's question, answered "Anuluj" once the preparation
// would have been under way, stores its "don't ask" mark at once.
TEST_P(ShellWiringTest, EnteringAFirmWritesBeforeItsBackgroundPreparationTakesTheLock)
{
    // The ends of the tests before: their preparations' answers.
    QCoreApplication::processEvents();
    const QDate miesiac(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    firma(5, QStringLiteral("Alfa"), miesiac, 1);
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                        "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1) VALUES (70, 5, ?, ?, 'FV/70', 2, 10, 12300000, 10000000)"),
         {miesiac, miesiac.addDays(14)});
    firms::registerOpeningInventoryCheck();
    struct Stan {
        QElapsedTimer zegar;
        std::atomic<bool> przelaczanie{false};
        std::atomic<bool> wTrakcie{false};   // started while the switch ran
        std::atomic<qint64> koniec{-1};
        QSemaphore ruszylo;
    };
    auto stan = std::make_shared<Stan>();
    stan->zegar.start();
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_24D_PREPARE_Dlugo"), [stan](qx::db::Connection& c, const QVariantList& a) {
            stan->wTrakcie = stan->przelaczanie.load();
            stan->ruszylo.release();
            qx::db::Transaction t(c);
            qx::book::RV_24D_PREPARE_ForFirma(c, a);
            QThread::msleep(2000);
            t.commit();
            stan->koniec = stan->zegar.elapsed();
            return qx::db::Result();
        });
    PodstawionaProcedura dlugo(QStringLiteral("RV_24D_PREPARE_ForFirma"), QStringLiteral("QX_TEST_24D_PREPARE_Dlugo"));
    // Reads the question a while: long enough for a preparation posted
    // before it to have taken the lock.
    struct Uzytkownik : MessagePresenter {
        Stan& stan;
        QStringList pytania;
        MessagePresenter* poprzedni;
        explicit Uzytkownik(Stan& s) : stan(s), poprzedni(setMessagePresenter(this)) {}
        ~Uzytkownik() override { setMessagePresenter(poprzedni); }
        int show(const QString& tekst, const QString&, int) override
        {
            pytania << tekst;
            stan.ruszylo.tryAcquire(1, 300);
            return IDCANCEL;
        }
    } uzytkownik(*stan);
    okno->show();

    stan->przelaczanie = true;
    QElapsedTimer przelaczenie;
    przelaczenie.start();
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    const qint64 trwalo = przelaczenie.elapsed();
    stan->przelaczanie = false;
    ASSERT_EQ(uzytkownik.pytania.size(), 1);
    EXPECT_TRUE(uzytkownik.pytania[0].startsWith(QStringLiteral("Nie znaleziono remanentu początkowego")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = "
                                    "'RemanentPrzyZmianieRoku' AND IDFirmyUdzialowca = 5"))
                  .toString(),
              QString::number(miesiac.year()));
    EXPECT_LT(trwalo, 2000);
    EXPECT_TRUE(Przygotowanie24dTrwa());

    for (int i = 0; i < 1000 && (Przygotowanie24dTrwa() || stan->koniec < 0); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(Przygotowanie24dTrwa());
    EXPECT_FALSE(stan->wTrakcie);
    EXPECT_GE(stan->koniec, 0);
    // The program's preparation ran: the entry's deadline is stored.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DATAWYKSIEGOWAN FROM RV_ZAPIS WHERE ID = 70")).toDate().isValid());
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

// The ribbon as the session start builds it (minimised, the default), in a
// firm and as an owner, at both screen sizes: every tab's caption whole and
// without scroll arrows, every group whole, every command on its page or in
// its collapsed group's list; the large screen collapses nothing.
TEST_P(ShellWiringTest, TheRibbonFitsTheMainWindowAtBothScreenSizes)
{
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 2);
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    OpcjeProgramu.NoweIkony = 2;
    okno->UstawStylMenu();
    shell::RibbonMenu* r = shell::BiezacyRibbon();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Zminimalizowana());
    auto* w = qobject_cast<shell::RibbonWidget*>(r->Widget());
    ASSERT_NE(w, nullptr);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    // The firm shows every tab but the owner's; the owner its own and
    // the program's.
    for (const auto& [rodzaj, id, liczba] : {std::tuple{8, 5, 11}, std::tuple{4, 7, 7}}) {
        ASSERT_TRUE(okno->ZmienKontekst(rodzaj, id, true));
        for (const QSize ekran : {QSize(1024, 768), QSize(1920, 1080)}) {
            okno->showNormal();
            okno->setGeometry(QRect(QPoint(0, 0), ekran));
            QTest::qWait(50);
            int zwiniete = 0;
            int zakladki = 0;
            for (int t = 0; t < shell::LiczbaZakladek; ++t) {
                if (!w->Zakladki()->isTabVisible(t) || !w->Zakladki()->isTabEnabled(t))
                    continue;
                ++zakladki;
                // A click on the tab pops its page open (a click on the
                // tab already open folds it: once more then).
                for (int i = 0; i < 2 && !(r->StronaRozwinieta() && r->WybranaZakladka() == t); ++i)
                    QTest::mouseClick(w->Zakladki(), Qt::LeftButton, {}, w->Zakladki()->tabRect(t).center());
                QTest::qWait(10);
                ASSERT_TRUE(r->StronaRozwinieta()) << t;
                const QString gdzie = QStringLiteral("%1 %2x%3 zakładka %4")
                                          .arg(rodzaj).arg(ekran.width()).arg(ekran.height()).arg(t);
                EXPECT_EQ(shell::test::BledyWstazki(*r, *okno), QStringList()) << gdzie.toStdString();
                EXPECT_EQ(okno->size(), ekran) << gdzie.toStdString();
                for (const shell::GrupaWstazki* g : r->Model().Zakladka(t)->grupy)
                    zwiniete += g->widoczna && w->Uklad(g->numer) == shell::UkladGrupy::Zwiniety;
            }
            EXPECT_EQ(zakladki, liczba) << rodzaj;
            if (ekran.width() == 1920)
                EXPECT_EQ(zwiniete, 0) << rodzaj;
            if (!ScreenshotFolder().isEmpty()) {
                r->WybierzZakladke(rodzaj == 8 ? 1 : 6);
                QTest::qWait(20);
                EXPECT_TRUE(SaveScreenshot(*okno, QStringLiteral("ribbon_%1_%2x%3.png")
                                                      .arg(rodzaj).arg(ekran.width()).arg(ekran.height())));
            }
        }
    }
}

// The minimised ribbon opened by a click on its tab stays open while the
// user works in it: commands that open no window leave it, and so does a
// drop-down list closed with Esc. It folds when the user leaves it: a click
// outside it, Esc, a second click on its tab, another window taking the
// focus. Esc there only folds it: the window in front does not see it.
TEST_P(ShellWiringTest, TheOpenedRibbonStaysOpenWhileTheUserWorksInIt)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    OpcjeProgramu.NoweIkony = 2;
    okno->UstawStylMenu();
    shell::RibbonMenu* r = shell::BiezacyRibbon();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Zminimalizowana());
    auto* w = qobject_cast<shell::RibbonWidget*>(r->Widget());
    okno->show();
    okno->setGeometry(QRect(0, 0, 1024, 768));
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    // Whatever modal window a command or a key let through opened.
    QStringList okna;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&okna] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            okna << m->windowTitle();
            m->close();
        }
    });
    straz.start(20);

    constexpr int kUkladOkien = 10;
    QTabBar* zakladki = w->Zakladki();
    const auto otworz = [&](int t) {
        QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(t).center());
        QTest::qWait(10);
        return r->StronaRozwinieta() && r->WybranaZakladka() == t;
    };
    QMdiArea* obszar = okno->ObszarMdi();
    for (const QString& tytul : {QStringLiteral("Pierwsze"), QStringLiteral("Drugie")}) {
        auto* podokno = obszar->addSubWindow(new QWidget);
        podokno->setWindowTitle(tytul);
        podokno->resize(300, 200);
        podokno->show();
    }
    QTest::qWait(20);
    const qsizetype podokna = obszar->subWindowList().size();
    const auto polozenia = [obszar] {
        QList<QRect> wynik;
        for (QMdiSubWindow* p : obszar->subWindowList())
            if (p->windowTitle() == QStringLiteral("Pierwsze") || p->windowTitle() == QStringLiteral("Drugie"))
                wynik << p->geometry();
        return wynik;
    };

    ASSERT_TRUE(otworz(kUkladOkien));
    // Three commands in a row from the open page, no tab clicked between.
    for (const int id : {67, 68, 69}) {
        const QList<QRect> przed = polozenia();
        QToolButton* b = w->Przycisk(id);
        ASSERT_TRUE(b && b->isVisible()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_NE(polozenia(), przed) << id;
        EXPECT_TRUE(r->StronaRozwinieta()) << id;
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("StronyWstazki"))->isVisible()) << id;
    }
    // A click on the page between its buttons is work in it too.
    QWidget* strona = w->findChild<QWidget*>(QStringLiteral("StronaWstazki%1").arg(kUkladOkien));
    QTest::mouseClick(strona, Qt::LeftButton, {}, QPoint(strona->width() - 5, 5));
    EXPECT_TRUE(r->StronaRozwinieta());

    // A drop-down list closed with Esc: the list goes, the page stays.
    ASSERT_TRUE(otworz(1));
    QToolButton* udzialowcy = w->Przycisk(112);
    ASSERT_TRUE(udzialowcy && udzialowcy->isVisible() && udzialowcy->menu());
    bool lista = false;
    QTimer::singleShot(50, [&lista] {
        if (QWidget* p = QApplication::activePopupWidget()) {
            lista = true;
            QTest::keyClick(p, Qt::Key_Escape);
        }
    });
    if (udzialowcy == w->PrzyciskGrupy(6) || udzialowcy->popupMode() == QToolButton::InstantPopup)
        QTest::mouseClick(udzialowcy, Qt::LeftButton);
    else
        udzialowcy->showMenu();
    QTest::qWait(20);
    EXPECT_TRUE(lista);
    EXPECT_TRUE(r->StronaRozwinieta());

    QDialog inne(okno.get());
    inne.setWindowTitle(QStringLiteral("Inne okno"));
    const std::pair<const char*, std::function<void()>> wyjscia[] = {
        {"klik poza wstążką", [&] { QTest::mouseClick(obszar->viewport(), Qt::LeftButton, {}, QPoint(600, 400)); }},
        {"Esc", [&] {
             QWidget* f = QApplication::focusWidget() ? QApplication::focusWidget() : okno.get();
             QTest::keyClick(f, Qt::Key_Escape);
         }},
        // The window in front, which Esc would close, does not see it.
        {"Esc w oknie", [&] {
             QMdiSubWindow* p = obszar->subWindowList().constLast();
             obszar->setActiveSubWindow(p);
             p->widget()->setFocusPolicy(Qt::StrongFocus);
             p->widget()->setFocus();
             int klawisze = 0;
             struct Licznik : QObject {
                 int& n;
                 explicit Licznik(int& l) : n(l) {}
                 bool eventFilter(QObject*, QEvent* e) override
                 {
                     n += e->type() == QEvent::KeyPress;
                     return false;
                 }
             } licznik(klawisze);
             p->widget()->installEventFilter(&licznik);
             QTest::keyClick(p->widget(), Qt::Key_Escape);
             p->widget()->removeEventFilter(&licznik);
             EXPECT_EQ(klawisze, 0);
         }},
        {"ponowny klik zakładki",
         [&] { QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(kUkladOkien).center()); }},
        {"inne okno", [&] {
             inne.show();
             inne.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&inne));
         }},
    };
    for (const auto& [nazwa, wyjdz] : wyjscia) {
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get())) << nazwa;
        ASSERT_TRUE(otworz(kUkladOkien)) << nazwa;
        wyjdz();
        QTest::qWait(20);
        EXPECT_FALSE(r->StronaRozwinieta()) << nazwa;
        EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("StronyWstazki"))->isVisible()) << nazwa;
        EXPECT_TRUE(r->Zminimalizowana()) << nazwa;
    }
    inne.hide();
    // Esc folded the page and nothing else.
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okna, QStringList());
    EXPECT_EQ(obszar->subWindowList().size(), podokna);
}

INSTANTIATE_TEST_SUITE_P(Db, ShellWiringTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
