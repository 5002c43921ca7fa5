// SPDX-License-Identifier: GPL-3.0-or-later
// The task plan's tree and filters, and the task dialog's stages, rights
// and save.
#include "schedules_test_support.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/program_options.h"
#include "framework/parameter_list.h"
#include "framework/forms/formatka.h"
#include "schedules_ui/task_dialog.h"
#include "schedules_ui/task_panel.h"
#include "schedules_ui/task_plan.h"
#include "shell/menu/menu_commands.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "support/program_main_window.h"

#include <QKeyEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace qx::test {
namespace {

using schedules_ui::TTFrHarmonogram;
using schedules_ui::TFWykonajZadanie;

// Works the task plan, its sliding panel and the task dialog over tasks dated relative to today,
// so that due and overdue tasks stay so on any day. A test inserts its tasks first and then loads
// the plan with Odswiez, because the tree shows what was in the table at that moment; tree items
// are then found by task id. Dialog tests hand the task over through the shared parameter list and
// read back either the dialog's state or the saved row.
class TaskWindowsDbTest : public SchedulesWindowsTest {
protected:
    // Read once per test, so the inserted dates and the expected ones start from the same day.
    const QDate dzis = QDate::currentDate();
    void TearDown() override
    {
        // The option is global; left at 1 it would hide the checking stage from the tests that
        // follow.
        OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie = 0;
        SchedulesWindowsTest::TearDown();
    }
    // p, c and a are the ids of the users who performed, checked and approved the task, with 0 for
    // a stage not done. The stage dates are filled in regardless, so it is the ids that tell how
    // far a task has got. CZYFIRMA is fixed at 1: these tasks belong to firms, not to owners.
    void zadanie(int id, int firma, const QDate& planowana, int rodzaj = 1, int p = 0, int c = 0, int a = 0,
                 const QDate& zatwierdzona = {})
    {
        exec(QStringLiteral("insert into RV_HARMONOGRAM (ID, IDFIRMYUDZIALOWCA, CZYFIRMA, IDZDARZENIAWEWNETRZNEGO, NAZWAAKCJI, "
                            "DATAPLANOWANA, DATAPRZYPOMNIENIA, IDWYKONANIA, IDSPRAWDZENIA, IDZATWIERDZENIA, DATAWYKONANIA, "
                            "DATASPRAWDZENIA, DATAZATWIERDZENIA) values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, firma, rodzaj, QStringLiteral("Zadanie %1").arg(id), planowana, planowana.addDays(-5), p, c, a, planowana,
              planowana, zatwierdzona.isValid() ? zatwierdzona : planowana});
    }
    // Tasks sit on the third level, below a state and a firm, so only items with a grandparent are
    // asked for their data. Returns null when the task is not in the tree.
    QTreeWidgetItem* zadanieWPlanie(TTFrHarmonogram& plan, int id)
    {
        for (QTreeWidgetItemIterator it(plan.FT); *it; ++it)
            if ((*it)->parent() && (*it)->parent()->parent())
                if (const auto* d = plan.Dane(*it); d && d->ID == id)
                    return *it;
        return nullptr;
    }
    // Opens the dialog on the task as the plan does and works it.
    void dialog(int id, int tryb, const std::function<void(TFWykonajZadanie&)>& praca)
    {
        // The parameters must be in the list before the dialog is constructed, since its
        // constructor already picks the title and the page from them. The dialog is gone when
        // praca returns, so nothing may keep a reference to it.
        TListaParametrow::Dodaj(QStringLiteral("IDWpisuHarmonogramu"), QString::number(id));
        TListaParametrow::Dodaj(QStringLiteral("Tryb"), tryb);
        TListaParametrow::Dodaj(QStringLiteral("NazwaZadania"), QStringLiteral("Zadanie"));
        TFWykonajZadanie okno;
        praca(okno);
    }
};

TEST_P(TaskWindowsDbTest, PlanGroupsByStateThenFirmOverdueRed)
{
    zadanie(1, 11, dzis);
    zadanie(2, 11, dzis.addDays(-1));
    zadanie(3, 12, dzis.addDays(-2));
    zadanie(4, 13, dzis.addDays(-2));
    // Alfa's tasks 3 and 5 are separated by Gamma's task 4 with the same date, yet they have to
    // end up under one firm node.
    zadanie(5, 12, dzis.addDays(-2));
    TTFrHarmonogram plan;
    plan.Odswiez();
    // Five tasks in two states make two top nodes; a state without tasks gets none.
    ASSERT_EQ(plan.FT->topLevelItemCount(), 2);
    EXPECT_EQ(plan.FT->topLevelItem(0)->text(0), QStringLiteral("Do wykonania"));
    QTreeWidgetItem* zalegle = plan.FT->topLevelItem(1);
    EXPECT_EQ(zalegle->text(0), QStringLiteral("Zaległe"));
    EXPECT_EQ(zalegle->foreground(0).color(), QColor(Qt::red));
    // Alfa (3, 5), Beta (2), Gamma (4) by name: Alfa's two tasks under one node.
    ASSERT_EQ(zalegle->childCount(), 3);
    EXPECT_EQ(zalegle->child(0)->text(0), QStringLiteral("Alfa"));
    EXPECT_EQ(zalegle->child(0)->childCount(), 2);
    // No parent and no smart pointer: the panel is released by its own deferred deletion further
    // down and must not be touched after that.
    auto* panel = new schedules_ui::TFKalendarz(nullptr);
    panel->show();
    panel->lbKierunekClick();
    EXPECT_TRUE(panel->Wysuniety);
    EXPECT_EQ(panel->lbKierunek->text(), QStringLiteral("◀"));
    panel->Plan->FT->expandAll();
    zdjecie(*panel, "schedules-panel.png");
    // F1 opens the plan's help topic.
    QString temat;
    // The help handler is global and the replacement refers to a local variable, so the old one is
    // put back as soon as the key has been handled. sendEvent delivers at once, so nothing is
    // still pending by then.
    const auto pomoc = PomocFormatek.Pokaz;
    PomocFormatek.Pokaz = [&temat](const QString& t) { temat = t; };
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &f1);
    PomocFormatek.Pokaz = pomoc;
    EXPECT_EQ(temat, QStringLiteral("html/PeLtO.Harmonogramy.PlanZadań.htm"));
    panel->close();   // refused while the main window stays: the panel goes in
    EXPECT_FALSE(panel->Wysuniety);
    EXPECT_TRUE(panel->isVisible());
    panel->ZamknijZGlownym();
    // A deferred deletion waits for an event loop, and none runs here. Without this call the panel
    // would still exist and FKalendarz would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(schedules_ui::FKalendarz, nullptr);
    // Unchecking a state box hides its group.
    plan.Stany[2]->click();
    // Stany[2] is the box of the overdue group. The node is hidden, not removed, so the pointer
    // taken earlier still holds; this plan is also separate from the one inside the deleted panel.
    EXPECT_TRUE(zalegle->isHidden());
}

