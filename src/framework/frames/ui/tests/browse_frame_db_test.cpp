// SPDX-License-Identifier: GPL-3.0-or-later
// The generic browse frame over the test type's table on both engines: its
// buttons run the record operations on its grid, Zmieniono tells the owner
// what happened, and with the owner's command the frame's work belongs to
// the owner's transaction.
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/user_files.h"
#include "framework/forms/formatka.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class BrowseFrame : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        scenariusz() = {};
        ObjectTypeRegistry::instance().registerEditForm(TypTestowy, [](QObject*) { return new TestForm(); });
        // Without the owner's command each operation runs on a private
        // connection (the login's second string).
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    void wiersze(int n)
    {
        for (int i = 1; i <= n; ++i)
            exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (?, 1, ?)"), {i, QStringLiteral("K%1").arg(i)});
    }
    // The frame on a form, as owners place it, with its grid started.
    TFrBrowser* ramka()
    {
        okno = std::make_unique<TFFormatka>();
        auto* r = new TFrBrowser(okno->Klient);
        auto* uklad = new QVBoxLayout(okno->Klient);
        uklad->addWidget(r);
        r->TypObiektu = TypTestowy;
        r->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
        r->BrowseDataSet.SqlOrder = QStringLiteral("id");
        okno->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        r->DBGrid->Init();
        return r;
    }
    static std::function<int(TestForm&)> zapisz(const QString& n)
    {
        return [n](TestForm& f) {
            f.nazwa = n;
            return int(mrOk);
        };
    }
    int wierszyTabeli() { return scalar(QStringLiteral("select count(*) from RV_klasyfikacja")).toInt(); }

    QTemporaryDir folder;
    std::unique_ptr<TFFormatka> okno;
};

TEST_P(BrowseFrame, EmptyListOffersOnlyTheAdd)
{
    TFrBrowser* r = ramka();
    EXPECT_TRUE(r->BInsert->isEnabled());
    EXPECT_FALSE(r->BUpdate->isEnabled());
    EXPECT_FALSE(r->BDel->isEnabled());
    r->DBGridDblClick();
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_EQ(r->BInsert->text(), QStringLiteral("&Dodaj"));
    EXPECT_EQ(r->BUpdate->text(), QStringLiteral("&Popraw"));
    EXPECT_EQ(r->BDel->text(), QStringLiteral("&Usuń"));
}

TEST_P(BrowseFrame, InsertKeyOnTheFormAddsAndTheFrameSaysSo)
{
    TFrBrowser* r = ramka();
    scenariusz().kroki.push_back(zapisz(QStringLiteral("Nowa")));
    QTest::keyClick(r->DBGrid, Qt::Key_Insert);
    EXPECT_TRUE(r->Zmieniono);
    EXPECT_EQ(wierszyTabeli(), 1);
    EXPECT_EQ(r->DBGrid->CurrentId().value_or(0), 100);
    EXPECT_TRUE(r->BUpdate->isEnabled());
    EXPECT_TRUE(r->BDel->isEnabled());
    EXPECT_TRUE(r->DBGrid->hasFocus());
}

TEST_P(BrowseFrame, CancelledAddLeavesZmienionoFalse)
{
    TFrBrowser* r = ramka();
    r->BInsert->click();   // the script is empty: the form is cancelled
    EXPECT_EQ(scenariusz().utworzone, 1);
    EXPECT_FALSE(r->Zmieniono);
    EXPECT_EQ(wierszyTabeli(), 0);
}

TEST_P(BrowseFrame, EditAndDeleteOfTheCurrentRow)
{
    wiersze(3);
    TFrBrowser* r = ramka();
    r->DBGrid->LocateId(2);
    scenariusz().kroki.push_back(zapisz(QStringLiteral("Druga")));
    r->DBGridDblClick();
    EXPECT_TRUE(r->Zmieniono);
    EXPECT_EQ(scalar(QStringLiteral("select nazwa from RV_klasyfikacja where id = 2")).toString(),
              QStringLiteral("Druga"));
    r->BUpdate->click();   // cancelled
    EXPECT_FALSE(r->Zmieniono);

    RecordingPresenter pytania({IDNO, IDYES});
    r->BDel->click();
    EXPECT_FALSE(r->Zmieniono);
    EXPECT_EQ(wierszyTabeli(), 3);
    QTest::keyClick(r->DBGrid, Qt::Key_Delete);
    EXPECT_TRUE(r->Zmieniono);
    EXPECT_EQ(wierszyTabeli(), 2);
    ASSERT_EQ(pytania.messages().size(), 2);
}

TEST_P(BrowseFrame, WithTheOwnersCommandTheAddIsRolledBackWithTheOwner)
{
    wiersze(1);
    TFrBrowser* r = ramka();
    r->Komenda = &dm->EditCommand;
    auto& c = dm->EditConnection.Physical();
    c.begin();
    scenariusz().kroki.push_back(zapisz(QStringLiteral("W karcie")));
    r->BInsert->click();
    EXPECT_TRUE(r->Zmieniono);
    EXPECT_TRUE(c.inTransaction());   // the frame committed nothing
    EXPECT_EQ(r->DBGrid->model()->rowCount(), 2);
    c.rollback();
    EXPECT_EQ(wierszyTabeli(), 1);
}

TEST_P(BrowseFrame, RefusedOperationReachesTheOwnerAndKeepsZmieniono)
{
    wiersze(1);
    TFrBrowser* r = ramka();
    scenariusz().kroki.push_back(zapisz(QStringLiteral("A")));
    r->BInsert->click();
    ASSERT_TRUE(r->Zmieniono);
    addUser(2, {2});
    login(2);
    r->setFocus();
    EXPECT_THROW(r->BDelClick(), EMessOut);
    EXPECT_TRUE(r->Zmieniono);
    EXPECT_FALSE(r->DBGrid->hasFocus());
    // A click shows the refusal instead.
    RecordingPresenter komunikaty;
    r->BDel->click();
    EXPECT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(wierszyTabeli(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, BrowseFrame, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
