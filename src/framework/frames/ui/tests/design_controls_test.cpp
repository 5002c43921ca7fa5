// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time designer controls on a screenless window: selection by focus
// and Ctrl, Ctrl+double-click, the outlines, and properties set by name on
// the selection.
#include "framework/frames/design_controls.h"
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace qx {
namespace {

using namespace DesignGlobals;

class DesignControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno = std::make_unique<QWidget>();
        okno->resize(400, 300);
        a = nowy<TDesignControl>("A", 10);
        b = nowy<TDesignControl>("B", 60);
        c = nowy<TDesignEdit>("C", 110);
        d = nowy<TDesignControl>("D", 160);
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }
    void TearDown() override
    {
        okno.reset();
        ClearSelectedList();
    }
    template <class T>
    T* nowy(const char* nazwa, int y)
    {
        auto* k = new T(okno.get());
        k->setObjectName(QString::fromLatin1(nazwa));
        k->setGeometry(10, y, 80, 40);
        return k;
    }
    static QColor obrys(TDesignControl* k)
    {
        return k->grab().toImage().pixelColor(0, 0);
    }
    // Focus as a click gives it, with the modifiers held.
    static void kliknij(TDesignControl* k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseClick(k, Qt::LeftButton, m, QPoint(40, 20));
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> okno;
    TDesignControl* a;
    TDesignControl* b;
    TDesignControl* c;
    TDesignControl* d;
};

TEST_F(DesignControls, FocusWithoutCtrlSelectsOnlyThatControl)
{
    kliknij(a);
    kliknij(b);
    ASSERT_EQ(SelectedControls().size(), 1);
    EXPECT_EQ(SelectedControls().front().data(), b);
    EXPECT_EQ(ActiveControl(), b);
    EXPECT_EQ(obrys(a), QColor(Qt::black));
    EXPECT_EQ(obrys(b), QColor(255, 0, 255));
}

TEST_F(DesignControls, FocusWithCtrlAddsToTheSelection)
{
    kliknij(a);
    kliknij(b, Qt::ControlModifier);
    ASSERT_EQ(SelectedControls().size(), 2);
    EXPECT_TRUE(a->IsInSelectedList());
    EXPECT_TRUE(b->IsInSelectedList());
    EXPECT_EQ(obrys(a), QColor(Qt::red));
    EXPECT_EQ(obrys(b), QColor(255, 0, 255));
    EXPECT_EQ(obrys(d), QColor(Qt::black));
}

TEST_F(DesignControls, CtrlDoubleClickSelectsTheSiblingsOfTheSameClass)
{
    kliknij(a);
    QTest::mouseDClick(a, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 20));
    QList<TDesignControl*> wybrane;
    for (const auto& k : SelectedControls())
        wybrane.append(k.data());
    EXPECT_EQ(wybrane, (QList<TDesignControl*>{a, b, d}));   // not the edit
}

TEST_F(DesignControls, PropertiesAreSetAndAddedOnEverySelectedControl)
{
    kliknij(a);
    kliknij(b, Qt::ControlModifier);
    a->SetText(QStringLiteral("Pole"));
    SetSelectedProp(QStringLiteral("Left"), pckAdd, 10);
    EXPECT_EQ(a->x(), 20);
    EXPECT_EQ(b->x(), 20);
    EXPECT_EQ(d->x(), 10);
    SetSelectedProp(QStringLiteral("text"), pckAdd, QStringLiteral(" nowe"));
    EXPECT_EQ(a->Text(), QStringLiteral("Pole nowe"));
    EXPECT_EQ(b->Text(), QStringLiteral(" nowe"));
    SetSelectedProp(QStringLiteral("Alignment"), pckSet, QStringLiteral("taCenter"));
    EXPECT_EQ(a->Alignment(), TDesignControl::taCenter);
    SetSelectedProp(QStringLiteral("Visible"), pckSet, QStringLiteral("False"));
    EXPECT_FALSE(b->GetVisible());
    EXPECT_TRUE(b->isVisible());   // still on screen, drawn hatched
    SetSelectedProp(QStringLiteral("Width"), 7, 500);   // an unknown kind does nothing
    EXPECT_EQ(a->width(), 80);
}

TEST_F(DesignControls, UnknownPropertyAndUnsupportedKindRaiseTheirMessages)
{
    kliknij(a);
    try {
        SetSelectedProp(QStringLiteral("Kolor"), pckSet, 1);
        FAIL();
    } catch (const BladWlasciwosci& e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("brak właściwości: Kolor dla obiektu typu :qx::TDesignControl"));
    }
    // A font is neither number, text nor enumeration.
    try {
        SetPropertyValue(a, QStringLiteral("font"), QStringLiteral("Arial"));
        FAIL();
    } catch (const BladWlasciwosci& e) {
        EXPECT_TRUE(e.Tekst().startsWith(QStringLiteral("typ właściwości: ")));
        EXPECT_TRUE(e.Tekst().endsWith(QStringLiteral(" nie jest jeszcze obsłużony")));
    }
}

TEST_F(DesignControls, DestroyedControlLeavesTheSelectionAndTheActiveRole)
{
    kliknij(a);
    kliknij(b, Qt::ControlModifier);
    delete b;
    ASSERT_EQ(SelectedControls().size(), 1);
    EXPECT_EQ(ActiveControl(), nullptr);
    SetSelectedProp(QStringLiteral("Top"), pckAdd, 5);
    EXPECT_EQ(a->y(), 15);
}

TEST_F(DesignControls, TextInfoNamesClassAndGeometry)
{
    EXPECT_EQ(c->GetTextInfo(), QStringLiteral("C : TDesignEdit : (10, 110, 80, 40)"));
    EXPECT_EQ(c->GetTextProps(), QString());
}

} // namespace
} // namespace qx
