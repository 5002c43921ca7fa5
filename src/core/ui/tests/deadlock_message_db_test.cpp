// SPDX-License-Identifier: GPL-3.0-or-later
// Two PostgreSQL sessions that wait on each other: the one the server takes
// back gets its own kind of error and the user is told to repeat it.
#include "core/messages/recording_presenter.h"
#include "core/ui/application_exception.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/test_database.h"
#include <latch>
#include <optional>
#include <thread>

namespace qx {
namespace {

using qx::db::Connection;
using qx::db::DbError;
using qx::db::LogicalConnection;
using qx::db::Params;

class DeadlockMessageTest : public qx::test::DatabaseTest {};

TEST_P(DeadlockMessageTest, TheVictimIsToldItsOperationWasUndone)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one writer for every session, no deadlock";
    Connection& a = edit();
    a.exec(QStringLiteral("CREATE TABLE T_ZAKLESZCZENIE (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
    a.exec(QStringLiteral("INSERT INTO T_ZAKLESZCZENIE VALUES (1, 0), (2, 0)"));
    auto sesja = testDatabase().openSession();
    Connection& b = sesja->connection(LogicalConnection::Edit);
    const QString zmien = QStringLiteral("UPDATE T_ZAKLESZCZENIE SET N = N + 1 WHERE ID = ?");

    a.begin();
    b.begin();
    a.exec(zmien, Params(QVariantList{1}));
    b.exec(zmien, Params(QVariantList{2}));
    // Each now wants the row the other holds; the one taken back rolls back.
    const auto druga = [&zmien](Connection& c, int id, std::optional<DbError>& blad) {
        try {
            c.exec(zmien, Params(QVariantList{id}));
        } catch (const DbError& e) {
            blad = e;
            c.rollback();
        }
    };
    std::optional<DbError> bladA, bladB;
    std::latch czeka(1);
    std::thread watek([&] {
        czeka.count_down();
        druga(a, 2, bladA);
    });
    czeka.wait();
    druga(b, 1, bladB);
    // The victim's rollback lets the other one through.
    watek.join();
    ASSERT_NE(bladA.has_value(), bladB.has_value()) << "exactly one session is taken back";
    const DbError& blad = bladA ? *bladA : *bladB;
    EXPECT_EQ(blad.kind(), qx::db::ErrorKind::Deadlock) << blad.message().toStdString();
    EXPECT_EQ(blad.nativeCode(), QStringLiteral("40P01"));

    RecordingPresenter komunikaty;
    ApplicationException(blad);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Operacja została wycofana, ponieważ zakleszczyła się z operacją innego użytkownika. "
                             "Można ją powtórzyć."));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));

    // The survivor's change stands once it commits.
    (bladA ? b : a).commit();
    EXPECT_EQ(a.exec(QStringLiteral("SELECT SUM(N) FROM T_ZAKLESZCZENIE")).value(0).toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, DeadlockMessageTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx
