// SPDX-License-Identifier: GPL-3.0-or-later
// The rename form of saved filter trees on both engines.
#include "core/data/data_module.h"
#include "framework/filters/filter_schema.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters_ui/filter_tree_update.h"
#include "support/test_database.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

class RenameForm : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        qx::registerFilterSchemaSteps();
        DatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseTest::TearDown();
    }
    std::unique_ptr<qx::TDataM> dm;
};

TEST_P(RenameForm, ShowsTheTrimmedNameAndSavesTheTypedOne)
{
    const int id = qx::DodajDrzewoFiltrow(*dm, 7, 4, 11, 0, 0, QStringLiteral("  Stara  "));
    qx::TFFilterTreeUpdate form(*dm, id);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zmień nazwę"));
    EXPECT_EQ(form.ENazwa->text(), QStringLiteral("Stara"));
    form.ENazwa->setText(QStringLiteral("O'Nowa"));
    form.BZapisz->click();
    EXPECT_EQ(qx::NazwaDrzewaFiltrow(*dm, id), QStringLiteral("O'Nowa"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RenameForm, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
