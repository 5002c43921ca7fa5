// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/month_question/month_question.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

using qx::TFMonthQuestion;

// Runs the dialog modally; the action acts on it once it is shown.
int runWith(TFMonthQuestion& d, std::function<void()> action)
{
    QTimer::singleShot(0, &d, [&] {
        action();
    });
    return d.exec();
}

TEST(MonthQuestion, EnterWithThreeMonthsUncheckedGivesTheirMaskCleared)
{
    TFMonthQuestion d(nullptr);
    const int r = runWith(d, [&] {
        for (int i : {0, 1, 11})
            d.Miesiac(i)->setChecked(false);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(d.Maska, 2044);
}

TEST(MonthQuestion, NoneCheckedGivesZeroAndAllCheckedAgainGives4095)
{
    TFMonthQuestion d(nullptr);
    runWith(d, [&] {
        for (int i = 0; i < 12; ++i)
            d.Miesiac(i)->setChecked(false);
        d.BOK()->click();
    });
    EXPECT_EQ(d.Maska, 0);
    TFMonthQuestion e(nullptr);
    runWith(e, [&] {
        e.Miesiac(3)->setChecked(false);
        e.Miesiac(7)->setChecked(false);
        e.QXBZaznaczWszystkie()->click();
        e.BOK()->click();
    });
    EXPECT_EQ(e.Maska, 4095);
}

TEST(MonthQuestion, EscapeClosesWithCancel)
{
    TFMonthQuestion d(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Wybierz miesiąc"));
    EXPECT_EQ(d.Miesiac(8)->text(), QStringLiteral("IX"));
    const int r = runWith(d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(r, QDialog::Rejected);
}

} // namespace
