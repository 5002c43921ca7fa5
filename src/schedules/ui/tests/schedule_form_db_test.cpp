// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule form through the record operations: defaults, day rules,
// kind defaults, the weekday and side questions, generation and cancel.
#include "schedules_test_support.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "schedules_ui/schedule_form.h"
#include "schedules_ui/task_row_form.h"

#include "platform/db/error.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace qx::test {
namespace {

using schedules_ui::TFHarmonogramUstalanie;

// Drives the schedule form by handing dodaj a function that works the open window. dodaj queues it
// for the next window, calls AddRecord and returns the saved id, or an empty string if the add was
// cancelled. A form the function leaves open is cancelled, so a test that wants a row has to call
// Zatwierdz itself. RecordingPresenter takes a list of answers and keeps the messages shown, which
// lets tests check both the wording and the number of questions. The suite runs once per engine.
class ScheduleFormDbTest : public SchedulesWindowsTest {
protected:
    // Adds a schedule, working the form with `praca`; the id saved or empty.
    QString dodaj(const std::function<void(TFHarmonogramUstalanie*)>& praca)
    {
        nastepneOkno([praca](QWidget* w) {
            auto* f = dynamic_cast<TFHarmonogramUstalanie*>(w);
            ASSERT_TRUE(f);
            praca(f);
            // A successful save closes the form, so one still visible was not saved. It is
            // cancelled with No as the answer to the question about saving; otherwise AddRecord
            // would go on waiting.
            if (f->isVisible()) {
                RecordingPresenter nieZapisuj({IDNO});
                f->reject();
            }
        });
        return AddRecord(*dm, 80, nullptr, &dm->EditCommand, true, true);
    }
    // Picks by the kind kept as item data, so the tests do not depend on the order of the list.
    static void wybierzRodzaj(QComboBox* c, int rodzaj) { c->setCurrentIndex(c->findData(rodzaj)); }
    QStringList teksty(const RecordingPresenter& p)
    {
        QStringList l;
        for (const auto& m : p.messages())
            l << m.text;
        return l;
    }
};

TEST_P(ScheduleFormDbTest, NewScheduleDefaultsAndCancelLeavesNoRow)
{
    dodaj([](TFHarmonogramUstalanie* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie harmonogramu"));
        EXPECT_EQ(f->cbRodzajFirmy->currentText(), QStringLiteral("Inne zdarzenie"));
        EXPECT_EQ(f->cbRodzajUdzialowca->currentText(), QStringLiteral("Inne zdarzenie"));
        EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
        EXPECT_TRUE(f->cbBezOgraniczen->isChecked());
        // isVisibleTo asks whether the field would show within the form, so the result does not
        // depend on the form itself being on screen.
        EXPECT_FALSE(f->dtDo->isVisibleTo(f));
        EXPECT_TRUE(f->cbSoboty->isChecked() && f->cbNiedziele->isChecked() && f->cbWolne->isChecked());
        EXPECT_EQ(f->seWyprzedzenie->value(), 5);
        EXPECT_EQ(f->seMiesiaceWstecz->value(), 1);
        EXPECT_EQ(f->lvFirmy->topLevelItemCount(), 3);
        zdjecie(*f, "schedules-harmonogram.png");
        // click runs the handler as a user would, which setChecked might not. Removing the limit
        // should propose tomorrow as the end.
        f->cbBezOgraniczen->click();
        EXPECT_EQ(f->dtDo->date(), QDate::currentDate().addDays(1));
    });
    // Nothing may remain in the table after the cancel, including any row put there while the form
    // was open.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZDARZENIE_ZAPLANOWANE")), 0);
}

// The rule for the day is stored as one number. Weekly it is the list index plus one, so Friday at
// index 4 gives 5. Monthly it is the day, and quarterly the month times 100 plus the day, so month
// 3 and day 25 give 325. Counting from the end makes it negative.
TEST_P(ScheduleFormDbTest, DayRulesAreStoredAsTheirCodes)
{
    struct Przypadek {
        int tryb;
        std::function<void(TFHarmonogramUstalanie*)> ustaw;
        int kod;
    };
    const Przypadek przypadki[] = {
        {2, [](TFHarmonogramUstalanie* f) { f->cbDzienTygodnia->setCurrentIndex(4); }, 5},
        {3, [](TFHarmonogramUstalanie* f) { f->seDzienMiesiaca->setValue(1); f->rbMiesiacOdKonca->setChecked(true); }, -1},
        {4, [](TFHarmonogramUstalanie* f) { f->seMiesiacKwartalu->setValue(3); f->seDzienKwartalu->setValue(25); }, 325},
        {4, [](TFHarmonogramUstalanie* f) {
             f->seMiesiacKwartalu->setValue(3);
             f->seDzienKwartalu->setValue(25);
             f->rbKwartalOdKonca->setChecked(true);
         }, -325},
    };
    for (const Przypadek& p : przypadki) {
        // No declines generating rows before the save, so the schedule is stored by itself.
        RecordingPresenter presenter({IDNO});
        const QString id = dodaj([&](TFHarmonogramUstalanie* f) {
            // The apostrophe shows that the name reaches the database intact and does not break
            // the statement.
            f->eNazwaFirmy->setText(QStringLiteral("Harmonogram O'Briena"));
            f->rgTryb->button(p.tryb)->click();
            p.ustaw(f);
            f->Zatwierdz();
        });
        ASSERT_FALSE(id.isEmpty()) << p.kod;
        EXPECT_EQ(teksty(presenter).value(0), QStringLiteral("Czy przed zapisaniem utworzyć harmonogram?"));
        EXPECT_EQ(liczba(QStringLiteral("select DZIENOKRESU from RV_ZDARZENIE_ZAPLANOWANE where ID = ?"), {id.toInt()}), p.kod);
        EXPECT_EQ(scalar(QStringLiteral("select NAZWAAKCJI from RV_ZDARZENIE_ZAPLANOWANE where ID = ?"), {id.toInt()}).toString(),
                  QStringLiteral("Harmonogram O'Briena"));
        // A schedule without a limit is stored with a null end date.
        EXPECT_TRUE(scalar(QStringLiteral("select DATAKONCOWA from RV_ZDARZENIE_ZAPLANOWANE where ID = ?"), {id.toInt()}).isNull());
    }
    // Reopened, the weekly schedule shows Friday again.
    const int tygodniowy = liczba(QStringLiteral("select min(ID) from RV_ZDARZENIE_ZAPLANOWANE"));
    nastepneOkno([](QWidget* w) {
        auto* f = dynamic_cast<TFHarmonogramUstalanie*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cbDzienTygodnia->currentIndex(), 4);
        EXPECT_TRUE(f->cbBezOgraniczen->isChecked());
        f->reject();
    });
    EditRecord(*dm, 80, nullptr, &dm->EditCommand, true, QString::number(tygodniowy), true);
}