TEST_P(TaskWindowsDbTest, PerformEnabledOnlyForAKindInStatesOneToThree)
{
    // Task 1 is due but has kind 0, task 2 is overdue with a kind, and task 3 has a kind but was
    // already performed by user 1. Only the second may be performed.
    zadanie(1, 11, dzis, 0);
    zadanie(2, 11, dzis.addDays(-1), 1);
    zadanie(3, 11, dzis.addDays(-9), 1, 1);
    TTFrHarmonogram plan;
    plan.Odswiez();
    const std::pair<int, bool> przypadki[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& [id, wlaczony] : przypadki) {
        QTreeWidgetItem* w = zadanieWPlanie(plan, id);
        ASSERT_TRUE(w) << id;
        plan.FT->setCurrentItem(w);
        EXPECT_EQ(plan.BWykonaj->isEnabled(), wlaczony) << id;
        EXPECT_EQ(plan.mWykonaj->isEnabled(), wlaczony) << id;
    }
    // A state node is no task, so moving to it has to switch the button off again after task 2 had
    // switched it on.
    plan.FT->setCurrentItem(plan.FT->topLevelItem(0));
    EXPECT_FALSE(plan.BWykonaj->isEnabled());
}

TEST_P(TaskWindowsDbTest, ApprovedAgeFilterAndCurrentOnlyAtProgramLevel)
{
    // Both tasks were planned 40 days ago and differ only in the approval date, so the filter must
    // go by approval: 31 days is hidden, 30 days still shows.
    zadanie(1, 11, dzis.addDays(-40), 1, 1, 1, 1, dzis.addDays(-31));
    zadanie(2, 11, dzis.addDays(-40), 1, 1, 1, 1, dzis.addDays(-30));
    TTFrHarmonogram plan;
    plan.Odswiez();
    plan.FiltrujZatwierdzone(true);
    EXPECT_TRUE(zadanieWPlanie(plan, 1)->isHidden());
    EXPECT_FALSE(zadanieWPlanie(plan, 2)->isHidden());
    plan.rbWszystkieZatwierdzone->click();
    EXPECT_FALSE(zadanieWPlanie(plan, 1)->isHidden());
    RecordingPresenter presenter;
    // Leaves neither a firm nor an owner to filter by. The choice of the current one is then
    // answered with a message and falls back to showing everything.
    programLevel();
    plan.rbTylkoAktualna->click();
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text,
              QStringLiteral("Nie wybrano ani firmy ani udziałowca. Zostaną wyświetlone wszystkie pozycje."));
    EXPECT_TRUE(plan.rbWszystkie->isChecked());
}

