// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon on a small and a large screen: on every tab each caption shows
// whole, and a group the window has no room for can be scrolled to. With
// QX_SCREENSHOT_DIR set the pictures of both menu modes are kept there.
#include "../ribbon_widget.h"
#include "shell/ribbon/ribbon_menu.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include "test_menu.h"

#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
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

TEST(RibbonFit, EveryGroupOfEveryTabIsInSightOrScrolledTo)
{
    for (const QSize ekran : {QSize(1024, 768), QSize(1920, 1080)}) {
        OknoGlowne o(ekran);
        QMainWindow& okno = o.okno;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        zachowajOkno(okno, QStringLiteral("main_window_classic"), ekran);
        RibbonMenu ribbon(okno);
        ribbon.OdswiezStan();
        auto* strony = ribbon.Widget()->findChild<QStackedWidget*>();
        ASSERT_NE(strony, nullptr);
        for (int t = 0; t < strony->count(); ++t) {
            ribbon.WybierzZakladke(t);
            QCoreApplication::processEvents();
            auto* strona = qobject_cast<QScrollArea*>(strony->currentWidget());
            ASSERT_NE(strona, nullptr);
            EXPECT_EQ(qx::test::UcieteNapisy(&okno), QStringList()) << ekran.width() << " tab " << t;
            // The page's far right is reachable: in sight or by the scroll bar.
            const int zawartosc = strona->widget()->width();
            QScrollBar* pasek = strona->horizontalScrollBar();
            const int zasieg = strona->viewport()->width() + (pasek->isVisible() ? pasek->maximum() : 0);
            EXPECT_GE(zasieg, zawartosc) << ekran.width() << " tab " << t;
            // Every button stands whole inside the page's height.
            for (QToolButton* b : strona->widget()->findChildren<QToolButton*>()) {
                if (!b->isVisibleTo(strona->widget()))
                    continue;
                const QRect r(b->mapTo(strona->widget(), QPoint()), b->size());
                EXPECT_LE(r.bottom(), strona->viewport()->height()) << ekran.width() << " tab " << t << " "
                                                                     << b->objectName().toStdString();
            }
            if (t == 1)
                zachowajOkno(okno, QStringLiteral("main_window_ribbon"), ekran);
        }
    }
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