// Choosing a kind rewrites the name, mode, days and advance. The kinds are switched one after
// another in the same form, so values left over from the previous kind would show up.
TEST_P(ScheduleFormDbTest, ChoosingAKindSetsItsDefaults)
{
    dodaj([this](TFHarmonogramUstalanie* f) {
        wybierzRodzaj(f->cbRodzajFirmy, 4);
        EXPECT_EQ(f->eNazwaFirmy->text(), QStringLiteral("Sporządzenie deklaracji VAT-UEK"));
        EXPECT_EQ(f->Tryb(), 4);
        EXPECT_EQ(f->seMiesiacKwartalu->value(), 3);
        EXPECT_EQ(f->seDzienKwartalu->value(), 25);
        EXPECT_EQ(f->seWyprzedzenie->value(), 5);
        EXPECT_TRUE(f->pDotyczy->isVisibleTo(f));
        // Moving from kind 4 to 16 has to replace the mode 4 and advance 5 set just before.
        wybierzRodzaj(f->cbRodzajFirmy, 16);
        EXPECT_EQ(f->Tryb(), 5);
        EXPECT_EQ(f->seWyprzedzenie->value(), 10);
        // Kind 0 has no name of its own, so the earlier one must be cleared and not kept.
        wybierzRodzaj(f->cbRodzajFirmy, 0);
        EXPECT_TRUE(f->eNazwaFirmy->text().isEmpty());
        EXPECT_FALSE(f->pDotyczy->isVisibleTo(f));
    });
}

TEST_P(ScheduleFormDbTest, ForbiddenWeekdayAndTheSideQuestion)
{
    RecordingPresenter presenter({IDNO});
    dodaj([&](TFHarmonogramUstalanie* f) {
        f->rgTryb->button(2)->click();
        // Index 2 is an allowed day to fall back on. Index 6, Sunday, is refused because the box
        // for Sundays starts ticked, and the list must return to 2.
        f->cbDzienTygodnia->setCurrentIndex(2);
        f->cbDzienTygodnia->setCurrentIndex(6);
        EXPECT_EQ(f->cbDzienTygodnia->currentIndex(), 2);
        EXPECT_EQ(teksty(presenter).value(0),
                  QStringLiteral("W tym harmonogramie nie można ustalać zdarzenia przypadającego na ten dzień tygodnia"));
        // With the Saturday box unticked, index 5 can be chosen.
        f->cbSoboty->setChecked(false);
        f->cbDzienTygodnia->setCurrentIndex(5);
        // Ticking it again forbids the day already chosen, so the choice moves back to index 4,
        // Friday.
        f->cbSoboty->click();
        EXPECT_EQ(f->cbDzienTygodnia->currentIndex(), 4);
        // No keeps the side.
        f->eNazwaFirmy->setText(QStringLiteral("X"));
        f->rbUdzialowcy->click();
        EXPECT_TRUE(f->rbFirmy->isChecked());
        EXPECT_EQ(f->eNazwaFirmy->text(), QStringLiteral("X"));
    });
}

