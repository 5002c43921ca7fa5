// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's geometry, its markup and which item reports what.
#include "shell/notices/ui/reminder_popup.h"
#include "shell/notices/art24d.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_label.h"
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qx {
namespace {

class ReminderPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno.resize(900, 700);
        okno.show();
        AktualnaFirma.Auto24D = 1;
        AktualnaFirma.Miesiac24d = QDate(2013, 2, 1);
        AktualnyMiesiac = QDate(2024, 3, 1);
    }
    void TearDown() override
    {
        UslugiPowiadomien = {};
        AktualnaFirma = {};
        AktualnyMiesiac = {};
    }
    QWidget okno;
};

TEST_F(ReminderPopupTest, LaidOutInTheCornerAsGiven)
{
    TPopupPrzypomnienia* popup = ZainstalujOknaPowiadomien(&okno);
    PokazPrzypomnienie24dPDOF();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->size(), QSize(320, 210));
    EXPECT_EQ(popup->geometry().bottomRight(), QPoint(900 - 4 - 1, 700 - 4 - 1));
    EXPECT_EQ(popup->Pozycja1->geometry(), QRect(10, 15, 300, 155));
    EXPECT_EQ(popup->Pozycja2->geometry(), QRect(10, 175, 300, 25));
    EXPECT_EQ(popup->Pozycja1->Markup(), Przypomnienie24dPDOF()->Markup);
    EXPECT_EQ(popup->Pozycja2->text(), QStringLiteral("Kliknij, aby uruchomić teraz operacje z art 24d PDOF"));
}

TEST_F(ReminderPopupTest, OnlyTheLinkReportsItsIdentifier)
{
    TPopupPrzypomnienia popup(&okno);
    popup.Pokaz(*Przypomnienie24dPDOF());
    QSignalSpy spy(&popup, &TPopupPrzypomnienia::PozycjaKliknieta);
    QTest::mouseClick(popup.Pozycja1, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 0);
    EXPECT_TRUE(popup.isVisible());
    QTest::mouseClick(popup.Pozycja2, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 1000);
    EXPECT_FALSE(popup.isVisible());
}

} // namespace
} // namespace qx
