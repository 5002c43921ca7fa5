// SPDX-License-Identifier: GPL-3.0-or-later
// The list window's buttons and keys, headless, over the test type's table:
// the record operations run for real on the test database.
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/settings/ini_options.h"
#include "framework/browser/browser.h"
#include "framework/browser/import_from_firm.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_steps.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "framework/progress/progress.h"
#include "platform/db/error.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class BrowserWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        for (int i = 1; i <= 5; ++i)
            exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (?, 1, ?)"),
                 {i, QStringLiteral("K%1").arg(i)});
        scenariusz() = {};
        ObjectTypeRegistry::instance().registerEditForm(TypTestowy,
                                                        [](QObject*) { return new TestForm(); });
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }

    std::unique_ptr<TFBrowser> okno()
    {
        auto b = std::make_unique<TFBrowser>();
        b->UstawTypObiektu(TypTestowy);
        b->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
        b->BrowseDataSet.SqlOrder = QStringLiteral("id");
        return b;
    }
    // Opened for browsing and shown, the grid started.
    std::unique_ptr<TFBrowser> otwarte()
    {
        auto b = okno();
        b->OtworzJakoOkno(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        EXPECT_TRUE(b->DBGrid->Active());
        return b;
    }
    static int wierszy(TFBrowser& b) { return b.DBGrid->model()->rowCount(); }
    int wierszyTabeli() { return scalar(QStringLiteral("select count(*) from RV_klasyfikacja")).toInt(); }

    QTemporaryDir folder;
};

TEST_P(BrowserWindow, InsertKeyAddsAndTheListStandsOnTheNewRow)
{
    auto b = otwarte();
    EXPECT_EQ(b->Tryb, 4);
    EXPECT_TRUE(b->Transakcja);
    EXPECT_FALSE(b->BSelect->isEnabled());
    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Nowa");
        return int(mrOk);
    });
    QTest::keyClick(b->DBGrid, Qt::Key_Insert);
    EXPECT_EQ(b->WynikOperacji, QStringLiteral("100"));
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 100);
    EXPECT_EQ(wierszy(*b), 6);
    EXPECT_EQ(b->DBGrid->Tag, 1);
}

TEST_P(BrowserWindow, ShiftInsertSetsTheGridTagForTheCopyOption)
{
    auto b = otwarte();
    QTest::keyClick(b->DBGrid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(b->DBGrid->Tag, 0);
    EXPECT_EQ(scenariusz().utworzone, 1);   // cancelled form
    EXPECT_EQ(b->WynikOperacji, QString());
}

TEST_P(BrowserWindow, F2EditsTheCurrentRowAndDelDeletesAfterTheQuestion)
{
    auto b = otwarte();
    b->DBGrid->LocateId(3);
    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Trzecia");
        return int(mrOk);
    });
    QTest::keyClick(b->DBGrid, Qt::Key_F2);
    EXPECT_EQ(b->WynikOperacji, QStringLiteral("1"));
    EXPECT_EQ(scenariusz().edytowane, (std::vector<int>{3}));
    EXPECT_EQ(b->DBGrid->FieldValue(QStringLiteral("nazwa")).toString(), QStringLiteral("Trzecia"));

    RecordingPresenter nie({IDNO});
    QTest::keyClick(b->DBGrid, Qt::Key_Delete);
    EXPECT_EQ(wierszyTabeli(), 5);
    RecordingPresenter tak({IDYES});
    QTest::keyClick(b->DBGrid, Qt::Key_Delete);
    ASSERT_EQ(tak.messages().size(), 1);
    EXPECT_EQ(tak.messages()[0].text, QStringLiteral("Czy potwierdzasz usunięcie wybranej klasyfikacji ?"));
    EXPECT_EQ(wierszyTabeli(), 4);
    EXPECT_EQ(wierszy(*b), 4);
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 2);
}

TEST_P(BrowserWindow, MenuAndButtonsAreThePaths)
{
    auto b = otwarte();
    b->DBGrid->LocateId(2);
    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Z przycisku");
        return int(mrOk);
    });
    QTest::mouseClick(b->BUpdate, Qt::LeftButton);
    EXPECT_EQ(b->WynikOperacji, QStringLiteral("1"));
    // A double click edits in browse mode.
    b->DBGridDblClick();
    EXPECT_EQ(scenariusz().edytowane, (std::vector<int>{2, 2}));
    EXPECT_EQ(b->WynikOperacji, QStringLiteral("0"));
}

