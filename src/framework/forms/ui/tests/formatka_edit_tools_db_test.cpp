// SPDX-License-Identifier: GPL-3.0-or-later
// The edit form's record-identifier label (copy the record's SELECT, the
// record viewer, the SQL interpreter) and its linked-documents button, on
// each engine.
#include "core/messages/messages.h"
#include "core/messages/hooks.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "framework/forms/form_services.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/viewers.h"
#include "framework/parameter_list.h"
#include "core/data/data_module.h"
#include "rights_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// Runs the record tools of an edit form against the database on each engine. The fixture logs in a
// user, inserts a row with id 3, leaves that row's document type in the parameter list and only
// then builds the form, which picks the type up. The tests click the label or call the handlers
// directly. Where a modal window is expected, a zero timer queued beforehand inspects and closes
// it from inside its event loop, and locals carry what it saw back to the checks. Calls to other
// services are replaced through UslugiFormatek, which the fixture resets after each test.
constexpr int TypKlasyfikacji = 10;   // registry: RV_klasyfikacja, key id

class FKlasyfikacja final : public TFFormatkaEdit {
public:
    // Must match the id of the row that SetUp inserts: 3 ends up in the where clause of the copied
    // SELECT and in the linked-documents call.
    FKlasyfikacja() { UstawIdObiektu(3); }

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand&) override {}
};

class EditFormTools : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        // User 2 is the one who gets refused: the tests that log in as 2 expect a denial, while
        // user 1 passes the same checks.
        addUser(2, {2});
        login(1);
        exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (3, 1, 'Trzecia')"));
        // Has to come before the form is built, because a constructor takes the parameters waiting
        // at that moment; added later, it would go to the next window.
        TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), TypKlasyfikacji);
        form = std::make_unique<FKlasyfikacja>();
    }
    void TearDown() override
    {
        form.reset();
        // The replacement lambdas capture locals of the finished test by reference, so they must
        // not outlive it.
        UslugiFormatek = {};
        RightsDbTest::TearDown();
    }
    std::unique_ptr<FKlasyfikacja> form;
};

TEST_P(EditFormTools, CtrlClickCopiesTheRecordsSelectAndPaintsTheLabel)
{
    EXPECT_EQ(form->RodzajDokumentu, TypKlasyfikacji);
    const QString sql = QStringLiteral("select * from RV_klasyfikacja where id = 3");
    EXPECT_EQ(form->SQLRekordu(), sql);
    // A known text shows that the plain click copies nothing; the same SELECT could still be there
    // from a run on another engine.
    QApplication::clipboard()->setText(QStringLiteral("przedtem"));
    QTest::mouseClick(form->lbObjectID, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("przedtem"));
    QTest::mouseClick(form->lbObjectID, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), sql);
    EXPECT_TRUE(form->lbObjectID->styleSheet().contains(QStringLiteral("red")));
    form->done(mrCancel);
    EXPECT_TRUE(form->lbObjectID->styleSheet().isEmpty());
}

TEST_P(EditFormTools, CtrlDoubleClickShowsTheRecordInTheViewer)
{
    QStringList pola;
    // Queued before the call because the handler blocks while the viewer is open. If no viewer
    // appears, pola stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto* podglad = dynamic_cast<TFmRecordViewer*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        QTreeWidget* vle = podglad->RecordViewer->VLE;
        for (int i = 0; i < vle->topLevelItemCount(); ++i)
            pola << vle->topLevelItem(i)->text(0).toLower() + u'=' + vle->topLevelItem(i)->text(1);
        podglad->reject();
    });
    form->lbObjectIDDblClick(Qt::ControlModifier);
    // The insert gives only id, id_grupy_klasyfikacji and nazwa; id_korzenia=0 and poziom=1 are
    // filled in by the database.
    EXPECT_EQ(pola, (QStringList{QStringLiteral("id=3"), QStringLiteral("id_korzenia=0"),
                                 QStringLiteral("id_grupy_klasyfikacji=1"), QStringLiteral("nazwa=Trzecia"),
                                 QStringLiteral("poziom=1")}));
}

TEST_P(EditFormTools, RecordViewerOpensOnlyForUsersAllowedToEditTheType)
{
    // The form was built under user 1, so a refusal now shows that the right is checked at the
    // double click and not remembered from construction.
    login(2);
    bool otwarty = false;
    QTimer::singleShot(0, [&] {
        if (auto* podglad = dynamic_cast<TFmRecordViewer*>(QApplication::activeModalWidget())) {
            otwarty = true;
            podglad->reject();
        }
    });
    RecordingPresenter boxes;
    form->lbObjectIDDblClick(Qt::ControlModifier);
    EXPECT_FALSE(otwarty);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, KomunikatOdmowy(KodFormatki(TypKlasyfikacji) + QStringLiteral(".Edy")));
}

