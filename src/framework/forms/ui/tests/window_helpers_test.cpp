// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/exception.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx {
namespace {

// An amount box takes no more decimals than it shows: typing the third
// one is refused, a text set otherwise reads to the box's decimals.
TEST(AmountBox, TakesNoMoreDecimalsThanItShows)
{
    const struct {
        int miejsca;
        const char* wpisane;
        const char* tekst;   // what the box holds after the typing
        qint64 kwota;        // what it hands on, in 1/10000
    } przypadki[] = {
        {2, "10,005", "10,00", 100000},
        {2, "10.019", "10.01", 100100},
        {2, "-0,125", "-0,12", -1200},
        {2, "1 234,56", "1 234,56", 12345600},
        {2, "10,000", "10,000", 100000},   // a trailing 0 hands on the same grosze
        {0, "2024,5", "2024,", 20240000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        TQXNumEdit e;
        e.Decimals = p.miejsca;
        e.clear();
        QTest::keyClicks(&e, QString::fromLatin1(p.wpisane));
        EXPECT_EQ(e.text(), QString::fromLatin1(p.tekst));
        EXPECT_EQ(e.Kwota(), Currency::fromRaw(p.kwota));
    }
    TQXNumEdit e;
    e.setText(QStringLiteral("10,005"));
    EXPECT_EQ(e.Kwota(), Currency::fromRaw(100100));
    e.setText(QStringLiteral("abc"));
    EXPECT_EQ(e.Kwota(), Currency());
}

TEST(WindowHelpers, ExceptedPanelIsLeftAloneButNotItsNamesakeElsewhere)
{
    QWidget okno;
    auto* panel = new QWidget(&okno);
    panel->setObjectName(QStringLiteral("PanelA"));
    auto* wPanelu = new QLineEdit(panel);
    auto* inny = new QWidget(&okno);
    auto* imiennik = new QWidget(inny);
    imiennik->setObjectName(QStringLiteral("PanelA"));
    UstawDostepnoscKontrolek(&okno, false, QStringLiteral("X;PanelA"));
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(wPanelu->isEnabled());
    EXPECT_FALSE(inny->isEnabled());
    EXPECT_FALSE(imiennik->isEnabledTo(inny));
}

TEST(WindowHelpers, EnablingByTagReachesNestedControls)
{
    QWidget okno;
    auto* panel = new QWidget(&okno);
    auto* a = new QLineEdit(panel);
    auto* b = new QLineEdit(panel);
    UstawTag(a, 3);
    UstawDostepnoscWgTagu(&okno, 3, false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
}

TEST(WindowHelpers, MovingTheFirstEntryUpDoesNothing)
{
    QListWidget l;
    l.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    l.setCurrentRow(0);
    PrzesunPozycjeListy(&l, true);
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("a"));
    l.setCurrentRow(1);
    PrzesunPozycjeListy(&l, false);
    EXPECT_EQ(l.item(2)->text(), QStringLiteral("b"));
    EXPECT_EQ(l.currentRow(), 2);
}

TEST(WindowHelpers, CheckItemsOnListRefusesOtherControls)
{
    QListWidget l;
    l.addItem(QStringLiteral("a"));
    l.item(0)->setCheckState(Qt::Unchecked);
    CheckItemsOnList(&l, true);
    EXPECT_EQ(l.item(0)->checkState(), Qt::Checked);
    QLineEdit e;
    try {
        CheckItemsOnList(&e, true);
        FAIL();
    } catch (const Exception& x) {
        EXPECT_EQ(x.message(), QStringLiteral("Nieznany typ obiektu w procedurze CheckItemsOnList"));
    }
}

TEST(WindowHelpers, ReplacingBeyondTheLineCountChangesNoText)
{
    QTextEdit e;
    DodajLinieRichEdit(&e, QStringLiteral("jeden"), Qt::black, {}, 0, TNumeracja::Brak, Qt::AlignLeft);
    DodajLinieRichEdit(&e, QStringLiteral("dwa"), Qt::black, {}, 0, TNumeracja::Brak, Qt::AlignLeft);
    ZamienLinieRichEdit(&e, 1, QStringLiteral("trzy"), Qt::red, {}, 0, TNumeracja::Brak, Qt::AlignLeft);
    EXPECT_EQ(e.toPlainText(), QStringLiteral("jeden\ntrzy"));
    ZamienLinieRichEdit(&e, 5, QStringLiteral("cztery"), Qt::red, {}, 0, TNumeracja::Brak,
                        Qt::AlignLeft);
    EXPECT_EQ(e.toPlainText(), QStringLiteral("jeden\ntrzy"));
}

TEST(WindowHelpers, NodeWithoutHotLetterActivatesTheEmptyPage)
{
    QTreeWidget drzewo;
    auto* bez = new QTreeWidgetItem(&drzewo, {QStringLiteral("Inne")});
    new QTreeWidgetItem(&drzewo, {QStringLiteral("<u>K</u>woty")});
    QTabWidget strony;
    strony.addTab(new QWidget, QStringLiteral("&Ogólne"));
    strony.addTab(new QWidget, QStringLiteral("Pusta"));
    strony.addTab(new QWidget, QStringLiteral("&Kwoty"));
    drzewo.setCurrentItem(bez);
    AktywujZakladkeWgLitery(&drzewo, &strony, &drzewo);
    EXPECT_EQ(strony.currentIndex(), 1);
    drzewo.setCurrentItem(drzewo.topLevelItem(1));
    AktywujZakladkeWgLitery(&drzewo, &strony, &drzewo);
    EXPECT_EQ(strony.currentIndex(), 2);
}

// A page taller than the screen scrolls up and down in its tab, never
// sideways: not as shown first, nor after its contents widen while shown.
TEST(WindowHelpers, ATallPageScrollsUpAndDownNeverSideways)
{
    QDialog okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* strony = new QTabWidget(&okno);
    strony->addTab(new QWidget, QStringLiteral("Na skróty"));
    auto* strona = new QWidget;
    auto* u = new QVBoxLayout(strona);
    auto* napis = new QLabel(QStringLiteral("Parametry archiwizacji"), strona);
    u->addWidget(napis);
    auto* wysoki = new QWidget(strona);
    wysoki->setMinimumHeight(3000);
    u->addWidget(wysoki);
    QScrollArea* przewijana = PrzewijanaPionowo(strona);
    strony->addTab(przewijana, QStringLiteral("Ustawienia"));
    strony->setCurrentIndex(1);
    uklad->addWidget(strony);
    okno.resize(200, 400);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    for (const int szerokosc : {0, 700}) {
        SCOPED_TRACE(szerokosc);
        if (szerokosc)
            napis->setMinimumWidth(szerokosc);
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_LT(okno.height(), 1000);
        EXPECT_TRUE(przewijana->verticalScrollBar()->isVisible());
        EXPECT_FALSE(przewijana->horizontalScrollBar()->isVisible());
        EXPECT_LE(strona->width(), przewijana->viewport()->width());
        EXPECT_GE(strona->width(), napis->minimumWidth());
    }
}

} // namespace
} // namespace qx