TEST_P(BrowserWindow, PickingReturnsTheRowOnEnterAndZeroOnEscape)
{
    auto b = okno();
    QTimer::singleShot(0, [&] {
        b->DBGrid->LocateId(4);
        QTest::keyClick(b->DBGrid, Qt::Key_Return);
    });
    EXPECT_EQ(b->PokazDoWyboru(QStringLiteral("0"), nullptr, false, nullptr), QStringLiteral("4"));
    EXPECT_EQ(b->Tryb, 3);

    QTimer::singleShot(0, [&] { QTest::keyClick(b->DBGrid, Qt::Key_Escape); });
    EXPECT_EQ(b->PokazDoWyboru(QStringLiteral("2"), nullptr, false, nullptr), QStringLiteral("0"));

    // A double click picks in select mode.
    QStringList zaznaczone;
    QTimer::singleShot(0, [&] {
        b->DBGrid->SetMarkedIds({1, 5});
        b->DBGrid->LocateId(5);
        b->DBGridDblClick();
    });
    EXPECT_EQ(b->PokazDoWyboru(QStringLiteral("0"), nullptr, false, &zaznaczone), QStringLiteral("5"));
    zaznaczone.sort();
    EXPECT_EQ(zaznaczone, (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
}

TEST_P(BrowserWindow, F7FiltersToTheMarkedRowsAndBack)
{
    auto b = otwarte();
    b->DBGrid->SetMarkedIds({2, 4});
    b->DBGridChangeCheckState();
    EXPECT_TRUE(b->BZaznaczonyA->isHidden());
    EXPECT_FALSE(b->BZaznaczonyB->isHidden());
    EXPECT_EQ(b->BZaznaczonyB->toolTip(), QStringLiteral("Zaznaczonych rekordów : 2  <F7>"));

    QTest::keyClick(b->DBGrid, Qt::Key_F7);
    EXPECT_TRUE(b->BZaznaczonyB->isChecked());
    // The set of marks joined, no key written into the condition.
    EXPECT_EQ(b->WarunekZaznaczonych, b->DBGrid->MarkedCondition(QStringLiteral("ID")));
    EXPECT_FALSE(b->WarunekZaznaczonych.contains(QStringLiteral(",")));
    EXPECT_EQ(wierszy(*b), 2);

    QTest::keyClick(b->DBGrid, Qt::Key_F7);
    EXPECT_FALSE(b->BZaznaczonyB->isChecked());
    EXPECT_EQ(b->WarunekZaznaczonych, QString());
    EXPECT_EQ(wierszy(*b), 5);
}

TEST_P(BrowserWindow, ZaznaczRekordyMarksAndFilters)
{
    auto b = otwarte();
    b->ZaznaczRekordy({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}, true);
    EXPECT_EQ(wierszy(*b), 3);
    EXPECT_TRUE(b->BZaznaczonyA->isChecked());
    EXPECT_TRUE(b->BZaznaczonyB->isChecked());
}

TEST_P(BrowserWindow, F8SwitchesIntuitiveSearchAndYearFilterOnlyWhenShown)
{
    auto b = otwarte();
    QTest::keyClick(b->DBGrid, Qt::Key_F8);
    EXPECT_TRUE(b->BInstynkt->isChecked());
    EXPECT_TRUE(b->DBGrid->IntuitiveSearch());
    QTest::keyClick(b->DBGrid, Qt::Key_F9);
    EXPECT_TRUE(b->BRokFiltruj->isChecked());   // hidden: F9 does nothing
    // The working year's rows by their date, the year's edges included, on
    // both engines.
    // The dates come from a table of the test's own, joined to the rows.
    exec(QStringLiteral("create table qxt_daty (id integer primary key, data date)"));
    const char* const daty[] = {"2026-01-01", "2026-12-31", "2025-12-31", "2027-01-01"};
    for (int i = 0; i < 4; ++i)
        exec(QStringLiteral("insert into qxt_daty (id, data) values (?, ?)"), {i + 1, QString::fromLatin1(daty[i])});
    b->BrowseDataSet.SqlSource = QStringLiteral(
        "select * from (select k.id, k.nazwa, d.data from RV_klasyfikacja k left join qxt_daty d on d.id = k.id) l");
    const auto rok = AktualnyRok;
    AktualnyRok = 2026;
    b->KolumnaRoku = QStringLiteral("data");
    b->BRokFiltruj->show();
    b->UstawFiltrSQL(false);
    b->Odswiez();
    EXPECT_EQ(wierszy(*b), 2);
    AktualnyRok = rok;
    b->BRokFiltruj->setChecked(false);
    b->WarunekZaznaczonych = QStringLiteral("ID in (1)");
    b->UstawFiltrSQL(false);
    EXPECT_EQ(b->BrowseDataSet.SqlFilter, QStringLiteral("ID in (1)"));
}

TEST_P(BrowserWindow, AnotherFirmsListCannotAdd)
{
    TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), 7);
    auto b = otwarte();
    EXPECT_EQ(b->IdInnejFirmy, 7);
    EXPECT_FALSE(b->BInsert->isEnabled());
    QTest::keyClick(b->DBGrid, Qt::Key_Insert);
    EXPECT_EQ(scenariusz().utworzone, 0);
}

