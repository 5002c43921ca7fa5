// SPDX-License-Identifier: GPL-3.0-or-later
// The save loop of an edit form, driven without a screen: a small form over
// a test table, opened the way the record operations open it (transaction
// on the editing connection, the row locked when editing), with its modal
// shows scripted.
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/recording_presenter.h"
#include "fake_control.h"
#include "framework/forms/record_edit.h"
#include "platform/db/error.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <deque>
#include <functional>

namespace qx::test {
namespace {

using qx::db::LogicalConnection;

class TestForm final : public RecordEdit {
public:
    TestForm()
    {
        InsertCommand = QStringLiteral("insert into qxf_osoby (id, nazwa, kod) values (:id, :nazwa, :kod)");
        UpdateCommand = QStringLiteral("update qxf_osoby set nazwa = :nazwa, kod = :kod where id = :id");
        DodajPole(QStringLiteral("nazwa"), u'a', &nazwa);
        DodajPole(QStringLiteral("kod"), u'a', &kod);
    }

    FakeControl nazwa, kod;
    int nextId = 100;
    int numer = 7;
    bool repeatPressed = false;
    int shows = 0, prepared = 0, saved = 0;
    std::deque<std::function<int()>> script;

protected:
    void PrepareForm(bool) override
    {
        ++prepared;
        if (trybEdycji() == TrybEdycji) {
            WczytajPola(Rekord);
            UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        } else {
            WczytajPola(nullptr);
            UstawIdObiektu(nextId);
        }
    }
    void ApplyChanges(TCommand& p) override
    {
        ZapiszPola(p);
        p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
    }
    void PoZapisie() override { ++saved; }
    int PokazModalnie() override
    {
        ++shows;
        if (script.empty())
            return mrCancel;
        auto step = std::move(script.front());
        script.pop_front();
        return step();
    }
    int numerFormatki() const override { return numer; }
    void ustawNumerFormatki(int n) override { numer = n; }
    bool PrzywolajPoDodaniu() const override { return repeatPressed; }
};

class SaveLoop : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(
            std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        edit().exec(QStringLiteral("create table qxf_osoby (id integer primary key, nazwa "
                                   "varchar(40) not null, kod varchar(10) not null, "
                                   "constraint AK_QXF_OSOBY_KOD unique (kod))"));
        edit().exec(QStringLiteral("insert into qxf_osoby values (1, 'Nowak', 'N1')"));
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseTest::TearDown();
    }

    // As the record operations open a form: the transaction on the edit
    // command, the record locked and read in edit mode; commit when the
    // result is not empty, else roll back.
    QString open(TestForm& form, int tryb, int id = 0)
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
        QString wynik;
        try {
            wynik = form.Execute(tryb, &dm->ActiveRecord, &dm->EditCommand, false, kontekst,
                                 nawigacja);
        } catch (...) {
            c.rollback();
            throw;
        }
        if (wynik.isEmpty())
            c.rollback();
        else
            c.commit();
        return wynik;
    }

    QString nazwa(int id)
    {
        auto r = edit().exec(QStringLiteral("select nazwa from qxf_osoby where id = :id"),
                             QVariantMap{{QStringLiteral("id"), id}});
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }

    // Whether a second session can lock the row within a second.
    bool secondSessionCanLock(int id)
    {
        auto other = testDatabase().openSession();
        auto& c = other->connection(LogicalConnection::Edit);
        c.begin();
        bool locked = true;
        try {
            c.lockRow(QStringLiteral("qxf_osoby"), QStringLiteral("id"), id, 1);
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
            locked = false;
        }
        c.rollback();
        return locked;
    }

    std::unique_ptr<TDataM> dm;
    int kontekst = 0;
    int nawigacja = 0;
};

