// SPDX-License-Identifier: GPL-3.0-or-later
// Add, edit and delete through the record operations on a test type over a
// test table, on both engines: transaction and row lock on the editing
// connection, the form's save, commit or rollback, and the list's refresh.
#include "core/data/program_procedures.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/forms/modal_result.h"
#include "framework/object_type_registry.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::LogicalConnection;

// A list whose current row is office 7.
struct JedenUrzad final : ListaRekordow {
    int Tag() const override { return 1; }
    std::optional<qint64> BiezacyId() override { return 7; }
    // With nothing marked, a delete falls back on the current row, so the operations on this list
    // work on id 7.
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64) override {}
    void Odswiez() override {}
    void WierszNizej() override {}
    void WierszWyzej() override {}
};

// Each test starts with rows 1 to 5 named K1 to K5 and a list over them. The forms take their
// behaviour from scenariusz().kroki: each form opened uses up the next step, whose return value is
// the form's modal result, and a form that finds no step left is cancelled.
class RecordOperations : public RightsDbTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the user, the login and the inserts below need its
        // database.
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        for (int i = 1; i <= 5; ++i)
            exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (?, 1, ?)"),
                 {i, QStringLiteral("K%1").arg(i)});
        // The script is shared by all tests, so steps, counters and recorded contexts of the
        // previous one are wiped here.
        scenariusz() = {};
        ObjectTypeRegistry::instance().registerEditForm(TypTestowy,
                                                        [](QObject*) { return new TestForm(); });
        lista = std::make_unique<TestList>(edit());
    }
    void TearDown() override
    {
        // Objects given to deleteLater wait until their event is delivered. Sending it here
        // destroys them while the list, the data module and the database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        // The list was built on the edit connection, so it goes before the base class takes the
        // database down.
        lista.reset();
        RightsDbTest::TearDown();
    }

    TCommand* k() { return &dm->EditCommand; }
    qx::db::Connection& editConnection() { return dm->EditConnection.Physical(); }

    QString nazwa(int id)
    {
        auto r = edit().exec(QStringLiteral("select nazwa from RV_klasyfikacja where id = ?"),
                             qx::db::Params(QVariantList{id}));
        // The marker tells a missing row from a row whose name is empty.
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
    int wierszy()
    {
        return scalar(QStringLiteral("select count(*) from RV_klasyfikacja")).toInt();
    }

    // A step of the script: sets the name and presses "Zapisz".
    static std::function<int(TestForm&)> zapisz(const QString& n, bool przywolaj = false)
    {
        // The values are captured by copy, because the step runs long after zapisz has returned.
        // With przywolaj set, the form asks for another add after this one.
        return [n, przywolaj](TestForm& f) {
            f.nazwa = n;
            f.przywolaj = przywolaj;
            return int(mrOk);
        };
    }

    std::unique_ptr<TestList> lista;
};