// "Tylko moje": the firms the user's groups name, the others hidden.
TEST_P(TaskWindowsDbTest, OnlyMineShowsTheUsersOwnFirmsAlone)
{
    zadanie(1, 11, dzis);
    zadanie(2, 12, dzis);
    // The user's link to a firm runs through the group: user 1000002 belongs to group 5, which
    // holds a right for firm 12 and none for firm 11.
    addGroup(5);
    grant(5, QStringLiteral("RV.Fm"), 2, 12);
    addUser(1000002, {5});
    login(1000002);
    TTFrHarmonogram plan;
    plan.Odswiez();
    ASSERT_TRUE(zadanieWPlanie(plan, 1) && zadanieWPlanie(plan, 2));
    // Looks at the firm node, because that is what the filter hides; a task below a hidden node
    // does not report itself as hidden. The items are looked up anew on each call.
    const auto widoczne = [&] {
        QList<int> w;
        for (int id : {1, 2})
            if (!zadanieWPlanie(plan, id)->parent()->isHidden())
                w << id;
        return w;
    };
    EXPECT_EQ(widoczne(), (QList<int>{1, 2}));
    plan.rbTylkoMoje->click();
    EXPECT_EQ(widoczne(), QList<int>{2});
    plan.rbWszystkie->click();
    EXPECT_EQ(widoczne(), (QList<int>{1, 2}));
}

TEST_P(TaskWindowsDbTest, WorkingMonthIsTheMonthsBackFromThePlannedDate)
{
    // The day is dropped after going back: 25 March less one month gives 1 February.
    EXPECT_EQ(schedules_ui::PoczatekMiesiacaWstecz(QDate(2024, 3, 25), 1), QDate(2024, 2, 1));
    TTFrHarmonogram plan;
    // The flag chooses the table: true writes the firm's month, false the owner's. Id 11 exists in
    // both, so the second call, with 0 months back, sets 1 March for Kowal and not for Beta.
    plan.UstawMiesiacZadania(1, 11, true, QDate(2024, 3, 25));
    EXPECT_EQ(scalar(QStringLiteral("select RV_MIESIAC_AKTUALNY from FIRMA where ID_FIRMY = 11")).toDate(), QDate(2024, 2, 1));
    plan.UstawMiesiacZadania(0, 11, false, QDate(2024, 3, 25));
    EXPECT_EQ(scalar(QStringLiteral("select MIESIAC_AKTUALNY from RV_UDZIALOWIEC where ID = 11")).toDate(), QDate(2024, 3, 1));
}

