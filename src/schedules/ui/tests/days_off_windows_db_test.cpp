// SPDX-License-Identifier: GPL-3.0-or-later
// Days off (79) and the schedules list's texts (80).
#include "schedules_test_support.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "schedules_ui/days_off_windows.h"
#include "schedules_ui/schedule_list_window.h"
#include "shell/context/working_period.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QDateEdit>

namespace qx::test {
namespace {

using schedules_ui::TFDniWolne;

// Works the days-off form through AddRecord and EditRecord against a database and compares what
// was stored, once per engine. The tests rest on one storage rule: a day repeated yearly is kept
// under the year 1980, while a single day keeps its own year. The form shows a yearly day in the
// working year, so tests that edit one set the working period first. A window handler is queued
// with nastepneOkno before the call that opens the form, since that call does not return until the
// form is closed.
class DaysOffDbTest : public SchedulesWindowsTest {
protected:
    // The working period is set through a free function and is not part of the fixture, so it is
    // reset here to keep one test from affecting the next.
    void TearDown() override
    {
        UstawOkresRoboczy(QDate());
        SchedulesWindowsTest::TearDown();
    }
    // `odrzucony`: the save fails and the form, shown again, is cancelled.
    QString dodaj(const QDate& d, bool coRoku, bool odrzucony = false)
    {
        nastepneOkno([d, coRoku, odrzucony](QWidget* w) {
            auto* f = dynamic_cast<TFDniWolne*>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->EDataWolna->date(), QDate::currentDate());
            EXPECT_FALSE(f->cbCoRoku->isChecked());
            f->EDataWolna->setDate(d);
            f->cbCoRoku->setChecked(coRoku);
            f->Zatwierdz();
            // After the refused save the form comes up again inside AddRecord. The zero timer
            // fires once events run again, finds the form as the active modal window and cancels
            // it; without this AddRecord would not return.
            if (odrzucony)
                QTimer::singleShot(0, [] {
                    auto* ponownie = dynamic_cast<TFDniWolne*>(QApplication::activeModalWidget());
                    ASSERT_TRUE(ponownie);
                    RecordingPresenter nieZapisuj({IDNO});
                    ponownie->reject();
                });
        });
        return AddRecord(*dm, 79, nullptr, &dm->EditCommand, true, true);
    }
    QDate zapisana(const QString& id)
    {
        return scalar(QStringLiteral("select DATAWOLNA from RV_DNI_WOLNE where ID = ?"), {id.toInt()}).toDate();
    }
};

TEST_P(DaysOffDbTest, EveryYearDayIsStoredIn1980AndEditedInTheWorkingYear)
{
    const QString id = dodaj(QDate(2025, 12, 25), true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(zapisana(id), QDate(1980, 12, 25));
    EXPECT_EQ(schedules_ui::TekstDniaWolnego(zapisana(id)), QStringLiteral("[wszystkie lata] 12-25"));
    // The stored 1980-12-25 should now open as 2024-12-25, the same day in the working year.
    UstawOkresRoboczy(QDate(2024, 3, 1));
    nastepneOkno([](QWidget* w) {
        auto* f = dynamic_cast<TFDniWolne*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->EDataWolna->date(), QDate(2024, 12, 25));
        EXPECT_TRUE(f->cbCoRoku->isChecked());
        // Without the yearly mark the date is saved as shown, so the row leaves 1980 and becomes
        // 2024-12-25.
        f->cbCoRoku->setChecked(false);
        f->Zatwierdz();
    });
    EditRecord(*dm, 79, nullptr, &dm->EditCommand, true, id, true);
    EXPECT_EQ(zapisana(id), QDate(2024, 12, 25));
    EXPECT_EQ(schedules_ui::TekstDniaWolnego(zapisana(id)), QStringLiteral("25.12.2024"));
}

TEST_P(DaysOffDbTest, SameDateTwiceIsRefusedAndEveryYearBesideOneDayPasses)
{
    ASSERT_FALSE(dodaj(QDate(2025, 5, 1), true).isEmpty());
    RecordingPresenter presenter;
    // Both yearly entries come down to 1980-05-01, although typed with 2025 and 2026, so the
    // second collides.
    EXPECT_TRUE(dodaj(QDate(2026, 5, 1), true, true).isEmpty());
    QStringList teksty;
    for (const auto& m : presenter.messages())
        teksty << m.text;
    EXPECT_TRUE(teksty.join(u'|').contains(QStringLiteral("Ta data została już wprowadzona"))) << teksty.join(u'|').toStdString();
    // As a single day this is stored as 2025-05-01, which differs from 1980-05-01, so both rows
    // may stand side by side.
    EXPECT_FALSE(dodaj(QDate(2025, 5, 1), false).isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DNI_WOLNE")), 2);
}

TEST_P(DaysOffDbTest, TwentyNinthOfFebruaryEveryYearSurvivesACommonYear)
{
    // Written straight to the table: 1980 is a leap year and can hold the 29th, whatever year the
    // tests run in.
    exec(QStringLiteral("insert into RV_DNI_WOLNE (DATAWOLNA) values (?)"), {QDate(1980, 2, 29)});
    const QString id = scalar(QStringLiteral("select ID from RV_DNI_WOLNE")).toString();
    UstawOkresRoboczy(QDate(2025, 1, 1));
    nastepneOkno([](QWidget* w) {
        auto* f = dynamic_cast<TFDniWolne*>(w);
        ASSERT_TRUE(f);
        // 2025 has no 29 February, so the form falls back to the 28th.
        EXPECT_EQ(f->EDataWolna->date(), QDate(2025, 2, 28));
        f->Zatwierdz();
    });
    EditRecord(*dm, 79, nullptr, &dm->EditCommand, true, id, true);
    // Saving the form untouched must not turn the fallback date into the stored one.
    EXPECT_EQ(zapisana(id), QDate(1980, 2, 29));
}

TEST(ScheduleListTexts, EndModeAndSide)
{
    // As an end date, 1 January 1980 stands for no limit, whereas a null gives an empty text.
    EXPECT_EQ(schedules_ui::TekstKoncaHarmonogramu(QDate(1980, 1, 1)), QStringLiteral("bez ograniczeń"));
    EXPECT_EQ(schedules_ui::TekstKoncaHarmonogramu(QVariant()), QString());
    EXPECT_EQ(schedules_ui::TekstKoncaHarmonogramu(QDate(2024, 5, 3)), QStringLiteral("03.05.2024"));
    EXPECT_EQ(schedules_ui::TekstTrybu(3), QStringLiteral("miesięczny"));
    EXPECT_EQ(schedules_ui::TekstStrony(true), QStringLiteral("F"));
    EXPECT_EQ(schedules_ui::TekstStrony(false), QStringLiteral("U"));
}

INSTANTIATE_TEST_SUITE_P(Db, DaysOffDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