TEST_P(BrowserWindow, ReadOnlyKeepsTheButtonsOffAcrossRowEvents)
{
    auto b = otwarte();
    b->UstawTylkoDoOdczytu();
    b->DBGridHaveRows();
    EXPECT_FALSE(b->BInsert->isEnabled());
    EXPECT_FALSE(b->BUpdate->isEnabled());
    EXPECT_FALSE(b->BDel->isEnabled());
    QTest::keyClick(b->DBGrid, Qt::Key_F2);
    EXPECT_EQ(scenariusz().utworzone, 0);
}

TEST_P(BrowserWindow, PositionIsKeptPerModeAndContextText)
{
    auto zwykle = okno();
    zwykle->Tryb = 4;
    EXPECT_EQ(zwykle->SekcjaPozycjiOkna(), QStringLiteral("BROW_POS FBrowser 4"));
    zwykle->setGeometry(30, 40, 500, 300);
    zwykle->ZapiszPozycje();

    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Wybor"));
    auto zKontekstem = okno();
    zKontekstem->Tryb = 4;
    EXPECT_EQ(zKontekstem->SekcjaPozycjiOkna(), QStringLiteral("BROW_POS FBrowser 4Wybor"));
    EXPECT_EQ(UserIni.ReadInteger(zKontekstem->SekcjaPozycjiOkna(), QStringLiteral("Width"), -1), -1);

    auto drugie = okno();
    drugie->Tryb = 4;
    drugie->WczytajPozycje();
    EXPECT_EQ(drugie->width(), 500);
    EXPECT_EQ(drugie->height(), 300);
}

TEST_P(BrowserWindow, EnterInTheLocatorFindsTheRowAndGoesToTheGrid)
{
    exec(QStringLiteral("update RV_klasyfikacja set nazwa = 'Zeta' where id = 4"));
    auto b = okno();
    b->BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    b->OtworzJakoOkno(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    b->ELocate->setFocus();
    QTest::keyClicks(b->ELocate, QStringLiteral("Ze"));
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 1);   // typing in the edit waits
    QTest::keyClick(b->ELocate, Qt::Key_Return);
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 4);
    EXPECT_TRUE(b->DBGrid->hasFocus());
}

TEST_P(BrowserWindow, TypingInTheGridLocatesOnceThePauseComes)
{
    exec(QStringLiteral("update RV_klasyfikacja set nazwa = 'Zeta' where id = 4"));
    exec(QStringLiteral("update RV_klasyfikacja set nazwa = 'Zb' where id = 3"));
    auto b = okno();
    b->BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    b->OtworzJakoOkno(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    b->DBGrid->setFocus();
    int locates = 0;
    QObject::connect(b->DBGrid->selectionModel(), &QItemSelectionModel::currentChanged, [&] { ++locates; });
    QTest::keyClicks(b->DBGrid, QStringLiteral("Ze"));
    EXPECT_EQ(b->ELocate->text(), QStringLiteral("Ze"));
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 1);   // not yet: the typing goes on
    QTest::qWait(TFBrowser::kLocatePauseMs + 150);
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), 4);   // "Ze", never "Z" first
    EXPECT_EQ(locates, 1);
}

