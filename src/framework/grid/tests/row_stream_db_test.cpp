// SPDX-License-Identifier: GPL-3.0-or-later
// The long read of print and export: every row arrives, in order, however
// long the window's side takes over them.
#include "core/data/connection.h"
#include "framework/grid/row_stream.h"
#include "platform/db/background_reader.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace qx::test {
namespace {

class RowStreamTest : public DatabaseTest {};

// A list printed to a PDF paints its rows for minutes: the rows waiting on
// the window's side must not count as the statement running too long, on
// the background reader nor on the connection itself.
TEST_P(RowStreamTest, ARowsReadSlowerThanTheCommandTimeoutAllArrive)
{
    constexpr int kRows = 40000;
    constexpr int kTimeoutSeconds = 1;
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    // Rows of a kilobyte each, more than the sockets between the server and
    // the program hold, so the server is still sending when the time is up.
    const QString sql = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                                       "select i, %2 from n")
                            .arg(kRows)
                            .arg(sqlite ? QStringLiteral("hex(zeroblob(500))") : QStringLiteral("repeat('0', 1000)"));
    TConnection c(qx::db::LogicalConnection::Browse);
    c.Attach(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    c.Physical().setCommandTimeout(kTimeoutSeconds);
    // The reader runs its jobs in turn on one session: this one first.
    if (qx::db::BackgroundReader* reader = db().backgroundReader())
        reader->post([](qx::db::Connection* session) {
            if (session)
                session->setCommandTimeout(kTimeoutSeconds);
        });
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "on the background reader");
        std::unique_ptr<qx::db::Transaction> t;
        if (inTransaction)
            t = std::make_unique<qx::db::Transaction>(c.Physical());
        QElapsedTimer elapsed;
        elapsed.start();
        int next = 1;
        bool inOrder = true;
        const bool whole = StreamRows(c, sql, {}, [&](const QVariantList& values) {
            inOrder = inOrder && values.value(0).toInt() == next && values.value(1).toString().size() == 1000;
            if (next++ % 2000 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(120));
            return true;
        });
        EXPECT_TRUE(whole);
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(next - 1, kRows);
        EXPECT_GT(elapsed.elapsed(), 2000 * kTimeoutSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, RowStreamTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