// The program's own main window: the task's month, the switch to its firm
// and the window of its kind ("Dowody wewnętrzne") in that firm.
TEST_P(TaskWindowsDbTest, RunningATaskSetsItsMonthAndSwitchesToItsFirm)
{
    // One month back, reached by the task through IDWIERSZAHARMONOGRAMU, which is set to this
    // row's id below.
    exec(QStringLiteral("insert into RV_ZDARZENIE_ZAPLANOWANE (ID, NAZWAAKCJI, MIESIACEWSTECZ) values (7, 'DW', 1)"));
    zadanie(1, 11, dzis.addDays(-1), 12);
    exec(QStringLiteral("update RV_HARMONOGRAM set IDWIERSZAHARMONOGRAMU = 7 where ID = 1"));
    // What the context switch needs of a firm: its kind of records.
    exec(QStringLiteral("update FIRMA set NAZWA_PELNA = 'Beta sp. z o.o.', RV_HISTORIA = 1 where ID_FIRMY = 11"));
    exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (11, 2000, 1)"));
    OknoGlowneProgramu okno(*dm);
    okno->show();
    // The window must start outside a firm, or the check after the run would prove no switch.
    ASSERT_NE(okno->RodzajKontekstu(), KontekstFirmy);
    TTFrHarmonogram plan;
    plan.Odswiez();
    plan.FT->setCurrentItem(zadanieWPlanie(plan, 1));
    QStringList komunikaty;
    {
        // Three answers are scripted for questions asked on the way. The presenter ends with this
        // block, so its texts are copied out for the failure messages below.
        RecordingPresenter presenter({IDNO, IDNO, IDNO});
        plan.UruchomZadanie();
        for (const auto& m : presenter.messages())
            komunikaty << m.text;
    }
    EXPECT_EQ(okno->RodzajKontekstu(), KontekstFirmy) << komunikaty.join(u'|').toStdString();
    EXPECT_EQ(AktualnaFirma.Id, 11);
    // Planned yesterday, one month back, then the first of that month. addMonths shortens the day
    // where needed, so 31 March leads to the end of February and from there to 1 February.
    const QDate dzien = dzis.addDays(-1).addMonths(-1);
    EXPECT_EQ(scalar(QStringLiteral("select RV_MIESIAC_AKTUALNY from FIRMA where ID_FIRMY = 11")).toDate(),
              QDate(dzien.year(), dzien.month(), 1));
    QStringList okna;
    // A subwindow can be without a widget, so that is tested before its name is read.
    for (QMdiSubWindow* w : okno->ObszarMdi()->subWindowList())
        if (w->widget())
            okna << w->widget()->objectName();
    EXPECT_TRUE(okna.contains(QStringLiteral("FDowodWewnetrznyB"))) << okna.join(u' ').toStdString() << " | "
                                                                    << komunikaty.join(u'|').toStdString();
}