TEST_P(RecordOperations, AddSavesCommitsAndRefreshesOnTheNewId)
{
    // Noted inside the step, since the transaction is open only while the form is; after AddRecord
    // returns it is already over.
    bool wTransakcji = false;
    scenariusz().kroki.push_back([&](TestForm& f) {
        wTransakcji = editConnection().inTransaction();
        f.nazwa = QStringLiteral("Nowa");
        return int(mrOk);
    });
    const QString id = AddRecord(*dm, TypTestowy, lista.get(), k(), true, false);
    // The first new id is 100, well clear of the rows 1 to 5, and a second add in the same test
    // gets 101.
    EXPECT_EQ(id, QStringLiteral("100"));
    EXPECT_TRUE(wTransakcji);
    EXPECT_FALSE(editConnection().inTransaction());
    // The list was refreshed by the new id, which also made the new row its current one.
    EXPECT_EQ(lista->ostatnieNaId, 100);
    EXPECT_EQ(lista->BiezacyId().value_or(0), 100);
    // Committed: a session of its own sees the row.
    auto other = testDatabase().openSession();
    auto r = other->connection(LogicalConnection::Edit)
                 .exec(QStringLiteral("select nazwa from RV_klasyfikacja where id = 100"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Nowa"));
}

TEST_P(RecordOperations, CancelledAddRollsBackAndReturnsEmpty)
{
    // The insert goes through the command handed to the form, so it belongs to the transaction
    // that AddRecord opened. Cancelling must take row 50 away with it, which leaves the count at
    // 5.
    scenariusz().kroki.push_back([&](TestForm& f) {
        // Something the form wrote on the opener's command before cancelling.
        f.Polecenie->Connection->Execute(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (50, 1, 'x')"));
        return int(mrCancel);
    });
    EXPECT_EQ(AddRecord(*dm, TypTestowy, lista.get(), k(), true, false), QString());
    EXPECT_EQ(wierszy(), 5);
    EXPECT_FALSE(editConnection().inTransaction());
    // Still 0: a cancelled add does not move the list to any id.
    EXPECT_EQ(lista->ostatnieNaId, 0);
}

TEST_P(RecordOperations, RecallAfterAddRepeatsWithTheFirstWindowContext)
{
    // AddRecord has to remember this context before the first form opens. Each step overwrites it
    // with 5, yet every form must start with 77, so the recorded contexts are {77, 77, 77};
    // without the restoring they would be {77, 5, 5}.
    KontekstOkna = 77;
    KontekstOknaTekst = QStringLiteral("pierwszy");
    const auto zapiszZmieniajac = [](const QString& n) {
        return [n](TestForm& f) {
            KontekstOkna = 5;   // a window the form opened moved the context
            f.nazwa = n;
            f.przywolaj = true;
            return int(mrOk);
        };
    };
    scenariusz().kroki.push_back(zapiszZmieniajac(QStringLiteral("A")));
    scenariusz().kroki.push_back(zapiszZmieniajac(QStringLiteral("B")));
    // The third form is cancelled: the loop ends with an empty result.
    const QString id = AddRecord(*dm, TypTestowy, lista.get(), k(), true, false);
    // The result is that of the last pass. Two rows were saved and committed, 5 + 2 = 7, but the
    // third form was cancelled and so the returned id is empty.
    EXPECT_EQ(id, QString());
    EXPECT_EQ(scenariusz().utworzone, 3);
    EXPECT_EQ(nazwa(100), QStringLiteral("A"));
    EXPECT_EQ(nazwa(101), QStringLiteral("B"));
    EXPECT_EQ(wierszy(), 7);
    EXPECT_EQ(scenariusz().konteksty, (std::vector<int>{77, 77, 77}));
    EXPECT_EQ(KontekstOknaTekst, QStringLiteral("pierwszy"));
}

TEST_P(RecordOperations, AddWithoutAListRunsOnce)
{
    // Two steps are queued and only the first may be used. A second pass would raise utworzone to
    // 2 and the row count to 7.
    scenariusz().kroki.push_back(zapisz(QStringLiteral("A")));
    scenariusz().kroki.push_back(zapisz(QStringLiteral("B")));
    EXPECT_EQ(AddRecord(*dm, TypTestowy, nullptr, k(), true, false), QStringLiteral("100"));
    EXPECT_EQ(scenariusz().utworzone, 1);
    EXPECT_EQ(nazwa(100), QStringLiteral("A"));
    EXPECT_EQ(wierszy(), 6);
}

TEST_P(RecordOperations, EditHoldsTheRowLockWhileTheFormIsOpen)
{
    lista->idzDo(3);
    bool wTransakcji = false;
    QString komunikat;
    scenariusz().kroki.push_back([&](TestForm& f) {
        wTransakcji = editConnection().inTransaction();
        // The lock is tried from a second session while the form is still open, as that is the
        // only time it is held. SQLite is left out, because there one program has the file to
        // itself.
        if (GetParam() == qx::db::Engine::PostgreSQL) {
            auto other = testDatabase().openSession();
            auto& c = other->connection(LogicalConnection::Edit);
            c.begin();
            try {
                c.lockRow(QStringLiteral("RV_klasyfikacja"), QStringLiteral("id"), 3, 1);
            } catch (const qx::db::DbError& e) {
                EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
                komunikat = QString::fromUtf8(e.what());
            }
            // PostgreSQL refuses further statements in a transaction after an error, so it is
            // rolled back before the session goes.
            c.rollback();
        }
        f.nazwa = QStringLiteral("Zmieniona");
        return int(mrOk);
    });
    EXPECT_TRUE(EditRecord(*dm, TypTestowy, lista.get(), k(), true, QString(), false));
    EXPECT_TRUE(wTransakcji);
    EXPECT_EQ(scenariusz().edytowane, (std::vector<int>{3}));
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        // This also catches a missing lock: had lockRow succeeded, nothing would have been thrown
        // and the text would be empty.
        EXPECT_TRUE(komunikat.contains(QStringLiteral("rekord jest zajęty"))) << komunikat.toStdString();
    }
    EXPECT_FALSE(editConnection().inTransaction());
    EXPECT_EQ(nazwa(3), QStringLiteral("Zmieniona"));
    // The record loaded for the edit is closed again once the edit has ended.
    EXPECT_FALSE(dm->ActiveRecord.Active());
    EXPECT_GE(lista->odswiezenia, 1);
}

// A row another user edits refuses the edit after a moment, not after the
// command's timeout, and names him when the server can tell.
TEST_P(RecordOperations, EditOfARowAnotherSessionHoldsIsRefusedAtOnceNamingTheHolder)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program holds an SQLite file";
    qx::db::OpenOptions anna = testDatabase().options();
    // The server shows a session's application name to other sessions, and the second line of the
    // message checked below is built from it.
    anna.applicationName = QStringLiteral("QX-PeLtO - Anna");
    auto other = qx::db::Database::open(testDatabase().profile(), anna);
    auto& c = other->connection(LogicalConnection::Edit);
    c.begin();
    // The lock lives as long as this transaction, so the other session stays open and rolls back
    // only at the end of the test.
    c.lockRow(QStringLiteral("RV_klasyfikacja"), QStringLiteral("id"), 3, 1);
    lista->idzDo(3);
    QElapsedTimer zegar;
    zegar.start();
    QString komunikat;
    try {
        EditRecord(*dm, TypTestowy, lista.get(), k(), true, QString(), false);
        // Reached only when EditRecord does not throw; it fails the test there instead of leaving
        // it to the checks on an empty message.
        ADD_FAILURE() << "the edit went on";
    } catch (const qx::db::DbError& e) {
        EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        komunikat = PrzetlumaczBladSQL(e);
    }
    // The clock covers the attempt to lock and the translation of the error, which includes
    // finding out who holds the row.
    EXPECT_LT(zegar.elapsed(), 3000);
    const QStringList wiersze = komunikat.split(u'\n');
    ASSERT_EQ(wiersze.size(), 2) << komunikat.toStdString();
    EXPECT_EQ(wiersze[0], QStringLiteral("Rekord jest aktualnie zablokowany"));
    EXPECT_TRUE(wiersze[1].startsWith(QStringLiteral("Rekord edytuje: QX-PeLtO - Anna (użytkownik serwera ")
                                      + testDatabase().profile().user))
        << komunikat.toStdString();
    // The lock comes before the form: a refused edit loads no record and leaves no transaction
    // open.
    EXPECT_TRUE(scenariusz().edytowane.empty());
    EXPECT_FALSE(editConnection().inTransaction());
    c.rollback();
}

TEST_P(RecordOperations, CancelledEditRollsBack)
{
    lista->idzDo(2);
    scenariusz().kroki.push_back([&](TestForm& f) {
        // Written on the form's own connection, so the change is inside the edit's transaction and
        // the rollback brings K2 back.
        f.Polecenie->Connection->Execute(
            QStringLiteral("update RV_klasyfikacja set nazwa = 'zepsuta' where id = 2"));
        return int(mrCancel);
    });
    EXPECT_FALSE(EditRecord(*dm, TypTestowy, lista.get(), k(), true, QString(), false));
    EXPECT_EQ(nazwa(2), QStringLiteral("K2"));
    EXPECT_FALSE(editConnection().inTransaction());
    // Another session can lock it again at once.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto other = testDatabase().openSession();
        auto& c = other->connection(LogicalConnection::Edit);
        c.begin();
        EXPECT_NO_THROW(c.lockRow(QStringLiteral("RV_klasyfikacja"), QStringLiteral("id"), 2, 1));
        c.rollback();
    }
}

