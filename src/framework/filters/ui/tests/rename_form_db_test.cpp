// SPDX-License-Identifier: GPL-3.0-or-later
// The rename form of saved filter trees on both engines, run as the record
// operations run it: on the locked row, inside the opener's transaction.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters_ui/filter_tree_update.h"
#include "support/program_database.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace {

class RenameForm : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseTest::TearDown();
    }
    // Execute on the locked row; `onShow` runs on the shown form.
    QString run(qx::TFFilterTreeUpdate& form, int id, const std::function<void()>& onShow)
    {
        auto& c = dm->EditConnection.Physical();
        c.begin();
        dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("RV_drzewo_filtrow"), QStringLiteral("ID"), id, 5));
        QTimer::singleShot(0, [&] { onShow(); });
        int kontekst = -1;
        int nawigacja = 0;
        const QString wynik =
            form.Execute(qx::TrybEdycji, &dm->ActiveRecord, &dm->EditCommand, false, kontekst, nawigacja);
        wynik.isEmpty() ? c.rollback() : c.commit();
        return wynik;
    }
    std::unique_ptr<qx::TDataM> dm;
};

TEST_P(RenameForm, ShowsTheTrimmedNameAndSavesTheTypedOne)
{
    const int id = qx::DodajDrzewoFiltrow(*dm, 7, 4, 11, 0, 0, QStringLiteral("  Stara  "));
    qx::TFFilterTreeUpdate form;
    form.ZwolnijPoUzyciu = false;
    const QString wynik = run(form, id, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Zmień nazwę"));
        EXPECT_EQ(form.BOK->text(), QStringLiteral("Zmień"));
        EXPECT_EQ(form.ENazwa->text(), QStringLiteral("Stara"));
        EXPECT_EQ(form.ENazwa->maxLength(), 30);
        form.ENazwa->setText(QStringLiteral("O'Nowa"));
        EXPECT_EQ(form.LName->text(), QStringLiteral("O'Nowa"));
        form.BOK->click();
    });
    EXPECT_EQ(wynik, QString::number(id));
    EXPECT_EQ(qx::NazwaDrzewaFiltrow(*dm, id), QStringLiteral("O'Nowa"));
}

TEST_P(RenameForm, ABlankNameIsRefusedAndTheOldOneStays)
{
    const int id = qx::DodajDrzewoFiltrow(*dm, 7, 4, 11, 0, 0, QStringLiteral("Stara"));
    qx::TFFilterTreeUpdate form;
    form.ZwolnijPoUzyciu = false;
    qx::RecordingPresenter boxes({qx::IDOK, qx::IDNO});
    bool stillOpen = false;
    const QString wynik = run(form, id, [&] {
        form.ENazwa->setText(QStringLiteral("   "));
        form.BOK->click();
        stillOpen = form.isVisible();
        form.BAnuluj->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(wynik.isEmpty());
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Nie podano nazwy   "));
    EXPECT_EQ(qx::NazwaDrzewaFiltrow(*dm, id), QStringLiteral("Stara"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RenameForm, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