TEST_P(EditFormTools, AltDoubleClickOpensTheSqlInterpreter)
{
    {
        // No interpreter has been put in yet, so the double click ends in the unavailable-function
        // message.
        RecordingPresenter boxes;
        QTest::mouseDClick(form->lbObjectID, Qt::LeftButton, Qt::AltModifier);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, qx::NiedostepnaFunkcja);
    }
    QWidget* wlasciciel = nullptr;
    UslugiFormatek.InterpreterSQL.podmien([&](QWidget* w) { wlasciciel = w; });
    QTest::mouseDClick(form->lbObjectID, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(wlasciciel, form.get());
    // Cleared so that a call made by the double click without a modifier would be noticed.
    wlasciciel = nullptr;
    form->lbObjectIDDblClick(Qt::NoModifier);
    EXPECT_EQ(wlasciciel, nullptr);
}

TEST_P(EditFormTools, LinkedDocumentsButtonChecksTheRightThenOpensTheDocuments)
{
    QList<int> edokumenty;
    int listy = 0;
    QVariant idDokumentu, rodzaj;
    UslugiFormatek.PokazEDokumentyObiektu.podmien([&](int t, int id, int r) { edokumenty = {t, id, r}; });
    UslugiFormatek.ListaDokumentowPowiazanych.podmien([&](QWidget*) {
        ++listy;
        // LicznikFormatek + 1 is the number the next window would take: the button leaves the
        // parameters for a list window, which this replacement never creates.
        idDokumentu = TListaParametrow::Pobierz(QStringLiteral("IDDokumentu"), LicznikFormatek + 1);
        rodzaj = TListaParametrow::Pobierz(QStringLiteral("IDRodzajuDokumentu"), LicznikFormatek + 1);
    });
    form->BDokumentyPowiazaneClick(Qt::NoModifier);
    EXPECT_EQ(edokumenty, (QList<int>{TypKlasyfikacji, 3, 255}));
    EXPECT_EQ(listy, 0);
    form->BDokumentyPowiazaneClick(Qt::ControlModifier);
    EXPECT_EQ(listy, 1);
    EXPECT_EQ(idDokumentu.toInt(), 3);
    EXPECT_EQ(rodzaj.toInt(), TypKlasyfikacji);

    login(2);
    // Emptied so that a call made in spite of the refusal would show.
    edokumenty.clear();
    RecordingPresenter boxes;
    form->BDokumentyPowiazaneClick(Qt::NoModifier);
    EXPECT_TRUE(edokumenty.isEmpty());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, KomunikatOdmowy(QStringLiteral("RV.Fm.KartotFirm.DokPow")));
}

TEST_P(EditFormTools, XmlViewerShowsTheFileAsText)
{
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("00000001.xml"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><Deklaracja><Kwota>12</Kwota></Deklaracja>");
    // Closing flushes the buffered text to disk before Navigate reads the file by its path.
    f.close();
    TFXMLViewer podglad;
    EXPECT_EQ(podglad.windowTitle(), QStringLiteral("Plik XML"));
    EXPECT_TRUE(podglad.Navigate(plik));
    // The tags must survive in the plain text; a browser that took the file for markup would show
    // just 12.
    EXPECT_TRUE(podglad.CppWebBrowser1->toPlainText().contains(QStringLiteral("<Kwota>12</Kwota>")));
    EXPECT_FALSE(podglad.Navigate(folder.filePath(QStringLiteral("brak.xml"))));
}

TEST_P(EditFormTools, DeclarationXmlIsShownWhileItsFileExists)
{
    exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, UdzialowiecProgramFirma) values (1, -1)"));
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, E_DEKLARACJA) "
                        "values (7, 1, 5, '<Deklaracja>PIT</Deklaracja>')"));
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, E_DEKLARACJA) values (8, 1, 5, NULL)"));

    QString pokazane;
    QString plik;
    QTimer::singleShot(0, [&] {
        auto* podglad = dynamic_cast<TFXMLViewer*>(QApplication::activeModalWidget());
        if (!podglad)
            return;
        pokazane = podglad->CppWebBrowser1->toPlainText();
        // The file name is the declaration's id padded to eight digits, 7 giving 00000007.xml. It
        // is checked here because the file is gone once the viewer closes.
        plik = dm->TempDir() + QStringLiteral("00000007.xml");
        EXPECT_TRUE(QFile::exists(plik));
        podglad->reject();
    });
    PokazXMLEDeklaracji(7);
    EXPECT_EQ(pokazane, QStringLiteral("<Deklaracja>PIT</Deklaracja>"));
    // plik is set only while the viewer is open. Without this check the next one would pass on an
    // empty path.
    EXPECT_FALSE(plik.isEmpty());
    EXPECT_FALSE(QFile::exists(plik));

    {
        RecordingPresenter boxes;
        PokazXMLEDeklaracji(8);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Dokument XML nie został utworzony"));
        EXPECT_EQ(boxes.messages()[0].flags, MB_ICONINFORMATION | MB_OK);
    }
    // Here the refusal reaches the caller as an exception, not as a recorded message.
    login(2);
    EXPECT_THROW(PokazXMLEDeklaracji(7), EMessOut);
}

INSTANTIATE_TEST_SUITE_P(Engines, EditFormTools, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