TEST_P(BrowserWindow, EnterOnARowOfAListOpenedToBrowseOpensIt)
{
    auto b = otwarte();
    b->DBGrid->LocateId(2);
    b->DBGrid->setFocus();
    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Druga");
        return int(mrOk);
    });
    QTest::keyClick(b->DBGrid, Qt::Key_Return);
    EXPECT_EQ(scenariusz().edytowane, (std::vector<int>{2}));
    EXPECT_EQ(b->WynikOperacji, QStringLiteral("1"));
}

TEST_P(BrowserWindow, AClickOrAnotherOrderStartsANewSearch)
{
    exec(QStringLiteral("update RV_klasyfikacja set nazwa = 'Hurt' where id = 4"));
    auto b = okno();
    b->BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    b->OtworzJakoOkno(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    b->DBGrid->setFocus();
    QTest::keyClicks(b->DBGrid, QStringLiteral("2000"));
    EXPECT_EQ(b->ELocate->text(), QStringLiteral("2000"));
    const QRect wiersz = b->DBGrid->visualRect(b->DBGrid->model()->index(1, 1));
    QTest::mouseClick(b->DBGrid->viewport(), Qt::LeftButton, {}, wiersz.center());
    EXPECT_EQ(b->ELocate->text(), QString());
    EXPECT_EQ(b->DBGrid->CurrentId().value_or(0), b->DBGrid->model()->index(1, 0).data().toInt());
    QTest::keyClicks(b->DBGrid, QStringLiteral("K5"));
    b->DBGrid->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(b->ELocate->text(), QString());
    QTest::keyClicks(b->DBGrid, QStringLiteral("Hur"));
    EXPECT_EQ(b->ELocate->text(), QStringLiteral("Hur"));
}

class OpenLists : public BrowserWindow {
protected:
    void SetUp() override
    {
        BrowserWindow::SetUp();
        ObjectTypeRegistry::instance().registerListWindow(TypTestowy, [](QObject* owner) {
            auto* b = new TFBrowser(qobject_cast<QWidget*>(owner));
            b->UstawTypObiektu(TypTestowy);
            b->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
            b->BrowseDataSet.SqlOrder = QStringLiteral("id");
            return static_cast<QObject*>(b);
        });
        OpcjeIni.JednoOknoWatku = true;
    }
    void TearDown() override
    {
        for (OknoListy* o : ListaOkien())
            okna.append(dynamic_cast<TFBrowser*>(o));
        qDeleteAll(okna);
        OpcjeIni = TOpcjeIni();
        BrowserWindow::TearDown();
    }
    QList<TFBrowser*> okna;
};

TEST_P(OpenLists, ASecondOpenShowsTheFirstWindowUnlessTheUserWantsMore)
{
    OknoListy* pierwsze = OpenBrowser(TypTestowy, 3, nullptr, 0);
    ASSERT_NE(pierwsze, nullptr);
    EXPECT_EQ(ListaOkien().size(), 1);
    EXPECT_EQ(pierwsze->IdKontekstuOkna(), 3);
    EXPECT_EQ(OpenBrowser(TypTestowy, 3, nullptr, 0), pierwsze);
    EXPECT_NE(OpenBrowser(TypTestowy, 4, nullptr, 0), pierwsze);   // another context
    EXPECT_EQ(ListaOkien().size(), 2);
    OpcjeIni.JednoOknoWatku = false;
    EXPECT_NE(OpenBrowser(TypTestowy, 3, nullptr, 0), pierwsze);
    EXPECT_EQ(ListaOkien().size(), 3);
}

TEST_P(OpenLists, AQueryOpensTheListWithItsRecordsMarked)
{
    RecordingPresenter boxes;
    auto* okno = dynamic_cast<TFBrowser*>(OtworzBrowserWgZapytania(
        TypTestowy, 3, QStringLiteral("select id from RV_klasyfikacja where id in (2, 4) order by id")));
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(ListaOkien().size(), 1);
    EXPECT_EQ(okno->TypObiektuOkna(), TypTestowy);
    EXPECT_EQ(okno->IdKontekstuOkna(), 3);
    EXPECT_EQ(okno->IndeksObrazkaOkna(), 0);
    EXPECT_EQ(wierszy(*okno), 2);
    EXPECT_TRUE(okno->BZaznaczonyA->isChecked());
}

// The query's values are bound: a typed name with an apostrophe is found.
TEST_P(OpenLists, AQueryWithBoundValuesFindsATextWithAnApostrophe)
{
    exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (9, 1, 'O''Brien')"));
    RecordingPresenter boxes;
    auto* okno = dynamic_cast<TFBrowser*>(OtworzBrowserWgZapytania(
        TypTestowy, 3, QStringLiteral("select id from RV_klasyfikacja where nazwa = :nazwa"),
        qx::db::Params(QVariantMap{{QStringLiteral("nazwa"), QStringLiteral("O'Brien")}})));
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(wierszy(*okno), 1);
    EXPECT_TRUE(okno->BZaznaczonyA->isChecked());
}

// No rows, or a query that fails: nothing opens and the user is told.
TEST_P(OpenLists, AQueryWithoutRowsOpensNothingAndWarns)
{
    for (const char* zapytanie : {"select id from RV_klasyfikacja where id > 100", "select id from QX_BRAK_TABELI"}) {
        SCOPED_TRACE(zapytanie);
        RecordingPresenter boxes;
        EXPECT_EQ(OtworzBrowserWgZapytania(TypTestowy, 3, QString::fromLatin1(zapytanie)), nullptr);
        EXPECT_TRUE(ListaOkien().isEmpty());
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text,
                  QStringLiteral("Brak klasyfikacji spełniających to kryterium! \r\nDokument mógł zostać już usunięty !"));
        EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));
        EXPECT_EQ(boxes.messages()[0].flags, MB_ICONWARNING | MB_OK);
    }
}