TEST_P(SaveLoop, AddSavesThroughTheOpenersTransaction)
{
    TestForm form;
    form.script.push_back([&] {
        // The new record's controls are empty; the user types.
        EXPECT_EQ(form.nazwa.Text, QString());
        form.nazwa.Text = QStringLiteral("Kowalska");
        form.kod.Text = QStringLiteral("K1");
        return mrOk;
    });
    EXPECT_EQ(open(form, TrybDodawania), QStringLiteral("100"));
    EXPECT_EQ(nazwa(100), QStringLiteral("Kowalska"));
    EXPECT_EQ(form.saved, 1);
    EXPECT_EQ(kontekst, 0);
    EXPECT_EQ(nawigacja, 0);
}

TEST_P(SaveLoop, EditLoadsTheLockedRecordAndUpdatesIt)
{
    TestForm form;
    form.script.push_back([&] {
        EXPECT_EQ(form.nazwa.Text, QStringLiteral("Nowak"));
        // The record is no longer read once the form shows.
        EXPECT_FALSE(dm->ActiveRecord.Active());
        form.nazwa.Text = QStringLiteral("Nowakowski");
        return mrOk;
    });
    EXPECT_EQ(open(form, TrybEdycji, 1), QStringLiteral("1"));
    EXPECT_EQ(nazwa(1), QStringLiteral("Nowakowski"));
}

TEST_P(SaveLoop, DuplicateKeyKeepsTheFormOpenAndTheNextOkSaves)
{
    RecordingPresenter boxes;
    TestForm form;
    form.script.push_back([&] {
        form.nazwa.Text = QStringLiteral("Nowicka");
        form.kod.Text = QStringLiteral("N1");   // taken by row 1
        return mrOk;
    });
    form.script.push_back([&] {
        // Shown again with what was typed, after the error was shown.
        EXPECT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(form.nazwa.Text, QStringLiteral("Nowicka"));
        EXPECT_EQ(form.kod.Text, QStringLiteral("N1"));
        form.kod.Text = QStringLiteral("N2");
        return mrOk;
    });
    EXPECT_EQ(open(form, TrybDodawania), QStringLiteral("100"));
    EXPECT_EQ(form.shows, 2);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(nazwa(100), QStringLiteral("Nowicka"));
    // Once for the retry, once for the attempt that failed.
    EXPECT_EQ(form.saved, 2);
}

// The same when the session has saved this kind of record before, so the
// failing statement is no new text to the layer: the save says it may
// fail, the transaction survives and the corrected save goes through.
TEST_P(SaveLoop, AFailedSaveAfterAnEarlierOneStillSavesOnTheNextOk)
{
    RecordingPresenter boxes;
    TestForm earlier;
    earlier.script.push_back([&] {
        earlier.nazwa.Text = QStringLiteral("Kowalska");
        earlier.kod.Text = QStringLiteral("K1");
        return mrOk;
    });
    ASSERT_EQ(open(earlier, TrybDodawania), QStringLiteral("100"));
    TestForm form;
    form.nextId = 101;
    form.script.push_back([&] {
        form.nazwa.Text = QStringLiteral("Nowicka");
        form.kod.Text = QStringLiteral("K1");   // taken by row 100
        return mrOk;
    });
    form.script.push_back([&] {
        form.kod.Text = QStringLiteral("N2");
        return mrOk;
    });
    EXPECT_EQ(open(form, TrybDodawania), QStringLiteral("101"));
    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(nazwa(101), QStringLiteral("Nowicka"));
}

TEST_P(SaveLoop, CancelAfterAFailedSaveRollsBack)
{
    RecordingPresenter boxes;
    TestForm form;
    form.script.push_back([&] {
        form.nazwa.Text = QStringLiteral("Nowicka");
        form.kod.Text = QStringLiteral("N1");
        return mrOk;
    });
    form.script.push_back([] { return mrCancel; });
    EXPECT_EQ(open(form, TrybDodawania), QString());
    EXPECT_EQ(form.PobierzIdObiektu(), -1);
    EXPECT_EQ(form.saved, 1);
    EXPECT_EQ(nazwa(100), QStringLiteral("<brak>"));
    EXPECT_EQ(boxes.messages().size(), 1);
}

