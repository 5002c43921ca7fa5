// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of the test databases: a step registered after a first database was
// made (as a program's registration does in a fixture that comes second) is
// run once, for a new template, not again on every copy.
#include "schema/schema.h"
#include "support/test_database.h"
#include <gtest/gtest.h>
#include <atomic>

namespace qx::test {
namespace {

// Step numbers far above every block of the program's own steps, one per
// engine, so that a run of both in one process tests each.
int lateStep(qx::db::Engine engine)
{
    return engine == qx::db::Engine::SQLite ? 999901 : 999902;
}
std::atomic<int> lateStepRuns[2];

int appliedRows(qx::db::Database& db, int step)
{
    return db.connection(qx::db::LogicalConnection::Edit)
        .exec(QStringLiteral("SELECT COUNT(*) FROM QX_SCHEMA_VERSION WHERE STEP = ?"), qx::db::Params(QVariantList{step}))
        .value(0)
        .toInt();
}

class TemplateCopies : public ::testing::TestWithParam<qx::db::Engine> {};

TEST_P(TemplateCopies, AStepRegisteredLaterRunsOnceForAllCopies)
{
    // The template of the steps known so far.
    const int step = lateStep(GetParam());
    std::atomic<int>& runs = lateStepRuns[GetParam() == qx::db::Engine::SQLite ? 0 : 1];
    for (const qx::schema::Step& known : qx::schema::StepRegistry::instance().steps())
        if (known.number == step)
            GTEST_SKIP() << "the step was registered by an earlier repetition of this test";
    auto before = TestDatabase::create(GetParam());
    ASSERT_EQ(appliedRows(before->db(), step), 0);

    qx::schema::StepRegistry::instance().add({step, QStringLiteral("QX_TEST step registered late"),
                                              QStringLiteral("SELECT 1"), {}, {},
                                              [&runs](qx::db::Connection&) { ++runs; }});
    const int runsBefore = runs.load();
    auto first = TestDatabase::create(GetParam());
    auto second = TestDatabase::create(GetParam());
    auto third = TestDatabase::create(GetParam());
    for (TestDatabase* t : {first.get(), second.get(), third.get()})
        EXPECT_EQ(appliedRows(t->db(), step), 1);
    // Once for the new template (none when another process of the run
    // published it already), never per copy.
    EXPECT_LE(runs.load() - runsBefore, 1);
    // The database made before the step keeps its own template's state.
    EXPECT_EQ(appliedRows(before->db(), step), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, TemplateCopies, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
