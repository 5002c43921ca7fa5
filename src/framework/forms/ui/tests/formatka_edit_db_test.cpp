// SPDX-License-Identifier: GPL-3.0-or-later
// A small edit form of real widgets over a test table, run through Execute
// inside the opener's transaction on each engine, typed into with QTest.
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "framework/forms/formatka_edit.h"
#include "support/test_database.h"
#include "test_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

namespace qx::test {
namespace {

// An edit form with one widget for each kind of binding the tests need, driven by a step that runs
// after each showing. The constructor binds the widgets to columns, PrepareForm fills them and the
// object's id, and ApplyChanges writes both into the command's parameters. The test fixture's run
// calls Execute on it as an opener would, inside a transaction, and ends that transaction by the
// result.
class FOsoba final : public TFFormatkaEdit {
public:
    FOsoba()
    {
        setObjectName(QStringLiteral("FOsoba"));
        ZwolnijPoUzyciu = false;   // the test reads the form afterwards
        auto* l = new QVBoxLayout(Klient);
        nazwa = new QLineEdit(Klient);
        kod = new QLineEdit(Klient);
        aktywny = new QCheckBox(Klient);
        rodzaj = new QComboBox(Klient);
        rodzaj->addItems({QStringLiteral("osoba"), QStringLiteral("firma")});
        dzien = new QDateEdit(Klient);
        for (QWidget* w : std::initializer_list<QWidget*>{nazwa, kod, aktywny, rodzaj, dzien})
            l->addWidget(w);
        // The column names match the parameters of both commands below. The id has no widget, so
        // ApplyChanges sets that parameter itself.
        DodajPole(QStringLiteral("nazwa"), u'a', nazwa);
        DodajPole(QStringLiteral("kod"), u'a', kod);
        DodajPole(QStringLiteral("aktywny"), u'b', aktywny);
        DodajPole(QStringLiteral("rodzaj"), u'l', rodzaj);
        DodajPole(QStringLiteral("dzien"), u'd', dzien);
        InsertCommand = QStringLiteral("insert into qxf_osoby (id, nazwa, kod, aktywny, rodzaj, "
                                       "dzien) values (:id, :nazwa, :kod, :aktywny, :rodzaj, :dzien)");
        UpdateCommand = QStringLiteral("update qxf_osoby set nazwa = :nazwa, kod = :kod, aktywny "
                                       "= :aktywny, rodzaj = :rodzaj, dzien = :dzien where id = :id");
    }
    QLineEdit *nazwa, *kod;
    QCheckBox* aktywny;
    QComboBox* rodzaj;
    QDateEdit* dzien;
    std::function<void()> onShow;

protected:
    void PrepareForm(bool) override
    {
        WczytajPola(Tryb == TrybEdycji ? Rekord : nullptr);
        // A new record gets the fixed id 50, which is free because the table starts with row 1
        // alone.
        UstawIdObiektu(Tryb == TrybEdycji ? Rekord->FieldByName(QStringLiteral("ID")).AsInteger() : 50);
    }
    void ApplyChanges(TCommand& p) override
    {
        ZapiszPola(p);
        p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
    }
    void showEvent(QShowEvent* e) override
    {
        TFFormatkaEdit::showEvent(e);
        // The step waits for the event loop, so it runs when the window is already shown and
        // exec() is waiting; its keys can then close the dialog.
        if (onShow)
            QTimer::singleShot(0, this, [this] {
                // Runs a copy, so the callable stays alive even if the step replaces onShow.
                auto step = onShow;
                step();
            });
    }
};

// Gives each test a fresh data module over the test database and a table holding one record.
class EditFormDb : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        // The deleter does nothing: the database belongs to the base fixture, and the module only
        // borrows it.
        dm->AttachSessionDatabase(
            std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        // The unique constraint on kod is what makes the second "N1" fail on insert.
        edit().exec(QStringLiteral(
            "create table qxf_osoby (id integer primary key, nazwa varchar(40), kod varchar(10) "
            "constraint AK_QXF_KOD unique, aktywny integer, rodzaj integer, dzien date)"));
        edit().exec(QStringLiteral(
            "insert into qxf_osoby values (1, 'Nowak', 'N1', 1, 2, '2022-02-02')"));
    }
    void TearDown() override
    {
        // The module goes first, while the database it borrows still exists.
        dm.reset();
        DatabaseTest::TearDown();
    }
    // Plays the opener: begins the transaction, for an edit also locks the row and opens it as the
    // active record, then executes the form. When adding, the active record is not opened, and the
    // form fills its fields from nullptr instead. The result is the saved record's id as text, or
    // empty when the user gave up.
    QString run(FOsoba& form, int tryb, int id = 0)
    {
        auto& c = dm->EditConnection.Physical();
        c.begin();
        if (tryb == TrybEdycji) {
            c.lockRow(QStringLiteral("qxf_osoby"), QStringLiteral("id"), id, 5);
            dm->ActiveRecord.Connection = &dm->EditConnection;
            dm->ActiveRecord.CommandText =
                QStringLiteral("select * from qxf_osoby where id = ") + QString::number(id);
            dm->ActiveRecord.Open();
        }
        const QString wynik =
            form.Execute(tryb, &dm->ActiveRecord, &dm->EditCommand, false, kontekst, nawigacja);
        // The form leaves the transaction to its opener, so the outcome is settled here: an empty
        // result undoes the work, an id keeps it.
        wynik.isEmpty() ? c.rollback() : c.commit();
        return wynik;
    }
    std::unique_ptr<TDataM> dm;
    int kontekst = 0;
    int nawigacja = 0;
};

// The insert fails on the first pass, and the form must come back with the typed data still in it.
// The step therefore runs twice: first it enters a record with a taken code, then it corrects only
// the code.
TEST_P(EditFormDb, TypedRecordIsInsertedAfterADuplicateKeyIsFixed)
{
    RecordingPresenter boxes;
    FOsoba form;
    int shows = 0;
    form.onShow = [&] {
        ++shows;
        if (shows == 1) {
            QTest::keyClicks(form.nazwa, QStringLiteral("x"));   // QTest types ASCII only
            form.nazwa->setText(QStringLiteral("Żółć"));
            QTest::keyClicks(form.kod, QStringLiteral("N1"));
            form.aktywny->click();
            form.rodzaj->setCurrentIndex(1);
            form.dzien->setDate(QDate(2024, 5, 31));
            // F10 is sent to an edit field, not to the button, so saving also depends on the
            // window seeing the key first.
            QTest::keyClick(form.kod, Qt::Key_F10);
        } else {
            EXPECT_EQ(form.nazwa->text(), QStringLiteral("Żółć"));
            // The failed insert was reported exactly once before the form came back.
            EXPECT_EQ(boxes.messages().size(), 1);
            form.kod->setText(QStringLiteral("Z1"));
            QTest::keyClick(form.kod, Qt::Key_F10);
        }
    };
    EXPECT_EQ(run(form, TrybDodawania), QStringLiteral("50"));
    EXPECT_EQ(shows, 2);
    auto r = edit().exec(QStringLiteral("select nazwa, kod, aktywny, rodzaj, dzien from qxf_osoby where id = 50"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Żółć"));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("Z1"));
    EXPECT_EQ(r.value(2).toInt(), 1);
    // The list binding stores the position counted from 1: index 1 chosen in the combo is saved as
    // 2.
    EXPECT_EQ(r.value(3).toInt(), 2);
    EXPECT_EQ(r.value(4).toDate(), QDate(2024, 5, 31));
    EXPECT_EQ(form.lbObjectID->text(), QStringLiteral("[50]"));
}

TEST_P(EditFormDb, EditShowsTheRecordAndAnulujRollsBack)
{
    FOsoba form;
    form.onShow = [&] {
        EXPECT_EQ(form.nazwa->text(), QStringLiteral("Nowak"));
        EXPECT_TRUE(form.aktywny->isChecked());
        // The reverse of saving: the stored 2 selects index 1, the second entry.
        EXPECT_EQ(form.rodzaj->currentIndex(), 1);
        EXPECT_EQ(form.dzien->date(), QDate(2022, 2, 2));
        form.nazwa->setText(QStringLiteral("Inny"));   // not typed: no question
        QTest::keyClick(form.nazwa, Qt::Key_Escape);
    };
    // Esc gives no id, so run rolls the transaction back and the row keeps its old name.
    EXPECT_EQ(run(form, TrybEdycji, 1), QString());
    auto r = edit().exec(QStringLiteral("select nazwa from qxf_osoby where id = 1"));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Nowak"));
}

TEST_P(EditFormDb, FormWithoutAListWindowHidesRepeatAndNavigation)
{
    FOsoba form;
    bool hidden = false;
    form.onShow = [&] {
        // isHidden tells that a button was itself hidden, whatever the state of its parents.
        hidden = form.BPrzywolajFormatke->isHidden() && form.BNastepnyRekord->isHidden()
                 && form.BPoprzedniRekord->isHidden();
        // With a list window F12 would close the form; here it must stay open, so Esc is needed to
        // end exec().
        QTest::keyClick(form.nazwa, Qt::Key_F12);   // nothing to go to
        EXPECT_TRUE(form.isVisible());
        QTest::keyClick(form.nazwa, Qt::Key_Escape);
    };
    kontekst = -1;
    EXPECT_EQ(run(form, TrybEdycji, 1), QString());
    EXPECT_TRUE(hidden);
    // Execute changes the caller's variable: the -1 passed in comes back as 0.
    EXPECT_EQ(kontekst, 0);
}

TEST_P(EditFormDb, ChangeThenF12AnsweredYesSavesInsteadOfMoving)
{
    // The presenter answers the question about saving changes with yes, so no real box waits for a
    // user.
    RecordingPresenter boxes({IDYES});
    FOsoba form;
    form.onShow = [&] {
        // Real key presses count as an edit, unlike setText, and they land after the loaded text:
        // "Nowak" becomes "Nowakski".
        QTest::keyClicks(form.nazwa, QStringLiteral("ski"));
        QTest::keyClick(form.nazwa, Qt::Key_F12);
    };
    EXPECT_EQ(run(form, TrybEdycji, 1), QStringLiteral("1"));
    // Zero means no move to another record: the yes turned the F12 into a plain save, and the id
    // came back as after "Zapisz".
    EXPECT_EQ(nawigacja, 0);
    auto r = edit().exec(QStringLiteral("select nazwa from qxf_osoby where id = 1"));
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Nowakski"));
}

// Runs every test above once for each engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Engines, EditFormDb, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