TEST_P(SaveLoop, CancelledEditLeavesTheRecord)
{
    TestForm form;
    form.script.push_back([&] {
        form.nazwa.Text = QStringLiteral("Zmienione");
        return mrCancel;
    });
    EXPECT_EQ(open(form, TrybEdycji, 1), QString());
    EXPECT_EQ(nazwa(1), QStringLiteral("Nowak"));
    EXPECT_EQ(form.saved, 0);
}

TEST_P(SaveLoop, TheRowStaysLockedThroughAFailedSave)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "an embedded database has one writer: rows are not locked";
    RecordingPresenter boxes;
    edit().exec(QStringLiteral("insert into qxf_osoby values (2, 'Wolny', 'W1')"));
    TestForm form;
    form.script.push_back([&] {
        EXPECT_FALSE(secondSessionCanLock(1));
        form.kod.Text = QStringLiteral("W1");   // taken by row 2
        return mrOk;
    });
    form.script.push_back([&] {
        // The failed update was undone to its savepoint; the lock holds.
        EXPECT_FALSE(secondSessionCanLock(1));
        form.kod.Text = QStringLiteral("N9");
        return mrOk;
    });
    EXPECT_EQ(open(form, TrybEdycji, 1), QStringLiteral("1"));
    EXPECT_TRUE(secondSessionCanLock(1));
    EXPECT_EQ(form.shows, 2);
}

TEST_P(SaveLoop, NextAndPreviousHandBackTheNavigation)
{
    struct Row {
        int modal;
        int navigation;
    };
    for (const Row r : {Row{mrYes, 1}, Row{mrNo, 2}}) {
        TestForm form;
        form.numer = 42;
        form.script.push_back([&] { return r.modal; });
        kontekst = 0;
        EXPECT_EQ(open(form, TrybEdycji, 1), QString());
        EXPECT_EQ(kontekst, 42);
        EXPECT_EQ(nawigacja, r.navigation);
    }
}

TEST_P(SaveLoop, RepeatAfterAddReusesTheFormsNumber)
{
    TestForm form;
    form.repeatPressed = true;
    form.script.push_back([&] {
        form.nazwa.Text = QStringLiteral("A");
        form.kod.Text = QStringLiteral("A1");
        return mrOk;
    });
    kontekst = 5;   // called again after an add of the chain started by form 5
    EXPECT_EQ(open(form, TrybDodawania), QStringLiteral("100"));
    EXPECT_EQ(form.numer, 5);
    EXPECT_EQ(kontekst, 5);
}

TEST_P(SaveLoop, ResultTextAgainstTheIdentifier)
{
    struct Row {
        const char* wynik;
        int id;
        const char* expected;
    };
    const Row rows[] = {{"", 100, "100"}, {"ABC", -1, "ABC"}, {"ABC", 100, ""}, {"", -1, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wynik + std::to_string(r.id));
        TestForm form;
        form.script.push_back([&] {
            form.WykonajPolecenie = false;   // the form saved by itself
            form.Wynik = QString::fromLatin1(r.wynik);
            form.UstawIdObiektu(r.id);
            return mrOk;
        });
        kontekst = 0;
        EXPECT_EQ(open(form, TrybDodawania), QString::fromLatin1(r.expected));
    }
}

TEST_P(SaveLoop, ErrorInApplyChangesReachesTheOpener)
{
    class Broken final : public RecordEdit {
        void PrepareForm(bool) override {}
        void ApplyChanges(TCommand& p) override { p.ParamByName(QStringLiteral("brak")); }
        int PokazModalnie() override { return mrOk; }
        int numerFormatki() const override { return 1; }
        void ustawNumerFormatki(int) override {}
    } form;
    form.InsertCommand = QStringLiteral("insert into qxf_osoby (id) values (:id)");
    auto& c = dm->EditConnection.Physical();
    c.begin();
    EXPECT_THROW(form.Execute(TrybDodawania, nullptr, &dm->EditCommand, false, kontekst, nawigacja),
                 std::exception);
    c.rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, SaveLoop, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
