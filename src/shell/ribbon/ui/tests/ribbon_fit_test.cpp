// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon on a small and a large screen: every tab's caption shows whole
// without scrolling, and a group the window has no room for takes small
// buttons or collapses into a list of its commands. With QX_SCREENSHOT_DIR
// set the pictures of both menu modes are kept there.
#include "../ribbon_widget.h"
#include "shell/ribbon/ribbon_menu.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include "ribbon_checks.h"
#include "test_menu.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;

void zachowajOkno(QWidget& okno, const QString& nazwa, const QSize& ekran)
{
    if (!qx::test::ScreenshotFolder().isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(qx::test::SaveScreenshot(
            okno, QStringLiteral("%1_%2x%3.png").arg(nazwa).arg(ekran.width()).arg(ekran.height())));
    }
}

// The main window over the stand-in menu at a screen's size.
struct OknoGlowne {
    explicit OknoGlowne(const QSize& ekran)
    {
        okno.resize(ekran);
        okno.show();
    }
    QMainWindow okno;
    qx::shell::test::MenuProbne menu{okno};
};

TEST(RibbonFit, EveryTabAndEveryCommandIsInSightOrInItsCollapsedGroup)
{
    for (const QSize ekran : {QSize(1024, 768), QSize(1920, 1080)}) {
        OknoGlowne o(ekran);
        QMainWindow& okno = o.okno;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        zachowajOkno(okno, QStringLiteral("main_window_classic"), ekran);
        RibbonMenu ribbon(okno);
        ribbon.OdswiezStan();
        auto* w = qobject_cast<RibbonWidget*>(ribbon.Widget());
        ASSERT_NE(w, nullptr);
        int zwiniete = 0;
        for (int t = 0; t < LiczbaZakladek; ++t) {
            ribbon.WybierzZakladke(t);
            QCoreApplication::processEvents();
            EXPECT_EQ(qx::shell::test::BledyWstazki(ribbon, okno), QStringList()) << ekran.width() << " tab " << t;
            EXPECT_EQ(okno.width(), ekran.width()) << " tab " << t;
            for (const GrupaWstazki* g : ribbon.Model().Zakladka(t)->grupy)
                zwiniete += w->Uklad(g->numer) == UkladGrupy::Zwiniety;
            if (t == 1)
                zachowajOkno(okno, QStringLiteral("main_window_ribbon"), ekran);
        }
        // The large screen shows every command on its page.
        if (ekran.width() == 1920)
            EXPECT_EQ(zwiniete, 0);
    }
}

// A collapsed group's list runs its commands; a drop-down control in it
// brings its own list along.
TEST(RibbonFit, ACollapsedGroupsListRunsItsCommands)
{
    OknoGlowne o(QSize(640, 480));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o.okno));
    RibbonMenu ribbon(o.okno);
    ribbon.OdswiezStan();
    auto* w = qobject_cast<RibbonWidget*>(ribbon.Widget());
    ribbon.WybierzZakladke(1);
    QCoreApplication::processEvents();
    // "Deklaracje podatkowe", rightmost on its tab, collapses first.
    ASSERT_EQ(w->Uklad(2), UkladGrupy::Zwiniety);
    QMenu* lista = w->PrzyciskGrupy(2)->menu();
    ASSERT_NE(lista, nullptr);
    QAction* deklaracje = nullptr;
    QMenu* szczegoly = nullptr;
    for (QAction* a : lista->actions()) {
        if (a->text() == QStringLiteral("Deklaracje, &formularze, zgłoszenia NIP firmy"))
            deklaracje = a;
        if (a->menu() && a->text() == QStringLiteral("&Szczegóły deklaracji firmy"))
            szczegoly = a->menu();
    }
    ASSERT_TRUE(deklaracje && szczegoly);
    deklaracje->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(szczegoly->actions().size(), 2);
    szczegoly->actions().constFirst()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(o.menu.Uruchomione, (QStringList{"mDeklaracjaB2", "mVAT7Szczegoly"}));
    // The list is the group's button while it is collapsed.
    EXPECT_EQ(w->Przycisk(9), w->PrzyciskGrupy(2));
}