// An import from another firm: the records asked one by one, those that
// are no numbers skipped; a failing call ends it there with the progress
// gone and no summary, and its error reaches the caller.
TEST_P(OpenLists, AFailingImportCallEndsTheImportWithTheProgressHidden)
{
    auto* okno = dynamic_cast<TFBrowser*>(OpenBrowser(TypTestowy, 0, nullptr, 0));
    ASSERT_NE(okno, nullptr);
    QList<qlonglong> wolane;
    OpisImportu opis;
    opis.Typ = TypTestowy;
    opis.OpisPostepu = QStringLiteral("Trwa import");
    opis.Importuj = [&wolane](qlonglong id) -> std::optional<qlonglong> {
        wolane << id;
        if (id == 3)
            throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("błąd"));
        return id == 1 ? std::nullopt : std::optional<qlonglong>(id);
    };
    opis.Komunikat = [](int wybranych, int zaimportowanych) {
        return QStringLiteral("%1 z %2").arg(zaimportowanych).arg(wybranych);
    };
    {
        RecordingPresenter boxes({IDYES});
        EXPECT_THROW(ImportujZInnejFirmy(*okno, QStringLiteral("2"),
                                         {QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("3"), QStringLiteral("4")},
                                         opis),
                     qx::db::DbError);
        EXPECT_EQ(wolane, (QList<qlonglong>{2, 3}));
        EXPECT_FALSE(Postep().Stan().Widoczny);
        EXPECT_EQ(boxes.messages().size(), 1);   // the question only
    }
    wolane.clear();
    RecordingPresenter boxes({IDYES});
    const QStringList nowe = ImportujZInnejFirmy(*okno, QStringLiteral("1"),
                                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}, opis);
    EXPECT_EQ(nowe, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("2 z 3"));
    EXPECT_EQ(okno->DBGrid->MarkedIds(), (QSet<qint64>{2, 4}));
    EXPECT_FALSE(Postep().Stan().Widoczny);
}