TEST_P(ScheduleFormDbTest, GenerationAsksAboutAPastStartAndTheLongQuestionOnlyWithRows)
{
    rokRoboczyZaRok();
    // Yes answers the question about the past start and No the later one about existing rows; the
    // order must follow the calls below.
    RecordingPresenter presenter({IDYES, IDNO});
    const QString id = dodaj([&](TFHarmonogramUstalanie* f) {
        f->eNazwaFirmy->setText(QStringLiteral("VAT"));
        f->rgTryb->button(3)->click();
        f->seDzienMiesiaca->setValue(25);
        f->lvFirmy->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // Yesterday as the start makes the first call ask. Yes moves the start to today but
        // creates no rows yet, so generating takes a second call.
        f->dtOd->setDate(QDate::currentDate().addDays(-1));
        f->UtworzHarmonogram();
        EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
        EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM")), 0);
        EXPECT_EQ(presenter.messages().size(), 1);
        f->UtworzHarmonogram();
        EXPECT_EQ(presenter.messages().size(), 1);   // no rows before: no long question
        EXPECT_GT(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM")), 0);
        EXPECT_TRUE(f->BUsun->isEnabled());
        // Rows now exist, so this call asks before going on.
        f->UtworzHarmonogram();   // the long question, answered No
        EXPECT_EQ(presenter.messages().size(), 2);
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    // One company was ticked, so exactly one link row belongs to the schedule.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_FIRMY_HARMONOGRAMU where IDHARMONOGRAMU = ?"), {id.toInt()}), 1);
    EXPECT_GT(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ?"), {id.toInt()}), 0);
    // Cancelled, the generated rows and the placeholder go with the add.
    RecordingPresenter drugi;
    dodaj([](TFHarmonogramUstalanie* f) {
        f->eNazwaFirmy->setText(QStringLiteral("Y"));
        f->rgTryb->button(1)->click();
        f->lvFirmy->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f->UtworzHarmonogram();
    });
    // The one schedule left is the first, saved one; the cancelled second add has taken back its
    // own.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZDARZENIE_ZAPLANOWANE")), 1);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU <> ?"), {id.toInt()}), 0);
}

// Adds four rows, deletes the first two as marked, then the last as the current one, and expects
// the third to survive.
TEST_P(ScheduleFormDbTest, DeleteTakesTheMarkedTaskRowsOrElseTheCurrentOne)
{
    RecordingPresenter presenter({IDYES, IDYES});
    const QString id = dodaj([&](TFHarmonogramUstalanie* f) {
        wybierzRodzaj(f->cbRodzajFirmy, 1);
        for (int dzien = 1; dzien <= 4; ++dzien) {
            // Queued inside the loop because BDodajClick opens a new row form for each pass and a
            // handler serves one window.
            nastepneOkno([dzien](QWidget* w) {
                auto* r = dynamic_cast<schedules_ui::TFPozycjaHarmonogramu*>(w);
                ASSERT_TRUE(r);
                r->dtDataPlanowana->setDate(QDate::currentDate().addDays(dzien));
                r->dtDataPrzypomnienia->setDate(QDate::currentDate());
                r->cbListaDostepnych->setCurrentIndex(r->ZnajdzPozycje(12));
                r->Zatwierdz();
            });
            f->BDodajClick();
        }
        ASSERT_EQ(f->gPozycje->topLevelItemCount(), 4);
        // Rows are followed by id, since their positions shift after a deletion.
        const auto idWiersza = [f](int i) { return f->gPozycje->topLevelItem(i)->data(0, schedules_ui::RolaIdListy).toLongLong(); };
        const qint64 trzeci = idWiersza(2);
        const qint64 czwarty = idWiersza(3);
        // setCurrentItem also selects the row, so together with the second one two rows are marked
        // and the question should speak of 2.
        f->gPozycje->setCurrentItem(f->gPozycje->topLevelItem(0));
        f->gPozycje->topLevelItem(1)->setSelected(true);
        f->BUsunClick();
        EXPECT_EQ(presenter.messages().value(0).text, PytanieOUsuniecie(81, 2));
        ASSERT_EQ(f->gPozycje->topLevelItemCount(), 2);
        EXPECT_EQ(idWiersza(0), trzeci);
        // The earlier selection is dropped so that the deletion concerns one row. The question is
        // then expected in its form for a count of 0.
        f->gPozycje->clearSelection();
        f->gPozycje->setCurrentItem(f->gPozycje->topLevelItem(1));
        f->BUsunClick();
        EXPECT_EQ(presenter.messages().value(1).text, PytanieOUsuniecie(81, 0));
        ASSERT_EQ(f->gPozycje->topLevelItemCount(), 1);
        // The third row still being there shows that the fourth, which was current, was the one
        // removed.
        EXPECT_EQ(idWiersza(0), trzeci);
        EXPECT_NE(trzeci, czwarty);
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ?"), {id.toInt()}), 1);
}

// Confirms the row form three times: twice refused for different reasons, then accepted, with the
// saved columns read back afterwards.
TEST_P(ScheduleFormDbTest, TaskRowByHandChecksItsDatesAndItsEntry)
{
    RecordingPresenter presenter;
    const QString id = dodaj([&](TFHarmonogramUstalanie* f) {
        wybierzRodzaj(f->cbRodzajFirmy, 1);
        // Typed in the schedule form and expected later in the row's OPISAKCJI, which shows that
        // the row form receives it.
        f->eOpis->setText(QStringLiteral("opis"));
        nastepneOkno([&](QWidget* w) {
            auto* r = dynamic_cast<schedules_ui::TFPozycjaHarmonogramu*>(w);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->windowTitle(), QStringLiteral("Ręczne wprowadzanie pozycji harmonogramu"));
            EXPECT_EQ(r->dtDataPlanowana->date(), QDate::currentDate().addDays(1));
            EXPECT_EQ(r->dtDataPrzypomnienia->date(), QDate::currentDate());
            // All three companies are offered although none has been ticked in the schedule.
            EXPECT_EQ(r->cbListaDostepnych->count(), 3);
            // The reminder is two days ahead and the plan one, so the first attempt fails on the
            // dates.
            r->dtDataPrzypomnienia->setDate(QDate::currentDate().addDays(2));
            r->Zatwierdz();
            // Equal dates pass the date check, so the second attempt gets as far as the missing
            // entry.
            r->dtDataPrzypomnienia->setDate(r->dtDataPlanowana->date());
            r->Zatwierdz();
            r->cbListaDostepnych->setCurrentIndex(r->ZnajdzPozycje(12));
            r->Zatwierdz();
        });
        f->BDodajClick();
        EXPECT_EQ(f->gPozycje->topLevelItemCount(), 1);
        EXPECT_TRUE(f->BPopraw->isEnabled());
        f->Zatwierdz();
    });
    ASSERT_FALSE(id.isEmpty());
    QStringList t = teksty(presenter);
    EXPECT_EQ(t.value(0), QStringLiteral("Data przypomnienia musi poprzedzać datę planowanego wykonania"));
    EXPECT_EQ(t.value(1), QStringLiteral("Nie wybrano pozycji z listy firm"));
    auto r = testDatabase().db().connection(qx::db::LogicalConnection::Edit).exec(
        QStringLiteral("select RECZNIEMODYFIKOWANY, CZYFIRMA, IDZDARZENIAWEWNETRZNEGO, IDFIRMYUDZIALOWCA, NAZWAAKCJI, "
                       "OPISAKCJI, IDWYKONANIA from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toInt(), 1);
    EXPECT_EQ(r.value(3).toInt(), 12);
    // The name was not typed anywhere; it comes from the defaults of kind 1.
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("Sporządzenie deklaracji VAT-7"));
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("opis"));
    EXPECT_EQ(r.value(6).toInt(), 0);
}

// A second session holds the row locked, and opening the form on it must fail with LockTimeout and
// not wait for the other session.
TEST_P(ScheduleFormDbTest, ScheduleEditedInAnotherSessionIsRefusedAtOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session";
    exec(QStringLiteral("insert into RV_ZDARZENIE_ZAPLANOWANE (NAZWAAKCJI) values ('VAT')"));
    const int id = liczba(QStringLiteral("select ID from RV_ZDARZENIE_ZAPLANOWANE"));
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    // The row lock lasts as long as its transaction, so this one must be open before lockRow and
    // stay open until the edit has been tried.
    c2.begin();
    ASSERT_FALSE(c2.lockRow(QStringLiteral("RV_ZDARZENIE_ZAPLANOWANE"), QStringLiteral("ID"), id, 5).eof());
    QElapsedTimer t;
    t.start();
    // No window handler is queued, as no form should appear; reaching the line after EditRecord
    // already counts as a failure.
    try {
        EditRecord(*dm, 80, nullptr, &dm->EditCommand, true, QString::number(id), true);
        ADD_FAILURE() << "the form opened on a row another session holds";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
    }
    // The refusal must come in under five seconds, measured from just before the edit.
    EXPECT_LT(t.elapsed(), 5000);
    c2.rollback();
}

INSTANTIATE_TEST_SUITE_P(Db, ScheduleFormDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