TEST_P(RecordOperations, EditingARowAnotherUserDeletedSaysSoAndRefreshes)
{
    lista->idzDo(4);
    {
        // No transaction is begun, so the delete is committed at once. The list still stands on
        // row 4 and learns of the loss only through EditRecord.
        auto other = testDatabase().openSession();
        other->connection(LogicalConnection::Edit)
            .exec(QStringLiteral("delete from RV_klasyfikacja where id = 4"));
    }
    RecordingPresenter boxes;
    EXPECT_FALSE(EditRecord(*dm, TypTestowy, lista.get(), k(), true, QString(), false));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Ten rekord został skasowany !"));
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_EQ(lista->odswiezenia, 1);
    // The refresh moved the list off the deleted row. value_or(4) makes a list without a current
    // row fail here too.
    EXPECT_NE(lista->BiezacyId().value_or(4), 4);
    EXPECT_FALSE(editConnection().inTransaction());
}

TEST_P(RecordOperations, NextRecordEditsTheRowBelowInANewPass)
{
    lista->idzDo(1);
    // A depth of 1 in both passes shows that the first transaction had ended before the second
    // began; a nested one would give {1, 2}.
    std::vector<int> glebokosci;
    scenariusz().kroki.push_back([&](TestForm&) {
        glebokosci.push_back(editConnection().transactionDepth());
        // mrYes ends this pass and moves the list one row down, from 1 to 2, where the next form
        // opens. The step sets no name, so row 1 keeps K1.
        return int(mrYes);   // next record
    });
    scenariusz().kroki.push_back([&](TestForm& f) {
        glebokosci.push_back(editConnection().transactionDepth());
        f.nazwa = QStringLiteral("Druga");
        return int(mrOk);
    });
    EXPECT_TRUE(EditRecord(*dm, TypTestowy, lista.get(), k(), true, QString(), false));
    EXPECT_EQ(scenariusz().edytowane, (std::vector<int>{1, 2}));
    EXPECT_EQ(glebokosci, (std::vector<int>{1, 1}));
    EXPECT_EQ(nazwa(1), QStringLiteral("K1"));
    EXPECT_EQ(nazwa(2), QStringLiteral("Druga"));
}