TEST_P(OpenLists, RefreshBrowsersReachesOnlyTheTypesOfTheSet)
{
    auto* okno = dynamic_cast<TFBrowser*>(OpenBrowser(TypTestowy, 0, nullptr, 0));
    ASSERT_NE(okno, nullptr);
    exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (9, 1, 'x')"));
    TZbiorTypow inne;
    inne.Dodaj(36);
    RefreshBrowsers(inne, true);
    EXPECT_EQ(wierszy(*okno), 5);
    EXPECT_FALSE(okno->DoOdswiezenia);

    TZbiorTypow ten;
    ten.Dodaj(TypTestowy);
    RefreshBrowsers(ten, false);
    EXPECT_TRUE(okno->DoOdswiezenia);
    EXPECT_EQ(wierszy(*okno), 5);
    RefreshBrowsers(ten, true);
    EXPECT_EQ(wierszy(*okno), 6);
}

// A form of the type saved marks the open lists of the types its steps
// name; a marked list reads again when its window is next activated, on
// the row it stood on. A cancelled form, and a list of a type not named,
// are left alone.
TEST_P(OpenLists, ASaveMarksTheListsItsTypeNamesUntilTheyAreActivated)
{
    struct Przywroc {
        KrokiRekordu dotad;
        ~Przywroc()
        {
            KrokiTypu(TypTestowy) = dotad;
            TFBrowser::ObszarOkien = nullptr;
        }
    } przywroc{KrokiTypu(TypTestowy)};
    constexpr int TypPokrewny = 11, TypObcy = 12;
    KrokiTypu(TypTestowy).OdswiezanePoZapisie = {TypPokrewny};
    QMdiArea obszar;
    obszar.resize(900, 700);
    obszar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&obszar));
    TFBrowser::ObszarOkien = &obszar;
    const auto lista = [](int typ) {
        auto* b = new TFBrowser;
        b->UstawTypObiektu(typ);
        b->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
        b->BrowseDataSet.SqlOrder = QStringLiteral("id");
        b->OtworzJakoOkno(nullptr);
        b->PoOtwarciu();
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->DBGrid->Active(); }, 2000));
        return b;
    };
    TFBrowser* pokrewna = lista(TypPokrewny);
    TFBrowser* obca = lista(TypObcy);
    TFBrowser* otwierajaca = lista(TypTestowy);
    ASSERT_TRUE(pokrewna->DBGrid->LocateId(3));
    const auto aktywuj = [&obszar](TFBrowser* b) {
        obszar.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
        QCoreApplication::processEvents();
    };
    // Left in its locator: coming forward again does not enter the grid.
    aktywuj(pokrewna);
    pokrewna->ELocate->setFocus();

    aktywuj(otwierajaca);
    otwierajaca->BInsert->click();   // the form cancelled
    EXPECT_EQ(wierszyTabeli(), 5);
    EXPECT_FALSE(pokrewna->DoOdswiezenia);

    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Nowa");
        return int(mrOk);
    });
    otwierajaca->BInsert->click();
    ASSERT_EQ(wierszyTabeli(), 6);
    EXPECT_EQ(wierszy(*otwierajaca), 6);   // the opener's own refresh
    EXPECT_TRUE(pokrewna->DoOdswiezenia);
    EXPECT_EQ(wierszy(*pokrewna), 5);
    EXPECT_FALSE(obca->DoOdswiezenia);

    aktywuj(pokrewna);
    EXPECT_EQ(QApplication::focusWidget(), pokrewna->ELocate);
    EXPECT_FALSE(pokrewna->DoOdswiezenia);
    EXPECT_EQ(wierszy(*pokrewna), 6);
    EXPECT_EQ(pokrewna->DBGrid->CurrentId().value_or(0), 3);
    aktywuj(obca);
    EXPECT_EQ(wierszy(*obca), 5);
}

TEST_P(OpenLists, AListTypeWithNothingRegisteredOpensNothing)
{
    RecordingPresenter boxes;
    EXPECT_EQ(OpenBrowser(60, 0, nullptr, 0), nullptr);
    EXPECT_EQ(SelectFromBrowser(60, QStringLiteral("1"), nullptr, false, 0, nullptr), QStringLiteral("0"));
    EXPECT_TRUE(ListaOkien().isEmpty());
    EXPECT_EQ(boxes.messages().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenLists, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

INSTANTIATE_TEST_SUITE_P(Engines, BrowserWindow, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