// Tabs narrow their margins before anything else; a firm's name too long
// even for the narrowest is shortened, whole in its tooltip, and every
// other caption stays whole.
TEST(RibbonFit, ATabsCaptionIsShortenedOnlyWhenTheNarrowestMarginsDoNotFit)
{
    OknoGlowne o(QSize(1024, 768));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o.okno));
    RibbonMenu ribbon(o.okno);
    ribbon.OdswiezStan();
    auto* w = qobject_cast<RibbonWidget*>(ribbon.Widget());
    ZakladkiWstazki* zakladki = w->Zakladki();
    QCoreApplication::processEvents();
    const int szeroki = zakladki->Odstep();
    QMenu* firma = o.okno.menuBar()->findChild<QMenu*>(QStringLiteral("mFirma"));
    firma->setTitle(QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Import-Eksport Kowalski i Wspólnicy"));
    ribbon.OdswiezStan();
    QCoreApplication::processEvents();
    const QString podpis = ribbon.Model().Zakladka(1)->podpis;
    EXPECT_LT(zakladki->Odstep(), szeroki);
    EXPECT_NE(zakladki->tabText(1), podpis);
    EXPECT_TRUE(zakladki->tabText(1).endsWith(QChar(0x2026))) << zakladki->tabText(1).toStdString();
    EXPECT_EQ(zakladki->tabToolTip(1), QString(podpis).remove(u'&'));
    QStringList bledy = qx::shell::test::BledyWstazki(ribbon, o.okno);
    bledy.removeIf([&podpis](const QString& b) { return b.contains(podpis); });
    EXPECT_EQ(bledy, QStringList());
    EXPECT_EQ(o.okno.width(), 1024);
    firma->setTitle(QStringLiteral("Alfa"));
    ribbon.OdswiezStan();
    QCoreApplication::processEvents();
    EXPECT_EQ(zakladki->tabText(1), ribbon.Model().Zakladka(1)->podpis);
    EXPECT_TRUE(zakladki->tabToolTip(1).isEmpty());
}

// A long notice in the message bar keeps every line it wraps into.
TEST(RibbonFit, TheMessageBarShowsEveryLineOfALongNotice)
{
    const QString tekst = QStringLiteral(
        "Uzupełnij dane firmy potrzebne do kontroli <Bold>art. 24d</Bold>: miesiąc rozpoczęcia działalności, "
        "sposób rozliczania podatku dochodowego, rodzaj prowadzonej ewidencji, numer rachunku bankowego "
        "firmy i adres urzędu skarbowego. Bez nich kontrola nie może policzyć terminów płatności.");
    for (const QSize ekran : {QSize(1024, 768), QSize(1920, 1080)}) {
        OknoGlowne o(ekran);
        QMainWindow& okno = o.okno;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        RibbonMenu ribbon(okno);
        ribbon.OdswiezStan();
        ribbon.PokazPasekKomunikatu(QStringLiteral("Przypomnienie"), tekst, 6000, 18, QStringLiteral("Dane firmy"),
                                    QStringLiteral("Otwiera dane firmy"));
        QTest::qWait(50);
        auto* pasek = qobject_cast<RibbonWidget*>(ribbon.Widget());
        ASSERT_NE(pasek, nullptr);
        QLabel* napis = pasek->PasekTekst;
        EXPECT_GE(napis->height(), napis->heightForWidth(napis->width())) << ekran.width();
        EXPECT_EQ(qx::test::UcieteNapisy(&okno), QStringList()) << ekran.width();
        zachowajOkno(okno, QStringLiteral("main_window_ribbon_notice"), ekran);
    }
}

} // namespace
