// SPDX-License-Identifier: GPL-3.0-or-later
// The month/year frame on screen: which controls show in each mode, the
// box ticked by the user or from code, and the user's choice read back.
#include "framework/frames/month_year_combo.h"
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace qx {
namespace {

class MonthYearFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ramka.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ramka));
    }
    TfrMonthYearCombo ramka;
};

TEST_F(MonthYearFrame, ListModeBefore2014ShowsOnlyTheThreeMonths)
{
    ramka.UstawDateOdniesienia(QDate(2013, 12, 31));
    EXPECT_TRUE(ramka.TrybListy());
    EXPECT_FALSE(ramka.cbOkreslony->isVisible());
    EXPECT_FALSE(ramka.csRok->isVisible());
    ASSERT_TRUE(ramka.cbMiesiace->isVisible());
    ASSERT_EQ(ramka.cbMiesiace->count(), 3);
    EXPECT_EQ(ramka.cbMiesiace->itemText(0), QStringLiteral("grudzień 2013"));
    EXPECT_EQ(ramka.cbMiesiace->width(), 150);
    // The user takes the third month.
    ramka.cbMiesiace->setCurrentIndex(2);
    EXPECT_EQ(ramka.PobierzDate(), QDate(2014, 2, 1));
}

TEST_F(MonthYearFrame, ClassicModeFrom2014ShowsMonthAndYearOnlyWhenTicked)
{
    ramka.UstawDateOdniesienia(QDate(2014, 1, 1));
    EXPECT_FALSE(ramka.TrybListy());
    EXPECT_TRUE(ramka.cbOkreslony->isVisible());
    EXPECT_EQ(ramka.cbOkreslony->text(), QStringLiteral("( nieokreślony )"));
    EXPECT_FALSE(ramka.cbMiesiace->isVisible());
    EXPECT_FALSE(ramka.csRok->isVisible());
    EXPECT_FALSE(ramka.PobierzDate().isValid());

    QTest::mouseClick(ramka.cbOkreslony, Qt::LeftButton, {}, QPoint(6, ramka.cbOkreslony->height() / 2));
    ASSERT_TRUE(ramka.cbOkreslony->isChecked());
    EXPECT_TRUE(ramka.cbMiesiace->isVisible());
    EXPECT_TRUE(ramka.csRok->isVisible());
    EXPECT_EQ(ramka.cbMiesiace->count(), 12);
    EXPECT_EQ(ramka.cbMiesiace->currentText(), QStringLiteral("styczeń"));
    EXPECT_EQ(ramka.csRok->value(), 2014);
    EXPECT_EQ(ramka.Stan().WybranyMiesiac, QDate(2014, 1, 1));

    ramka.cbMiesiace->setCurrentIndex(10);
    ramka.csRok->setValue(2031);
    EXPECT_EQ(ramka.PobierzDate(), QDate(2031, 11, 1));
    EXPECT_EQ(ramka.csRok->maximum(), 2900);
}

TEST_F(MonthYearFrame, OwnerLoadsAStoredMonthAndTicksTheBoxFromCode)
{
    ramka.UstawDateOdniesienia(QDate(2019, 6, 14));
    ramka.UstawDate(QDate(2019, 7, 1));
    EXPECT_FALSE(ramka.cbMiesiace->isVisible());
    ramka.cbOkreslony->setChecked(true);   // runs the box's handler
    EXPECT_TRUE(ramka.cbMiesiace->isVisible());
    EXPECT_EQ(ramka.cbMiesiace->currentText(), QStringLiteral("lipiec"));
    EXPECT_EQ(ramka.PobierzDate(), QDate(2019, 7, 1));
    ramka.UstawDate(QDate());
    EXPECT_FALSE(ramka.cbOkreslony->isChecked());
    EXPECT_FALSE(ramka.cbMiesiace->isVisible());
    EXPECT_FALSE(ramka.PobierzDate().isValid());
}

} // namespace
} // namespace qx
