// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sql_window/frager.h"

#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "support/test_database.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class FragerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        savedUser = AktualnyUzytkownik;
        edit().exec(QStringLiteral("insert into RV_GRUPA (ID, NAZWA) values (2, 'Księgowe')"));
        user(11, QStringLiteral("admin"), {1});
        user(12, QStringLiteral("ksiegowa"), {2});
        user(13, QStringLiteral("obie"), {2, 1});
        user(14, QStringLiteral("bezgrupy"), {});
        edit().exec(QStringLiteral("create table frager_rows (id integer primary key, nazwa varchar(20))"));
        edit().exec(QStringLiteral("insert into frager_rows (id, nazwa) values (1, 'jeden'), (2, NULL)"));
    }
    void TearDown() override
    {
        AktualnyUzytkownik = savedUser;
        dm.reset();
        DatabaseTest::TearDown();
    }
    void user(int id, const QString& name, const QList<int>& groups)
    {
        edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (:id, :nazwa)"),
                    QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("nazwa"), name}});
        for (int g : groups)
            edit().exec(QStringLiteral("insert into RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) values (:g, :u)"),
                        QVariantMap{{QStringLiteral("g"), g}, {QStringLiteral("u"), id}});
    }
    // Opens the window as the opener does; true when a window came up (it
    // is closed again at once).
    bool opens(QWidget* parent = nullptr)
    {
        bool seen = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* w = dynamic_cast<TFFrager*>(QApplication::activeModalWidget())) {
                seen = true;
                w->reject();
            }
        });
        timer.start();
        OtworzFrager(parent);
        return seen;
    }
    void run(TFFrager& w, const QString& sql)
    {
        w.mFrager->setPlainText(sql);
        w.spGoClick();
    }

    std::unique_ptr<TDataM> dm;
    TAktualnyUzytkownik savedUser;
};

struct OpenCase {
    const char* name;
    int userId;
    bool administratorFlag;   // what the login set
    bool opens;
};

TEST_P(FragerTest, OnlyMembersOfTheAdministratorsGroupMayOpenIt)
{
    const OpenCase cases[] = {
        {"administrator", 11, true, true},
        {"administrator among other groups", 13, true, true},
        {"accountant", 12, false, false},
        {"without groups", 14, false, false},
        // Taken out of the group after the login: the database decides.
        {"flag left from the login", 12, true, false},
        {"nobody logged in", 0, true, false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPresenter messages;
        AktualnyUzytkownik.Id = c.userId;
        AktualnyUzytkownik.Administrator = c.administratorFlag;
        EXPECT_EQ(opens(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(messages.messages().isEmpty());
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages().at(0).text,
                      QStringLiteral("Interpreter SQL jest dostępny tylko dla członków grupy Administratorzy."));
            EXPECT_EQ(messages.messages().at(0).caption, QStringLiteral("Uwaga"));
        }
    }
}

TEST_P(FragerTest, ARunShowsTheRowsReadOnlyAndAFailureOnlyTheErrorLine)
{
    TFFrager w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("SQL interpreter"));
    EXPECT_TRUE(w.LName->text().isEmpty());

    run(w, QString());
    EXPECT_EQ(w.LName->text(), QStringLiteral("Wystąpił błąd"));
    run(w, QStringLiteral("   \n  "));
    EXPECT_EQ(w.LName->text(), QStringLiteral("Wystąpił błąd"));

    run(w, QStringLiteral("select id, nazwa\nfrom frager_rows\norder by id"));
    EXPECT_TRUE(w.LName->text().isEmpty());
    QAbstractItemModel* m = w.DBGrid1->model();
    ASSERT_EQ(m->columnCount(), 2);
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString().toLower(), QStringLiteral("nazwa"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("jeden"));
    EXPECT_TRUE(m->index(1, 1).data().isNull());
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(w.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("zmiana")));

    // A failed run empties the grid; the next good one clears the line.
    struct Failing {
        const char* why;
        const char* sql;
    };
    for (const Failing& f : {Failing{"syntax", "selec id from frager_rows"},
                             Failing{"missing table", "select * from no_such_table"},
                             Failing{"no result set", "update frager_rows set nazwa = 'x' where id = 99"},
                             Failing{"two statements", "select 1; select 2"}}) {
        SCOPED_TRACE(f.why);
        run(w, QString::fromUtf8(f.sql));
        EXPECT_EQ(w.LName->text(), QStringLiteral("Wystąpił błąd"));
        EXPECT_EQ(m->rowCount(), 0);
        EXPECT_EQ(m->columnCount(), 0);
        run(w, QStringLiteral("select nazwa from frager_rows where id = 1"));
        EXPECT_TRUE(w.LName->text().isEmpty());
        ASSERT_EQ(m->rowCount(), 1);
        EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("jeden"));
    }
    EXPECT_EQ(w.lbZapytania->count(), 0);
}

TEST_P(FragerTest, ALongAnswerIsReadAsTheGridScrolls)
{
    {
        qx::db::Transaction t(edit());
        for (int i = 3; i <= 1000; ++i)
            edit().exec(QStringLiteral("insert into frager_rows (id, nazwa) values (:id, 'n')"),
                        QVariantMap{{QStringLiteral("id"), i}});
    }
    TFFrager w;
    run(w, QStringLiteral("select id from frager_rows order by id"));
    QAbstractItemModel* m = w.DBGrid1->model();
    while (m->canFetchMore({}))
        m->fetchMore({});
    ASSERT_EQ(m->rowCount(), 1000);
    EXPECT_EQ(m->index(999, 0).data().toInt(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Engines, FragerTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