// One case of the delete test: the marked rows, the current row, the expected question and the ids
// left afterwards.
struct Usuwanie {
    QList<qint64> zaznaczone;
    qint64 biezacy;
    const char* pytanie;
    std::vector<qint64> zostaja;
};

TEST_P(RecordOperations, DeleteAsksAndDeletesTheMarkedRows)
{
    // Marks win over the current row. With none, row 3 goes because it is current; with 4 marked,
    // 4 goes although 1 is current; with 1, 2 and 5 marked, the current row 3 stays and the
    // question gives the number 3.
    const std::vector<Usuwanie> przypadki = {
        {{}, 3, "Czy potwierdzasz usunięcie wybranej klasyfikacji ?", {1, 2, 4, 5}},
        {{4}, 1, "Czy potwierdzasz usunięcie ZAZNACZONEJ klasyfikacji ?", {1, 2, 3, 5}},
        {{1, 2, 5}, 3, "Czy potwierdzasz usunięcie (3) ZAZNACZONYCH klasyfikacji ?", {3, 4}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pytanie);
        // The previous case deleted some of the rows, so each case starts again from ids 1 to 5.
        exec(QStringLiteral("delete from RV_klasyfikacja"));
        for (int i = 1; i <= 5; ++i)
            exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (?, 1, 'x')"), {i});
        TestList l(edit());
        l.idzDo(p.biezacy);
        l.zaznaczone = p.zaznaczone;

        // Refusing comes first, on the same rows and marks, and must leave all five rows for the
        // confirmed delete that follows.
        RecordingPresenter nie({IDNO});
        EXPECT_FALSE(DeleteRecord(*dm, TypTestowy, &l, k()));
        EXPECT_EQ(wierszy(), 5);

        // Created while the refusing presenter still exists; the newer one gets the messages,
        // which is why it counts exactly one.
        RecordingPresenter tak({IDYES});
        EXPECT_TRUE(DeleteRecord(*dm, TypTestowy, &l, k()));
        ASSERT_EQ(tak.messages().size(), 1);
        EXPECT_EQ(tak.messages()[0].text.toStdString(), std::string(p.pytanie));
        EXPECT_EQ(tak.messages()[0].caption, QStringLiteral("Pytanie"));
        // MB_DEFBUTTON2 puts the default on No, so a hasty Enter deletes nothing.
        EXPECT_EQ(tak.messages()[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(l.wiersze, p.zostaja);
        // The marks point at rows that are gone, so the delete clears them.
        EXPECT_TRUE(l.zaznaczone.isEmpty());
    }
}

// The work a type's delete brings with it sees the rows still there and
// goes or stays with the delete.
TEST_P(RecordOperations, WorkBeforeTheDeleteGoesOrStaysWithIt)
{
    // The job registered below stays registered after this test has ended, so what it uses must be
    // static. In mode 0 it does nothing, which keeps it out of the way of the other tests.
    static int tryb = 0;   // 0 off, 1 renames the other rows, 2 fails after renaming
    static QList<qint64> widziane;
    static bool zarejestrowana = false;
    // The test runs once for each engine in the same process. Without this flag a second run would
    // add the job again and it would be carried out twice in one delete.
    if (!zarejestrowana) {
        DodajPrzedUsunieciem(TypTestowy, [](qx::db::Connection& c, const QList<qint64>& id) {
            if (tryb == 0)
                return;
            widziane = id;
            auto r = c.exec(QStringLiteral("select count(*) from RV_klasyfikacja where id = ?"),
                            qx::db::Params(QVariantList{id.value(0)}));
            // Finding the row still there proves that the job runs before the delete, not after
            // it.
            if (r.value(0).toInt() != 1)
                throw EMessOut(QStringLiteral("wiersz już usunięty"));
            c.exec(QStringLiteral("update RV_klasyfikacja set nazwa = 'po' where id <> ?"),
                   qx::db::Params(QVariantList{id.value(0)}));
            if (tryb == 2)
                throw EMessOut(QStringLiteral("Nie można usunąć."));
        });
        zarejestrowana = true;
    }
    // The destructor switches the job off on every way out, also when a check throws or ends the
    // test early.
    struct Przywroc {
        ~Przywroc() { tryb = 0; }
    } przywroc;

    lista->idzDo(2);
    // Mode 2 renames the other rows and then throws. The exception comes out of DeleteRecord, and
    // both the renaming and the delete are rolled back: five rows remain and row 1 is still K1.
    tryb = 2;
    {
        RecordingPresenter tak({IDYES});
        EXPECT_THROW(DeleteRecord(*dm, TypTestowy, lista.get(), k()), EMessOut);
    }
    EXPECT_EQ(widziane, QList<qint64>{2});
    EXPECT_EQ(wierszy(), 5);
    EXPECT_EQ(nazwa(1), QStringLiteral("K1"));
    EXPECT_FALSE(editConnection().inTransaction());

    // Mode 1 renames without failing, so both parts are committed together: row 2 is gone and row
    // 1 has the new name.
    tryb = 1;
    RecordingPresenter tak({IDYES});
    EXPECT_TRUE(DeleteRecord(*dm, TypTestowy, lista.get(), k()));
    EXPECT_EQ(wierszy(), 4);
    EXPECT_EQ(nazwa(2), QStringLiteral("<brak>"));
    EXPECT_EQ(nazwa(1), QStringLiteral("po"));
    EXPECT_FALSE(editConnection().inTransaction());
}

TEST_P(RecordOperations, DeletingTheCurrentRowShowsTheRowAbove)
{
    lista->idzDo(3);
    RecordingPresenter tak({IDYES});
    EXPECT_TRUE(DeleteRecord(*dm, TypTestowy, lista.get(), k()));
    // Row 4 below also exists, so this shows that the list goes up after a delete and not down.
    EXPECT_EQ(lista->BiezacyId().value_or(0), 2);
}

// The steps registered for a type are what its operations run; a type
// nobody registered steps for gets the plain operations.
TEST_P(RecordOperations, ATypesRegisteredStepsRunInItsOperations)
{
    constexpr int TypBezKrokow = 399;
    ASSERT_EQ(ZnajdzKrokiTypu(TypBezKrokow), nullptr);
    QString zamiast;
    // With no step to forbid the delete the answer is 1, and with no replacement step the
    // statement text stays empty.
    EXPECT_EQ(SprawdzPrzedUsunieciem(TypBezKrokow, *k(), {1}, zamiast), 1);
    EXPECT_TRUE(zamiast.isEmpty());
    EXPECT_TRUE(UtworzNowyRekordProcedura(*dm, TypBezKrokow, 0, *k(), lista.get()));
    EXPECT_FALSE(DodanieBezTransakcji(TypBezKrokow));
    TZbiorTypow bezKrokow;
    UsunFirme(TypBezKrokow, *k(), bezKrokow, {1});
    EXPECT_TRUE(bezKrokow.Pusty());
    // Asked again because the operations above must only look steps up. Using KrokiTypu for that
    // would have created an entry for the type.
    EXPECT_EQ(ZnajdzKrokiTypu(TypBezKrokow), nullptr);

    // Holds a copy of all the steps of the test type, with any job registered by another test, and
    // puts it back on every way out. It must be made before the first change below.
    struct Przywroc {
        KrokiRekordu dotad;
        ~Przywroc() { KrokiTypu(TypTestowy) = dotad; }
    } przywroc{KrokiTypu(TypTestowy)};
    static bool wolno = false;
    static QList<qint64> usuniete;
    static QStringList dodane;
    // Statics keep their values between the runs for the two engines, so each run sets them anew.
    wolno = false;
    usuniete.clear();
    dodane.clear();
    KrokiRekordu& kroki = KrokiTypu(TypTestowy);
    kroki.MoznaUsunac = [](TCommand&, const QList<qint64>&) { return wolno; };
    // The returned statement is executed in place of the delete. For {2, 4} it ends in "in (2,4)",
    // so the rows are renamed and the count stays at 5.
    kroki.ZamiastUsuniecia = [](const QList<qint64>& id) {
        return QStringLiteral("update RV_klasyfikacja set nazwa = 'usunieta' where id in ") + ListaIdSQL(id);
    };
    kroki.PoUsunieciu = [](TCommand&, const QList<qint64>& id) { usuniete = id; };
    kroki.OdswiezanePoUsunieciu = {4, 5};
    // Called after a cancelled add as well, with zapisano false; the dash records such a call.
    kroki.PoDodaniu = [](bool zapisano, TCommand&, const QString& id) {
        dodane << (zapisano ? id : QStringLiteral("-"));
    };

    lista->zaznaczone = {2, 4};
    {
        RecordingPresenter tak({IDYES});
        // The user answers Yes, but MoznaUsunac refuses: the rows are unchanged and PoUsunieciu is
        // not called.
        EXPECT_FALSE(DeleteRecord(*dm, TypTestowy, lista.get(), k()));
    }
    EXPECT_EQ(nazwa(2), QStringLiteral("K2"));
    EXPECT_TRUE(usuniete.isEmpty());

    wolno = true;
    {
        RecordingPresenter tak({IDYES});
        EXPECT_TRUE(DeleteRecord(*dm, TypTestowy, lista.get(), k()));
    }
    EXPECT_EQ(wierszy(), 5);
    EXPECT_EQ(nazwa(2), QStringLiteral("usunieta"));
    EXPECT_EQ(nazwa(4), QStringLiteral("usunieta"));
    EXPECT_EQ(nazwa(3), QStringLiteral("K3"));
    // PoUsunieciu gets the marked ids even though the rows were renamed and not deleted.
    EXPECT_EQ(usuniete, (QList<qint64>{2, 4}));
    TZbiorTypow typy;
    // UsunFirme adds the types from OdswiezanePoUsunieciu to the set passed in. The deleted type
    // itself is not among them.
    UsunFirme(TypTestowy, *k(), typy, {3});
    EXPECT_TRUE(typy.Zawiera(4));
    EXPECT_TRUE(typy.Zawiera(5));
    EXPECT_FALSE(typy.Zawiera(TypTestowy));

    // Only one step is queued, so the first add saves and the second, finding none, is cancelled.
    // That gives PoDodaniu one call of each kind.
    scenariusz().kroki.push_back(zapisz(QStringLiteral("Nowa")));
    const QString nowy = AddRecord(*dm, TypTestowy, nullptr, k(), true, false);
    EXPECT_FALSE(nowy.isEmpty());
    EXPECT_EQ(AddRecord(*dm, TypTestowy, nullptr, k(), true, false), QString());
    EXPECT_EQ(dodane, (QStringList{nowy, QStringLiteral("-")}));
}

TEST_P(RecordOperations, RefusedRightStopsBeforeAnything)
{
    addUser(2, {2});
    login(2);
    // A Yes and a saving step are ready, so an operation that got past the rights check would go
    // through and show up in the checks below.
    RecordingPresenter boxes({IDYES});
    scenariusz().kroki.push_back(zapisz(QStringLiteral("A")));
    EXPECT_THROW(AddRecord(*dm, TypTestowy, lista.get(), k(), true, false), EMessOut);
    EXPECT_THROW(DeleteRecord(*dm, TypTestowy, lista.get(), k()), EMessOut);
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_EQ(wierszy(), 5);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_P(RecordOperations, ATypeWithoutAFormIsToldNotAvailable)
{
    // Takes away the form registered in SetUp, so even the test type has none.
    ObjectTypeRegistry::instance().clear();
    RecordingPresenter boxes;
    EXPECT_EQ(AddRecord(*dm, TypTestowy, lista.get(), k(), true, false), QString());
    EXPECT_FALSE(editConnection().inTransaction());
    int kontekst = 0, nawigacja = 0;
    EXPECT_EQ(OtworzFormatkeObiektu(nullptr, 999, 1, k(), false, kontekst, nawigacja), QString());
    EXPECT_EQ(UtworzBrowserObiektu(nullptr, 999), nullptr);
    // One message for each of the three calls, in their order; each call then returns an empty
    // result instead of throwing.
    ASSERT_EQ(boxes.messages().size(), 3);
    EXPECT_EQ(boxes.messages()[0].text, KomunikatBrakuFunkcji(TypTestowy));
    EXPECT_EQ(boxes.messages()[1].text, KomunikatBrakuFunkcji(999));
    EXPECT_TRUE(KomunikatBrakuFunkcji(999).contains(QStringLiteral("nie jest jeszcze dostępna")));
}

// Offices (type 5) are cards shared with the sibling products: the
// family-wide semaphore is asked before an edit (with the user's id) and
// before a delete (with the id + 20000), and its error stops the operation.
TEST_P(RecordOperations, SharedCardsAskTheSemaphoreFirst)
{
    exec(QStringLiteral("delete from URZEDY"));
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (7, 'US', 'US')"));
    QList<QVariantList> wywolania;
    bool odmowa = true;
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_SemaforKartotek"),
        [&](qx::db::Connection&, const QVariantList& args) -> qx::db::Result {
            // Recorded before the refusal is thrown, so refused calls are counted too.
            wywolania << args;
            if (odmowa)
                throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Kartoteka w użyciu"));
            return {};
        });
    // While this object lives, calls of the semaphore procedure go to the test procedure. The next
    // test relies on the name leading to itself again.
    PodstawionaProcedura semafor(QStringLiteral("ZQV_KartotekaSemaforSprawdz"),
                                 QStringLiteral("QX_TEST_SemaforKartotek"));
    ObjectTypeRegistry::instance().registerEditForm(5, [](QObject*) { return new TestForm(); });
    scenariusz().kroki.push_back(zapisz(QStringLiteral("x")));

    // There is no list here, so the record to edit comes from the id passed as text.
    EXPECT_THROW(EditRecord(*dm, 5, nullptr, k(), true, QStringLiteral("7"), false), qx::db::DbError);
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_FALSE(editConnection().inTransaction());
    ASSERT_EQ(wywolania.size(), 1);
    // The arguments are the table, the card's id and the number of the logged-in user, 1. The
    // delete below passes 1 + 20000 = 20001 for the same user.
    EXPECT_EQ(wywolania[0], (QVariantList{QStringLiteral("urzedy"), 7, 1}));

    JedenUrzad jeden;
    // One Yes for each of the two deletes, the refused one and the one allowed later.
    RecordingPresenter tak({IDYES, IDYES});
    EXPECT_THROW(DeleteRecord(*dm, 5, &jeden, k()), qx::db::DbError);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from URZEDY")).toInt(), 1);
    ASSERT_EQ(wywolania.size(), 2);
    EXPECT_EQ(wywolania[1], (QVariantList{QStringLiteral("urzedy"), 7, 20001}));

    // The procedure captured this variable by reference, so changing it here lets the next call
    // through without registering anything again.
    odmowa = false;
    EXPECT_TRUE(DeleteRecord(*dm, 5, &jeden, k()));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from URZEDY")).toInt(), 0);
}

// The program's own semaphore: no sibling program holds a card, so the
// edit and the delete of a shared card go on.
TEST_P(RecordOperations, TheProgramsSemaphoreLetsSharedCardsBeEditedAndDeleted)
{
    // Makes sure that the program's own procedure is the one tested; with a substitute in force
    // the rest would prove nothing.
    ASSERT_EQ(ProceduraProgramu(QStringLiteral("ZQV_KartotekaSemaforSprawdz")),
              QStringLiteral("ZQV_KartotekaSemaforSprawdz"));
    exec(QStringLiteral("delete from URZEDY"));
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (7, 'US', 'US')"));
    ObjectTypeRegistry::instance().registerEditForm(5, [](QObject*) { return new TestForm(); });
    // The key of this table is not called id, so the test form is told which column to look the
    // record up by.
    scenariusz().kolumnaId = QStringLiteral("id_urzedu");
    // Cancelling is enough for the edit: the form opening on card 7 already shows that the
    // semaphore let it through.
    scenariusz().kroki.push_back([](TestForm&) { return int(mrCancel); });

    EXPECT_FALSE(EditRecord(*dm, 5, nullptr, k(), true, QStringLiteral("7"), false));
    EXPECT_EQ(scenariusz().edytowane, std::vector<int>{7});
    EXPECT_FALSE(editConnection().inTransaction());

    JedenUrzad jeden;
    RecordingPresenter tak({IDYES, IDYES});
    EXPECT_TRUE(DeleteRecord(*dm, 5, &jeden, k()));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from URZEDY")).toInt(), 0);
}

// Runs every test of the fixture once per available engine, which the tests read through GetParam;
// engineName puts the engine into the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, RecordOperations, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