TEST_P(TaskWindowsDbTest, DialogPerformsRejectsAndSaves)
{
    zadanie(1, 11, dzis);
    dialog(1, 2, [&](TFWykonajZadanie& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zadanie do wykonania"));
        // Mode 2 opens on the performing page, and mode 4 is used further down for checking.
        EXPECT_EQ(d.Strony->currentIndex(), 1);
        RecordingPresenter presenter;
        // Etapy holds the stages in order: 0 performing, 1 checking, 2 approving. Approving before
        // performing is refused with a message.
        d.Etapy[2].Wykonaj->click();
        ASSERT_EQ(presenter.messages().size(), 1);
        EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Zadanie nie zostało jeszcze wykonane"));
        EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Błąd"));
        d.Etapy[0].Wykonaj->click();
        d.cbOdrzucono->setChecked(true);
        zdjecie(d, "schedules-zadanie.png");
        EXPECT_EQ(d.Etapy[0].Status->text(), QStringLiteral("Odrzucone"));
        d.Zatwierdz();
    });
    EXPECT_EQ(liczba(QStringLiteral("select IDWYKONANIA from RV_HARMONOGRAM where ID = 1")), 1000001);
    EXPECT_EQ(liczba(QStringLiteral("select ODRZUCONY from RV_HARMONOGRAM where ID = 1")), 1);
    // User ids are positive, so a sum of zero means that neither stage was signed.
    EXPECT_EQ(liczba(QStringLiteral("select IDSPRAWDZENIA + IDZATWIERDZENIA from RV_HARMONOGRAM where ID = 1")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select DATAWYKONANIA from RV_HARMONOGRAM where ID = 1")).toDate(), dzis);
    // Checked a day before it was performed: OK refuses and the dialog stays.
    dialog(1, 4, [&](TFWykonajZadanie& d) {
        d.Etapy[1].Wykonaj->click();
        d.Etapy[1].Data->setDate(d.Etapy[0].Data->date().addDays(-1));
        RecordingPresenter presenter;
        // A dialog never shown would be invisible anyway; showing it first makes visibility tell a
        // refused save from an accepted one.
        d.show();
        d.Zatwierdz();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(presenter.messages().value(0).text, QStringLiteral("Data wykonania zadania musi poprzedzać datę sprawdzenia"));
        // The same day is accepted, although the message speaks of preceding; only a check dated
        // before the performing is refused.
        d.Etapy[1].Data->setDate(d.Etapy[0].Data->date());
        d.Zatwierdz();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(liczba(QStringLiteral("select IDSPRAWDZENIA from RV_HARMONOGRAM where ID = 1")), 1000001);
}

TEST_P(TaskWindowsDbTest, CheckingNeedsTheRightForTheTasksOwnFirm)
{
    // Already performed by user 5, so a refusal to check cannot come from the order of the stages.
    zadanie(1, 11, dzis, 1, 5);
    // A right the catalogue limits to firms, granted for firm 12 alone.
    exec(QStringLiteral("update RV_UPRAWNIENIE set RODZAJ = 'FW' where KOD = 'RV.Admin.Zad.Spr'"));
    addUser(77, {5});
    grant(5, QStringLiteral("RV.Admin.Zad.Spr"), 2, 12);   // firm 12 only
    login(77);
    enterFirm(12);   // the main window's firm may check; the task's may not
    dialog(1, 4, [&](TFWykonajZadanie& d) {
        RecordingPresenter presenter;
        d.Etapy[1].Wykonaj->click();
        // The id stays 0, so the click was refused and not merely commented on.
        EXPECT_EQ(d.Stan().IdSprawdzenia, 0);
        ASSERT_EQ(presenter.messages().size(), 1);
        d.Etapy[1].Cofnij->click();
        EXPECT_EQ(presenter.messages().size(), 2);
    });
}

TEST_P(TaskWindowsDbTest, WithoutCheckingPerformingSignsAllThree)
{
    // Set before the dialog is built, which then leaves out the checking page.
    OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie = 1;
    zadanie(1, 11, dzis);
    dialog(1, 2, [&](TFWykonajZadanie& d) {
        EXPECT_FALSE(d.Strony->isTabVisible(2));
        d.Etapy[0].Wykonaj->click();
        // One click signs performing, checking and approving for the logged-in user, and one
        // withdrawal takes back the three together, so their ids add up to 0.
        EXPECT_EQ(d.Stan().IdZatwierdzenia, 1000001);
        d.Etapy[0].Cofnij->click();
        EXPECT_EQ(d.Stan().IdWykonania + d.Stan().IdSprawdzenia + d.Stan().IdZatwierdzenia, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Db, TaskWindowsDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
