// SPDX-License-Identifier: GPL-3.0-or-later
// The list window's context menu (rights first, then export, columns,
// snapshot, e-documents), the deferred start of a maximized window's grid,
// the document history, and what the dispatcher decides for an edit form's
// "Zapisz" and linked-documents button.
#include "core/messages/messages.h"
#include "core/messages/hooks.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/settings/user_files.h"
#include "framework/browser/browser.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_services.h"
#include "framework/export_browser.h"
#include "framework/forms/form_services.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "reports/print_report.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class BrowserMenu : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        addUser(2, {2});
        login(1);
        registerReportWindows();
        for (int i = 1; i <= 5; ++i)
            exec(QStringLiteral("insert into RV_klasyfikacja (id, id_grupy_klasyfikacji, nazwa) values (?, 1, ?)"), {i, QStringLiteral("K%1").arg(i)});
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UslugiFormatek = {};
        SetExportFileProvider({});
        TFBrowser::ObszarOkien = nullptr;
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }

    std::unique_ptr<TFBrowser> otwarte()
    {
        auto b = std::make_unique<TFBrowser>();
        b->UstawTypObiektu(TypTestowy);
        b->setWindowTitle(QStringLiteral("Klasyfikacje"));
        b->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
        b->BrowseDataSet.SqlOrder = QStringLiteral("id");
        b->OtworzJakoOkno(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        return b;
    }

    QTemporaryDir folder;
};

// Closes the modal window that opens next, after looking at it.
void zamknijNastepne(std::function<void(QWidget*)> obejrzyj)
{
    QTimer::singleShot(0, [obejrzyj] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        obejrzyj(w);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
}

TEST_P(BrowserMenu, ExportPrintAndColumnsAskTheirRightFirst)
{
    auto b = otwarte();
    login(2);
    const QString kod = KodFormatki(TypTestowy);
    struct Pozycja {
        QAction* akcja;
        const char* przyrostek;
    };
    for (const Pozycja& p : std::vector<Pozycja>{
             {b->EksportujWidok1, ".DrWid"}, {b->mDrukuj, ".DrWid"}, {b->mKolumny, ".Konf"}}) {
        SCOPED_TRACE(p.przyrostek);
        bool pytano = false;
        SetExportFileProvider([&](QWidget*, const QString&) -> std::optional<ExportFileChoice> {
            pytano = true;
            return std::nullopt;
        });
        RecordingPresenter boxes;
        p.akcja->trigger();
        EXPECT_FALSE(pytano);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text,
                  KomunikatOdmowy(kod + QString::fromLatin1(p.przyrostek)));
    }
}

TEST_P(BrowserMenu, WithTheRightsExportAsksForTheFileColumnsShowTheChooserPrintShowsItsDialog)
{
    auto b = otwarte();
    QString tytul;
    SetExportFileProvider([&](QWidget*, const QString&) -> std::optional<ExportFileChoice> {
        tytul = b->LBig->text();
        return std::nullopt;
    });
    RecordingPresenter boxes;
    b->EksportujWidok1->trigger();
    EXPECT_EQ(tytul, QStringLiteral("Klasyfikacje"));

    int kolumn = -1;
    zamknijNastepne([&](QWidget*) {
        if (FKolumny)
            kolumn = FKolumny->ColumnsList->count();
    });
    b->mKolumny->trigger();
    EXPECT_EQ(kolumn, 2);

    // Print opens the print dialog of the grid report.
    bool drukowanie = false;
    zamknijNastepne([&](QWidget*) { drukowanie = true; });
    b->mDrukuj->trigger();
    EXPECT_TRUE(drukowanie);
}

TEST_P(BrowserMenu, TheSnapshotIsAJpegInTheSnapshotFolder)
{
    auto b = otwarte();
    enterFirm(1);
    AktualnaFirma.Nazwa = QStringLiteral("Firma");
    QTemporaryDir zrzuty;
    SaveSystemOption(*dm, QStringLiteral("KatalogZrzutow"), zrzuty.path());
    const QString plik = b->mZdjecieClick();
    EXPECT_TRUE(QFileInfo(plik).fileName().startsWith(QStringLiteral("Firma_Klasyfikacje_"))) << plik.toStdString();
    EXPECT_EQ(QFileInfo(plik).absolutePath(), QFileInfo(zrzuty.path()).absoluteFilePath());
    EXPECT_EQ(QImageReader(plik).format(), QByteArray("jpeg"));

    // No folder check of its own: the file error reaches the handler.
    SaveSystemOption(*dm, QStringLiteral("KatalogZrzutow"), zrzuty.filePath(QStringLiteral("brak")));
    EXPECT_THROW(b->mZdjecieClick(), std::exception);
    RecordingPresenter boxes;
    b->mZdjecie->trigger();
    EXPECT_EQ(boxes.messages().size(), 1);
}

// Never configured, the snapshot goes to the documents folder, not into
// the working directory.
TEST_P(BrowserMenu, TheSnapshotWithoutTheSettingGoesToTheDocumentsFolder)
{
    auto b = otwarte();
    enterFirm(1);
    AktualnaFirma.Nazwa = QStringLiteral("Firma");
    QTemporaryDir dom;
    // The documents folder under a home of the test's own.
    struct Srodowisko {
        QByteArray home = qgetenv("HOME");
        QByteArray config = qgetenv("XDG_CONFIG_HOME");
        bool byloConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        ~Srodowisko()
        {
            qputenv("HOME", home);
            if (byloConfig)
                qputenv("XDG_CONFIG_HOME", config);
        }
    } srodowisko;
    qputenv("HOME", dom.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(dokumenty));
    const QString plik = b->mZdjecieClick();
    EXPECT_EQ(QFileInfo(plik).absolutePath(), QFileInfo(dokumenty).absoluteFilePath()) << plik.toStdString();
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QFileInfo(plik).fileName())));
}

TEST_P(BrowserMenu, EDocumentsOfTheCurrentRow)
{
    auto b = otwarte();
    b->DBGrid->LocateId(3);
    {
        RecordingPresenter boxes;
        b->mEDokumenty->trigger();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, qx::NiedostepnaFunkcja);
    }
    QList<int> wywolanie;
    UslugiFormatek.PokazEDokumentyObiektu.podmien([&](int typ, int id, int rodzaj) { wywolanie = {typ, id, rodzaj}; });
    b->BEDokumenty->click();
    EXPECT_EQ(wywolanie, (QList<int>{TypTestowy, 3, 255}));
}

TEST_P(BrowserMenu, AMaximizedWindowStartsItsGridAfterTheShow)
{
    QMdiArea obszar;
    obszar.resize(800, 600);
    obszar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&obszar));
    TFBrowser::ObszarOkien = &obszar;
    obszar.addSubWindow(new QWidget)->showMaximized();

    auto b = std::make_unique<TFBrowser>();
    b->UstawTypObiektu(TypTestowy);
    b->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
    b->OtworzJakoOkno(nullptr);
    if (b->logicalDpiY() == 96) {
        // Not during the show: once it fills the area or after the timer.
        EXPECT_FALSE(b->DBGrid->Active());
        EXPECT_TRUE(b->InitTimer.isActive());
    }
    QTRY_VERIFY_WITH_TIMEOUT(b->DBGrid->Active(), 2000);
    EXPECT_FALSE(b->InitTimer.isActive());
    EXPECT_EQ(b->DBGrid->model()->rowCount(), 5);

    // A window of normal size starts at once.
    obszar.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto c = std::make_unique<TFBrowser>();
    c->UstawTypObiektu(TypTestowy);
    c->TekstKontekstu = QStringLiteral("drugie");   // not the maximized one's position
    c->BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa from RV_klasyfikacja");
    c->OtworzJakoOkno(nullptr);
    QTest::qWait(10);
    EXPECT_TRUE(c->DBGrid->Active());
    c.release();   // the area owns it through its sub-window
    b.release();
}

TEST_P(BrowserMenu, DocumentHistoryOfTheCurrentRowNewestFirst)
{
    const auto wpis = [&](int id, int obiekt, const char* numer, const char* wlasciciel, const char* kiedy) {
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, "
                            "NazwaWlasciciela, IDUzytkownika, DataModyfikacji) values (?, ?, 0, ?, ?, ?, 1, ?)"),
             {id, TypTestowy, obiekt, QString::fromLatin1(numer), QString::fromLatin1(wlasciciel),
              QDateTime::fromString(QString::fromLatin1(kiedy), Qt::ISODate)});
    };
    wpis(1, 3, "K3/1", "Firma A", "2026-01-01T10:00:00");
    wpis(2, 3, "K3/2", "Firma A", "2026-02-01T10:00:00");
    wpis(3, 4, "K4", "", "2026-03-01T10:00:00");
    auto b = otwarte();
    b->DBGrid->LocateId(3);
    int wierszy = -1;
    QString naglowek, pierwszy;
    zamknijNastepne([&](QWidget* w) {
        auto* h = dynamic_cast<TFHistoriaDokumentu*>(w);
        if (!h)
            return;
        wierszy = h->FrHistoriaDokumentu1->Wiersze();
        naglowek = h->LName->text();
        const QAbstractItemModel* m = h->FrHistoriaDokumentu1->DBGrid->model();
        pierwszy = m->index(0, TFrHistoriaDokumentu::KolumnaSiatki(3)).data().toString();
    });
    PokazHistorieDokumentu(b->DBGrid, TypTestowy, -1);
    EXPECT_EQ(wierszy, 2);
    EXPECT_EQ(naglowek, QStringLiteral(" K3/2 (Firma A)"));
    EXPECT_EQ(pierwszy, QStringLiteral("K3/2"));

    // A firm id narrows the entries to that firm's.
    exec(QStringLiteral("update RV_HISTORIA set IDPrivFirmy = 7 where ID = 1"));
    EXPECT_EQ(NaglowekHistorii(3, TypTestowy, 7, QStringLiteral("Dotyczy")), QStringLiteral("Dotyczy K3/1 (Firma A)"));
    EXPECT_EQ(NaglowekHistorii(3, TypTestowy, 8, QString()), QStringLiteral(" "));
    TFHistoriaDokumentu okno;
    okno.FrHistoriaDokumentu1->WczytajHistorie(3, TypTestowy, 7);
    EXPECT_EQ(okno.FrHistoriaDokumentu1->Wiersze(), 1);
}

// An edit form with a linked-documents button for every mode.
class FKarta final : public TFFormatkaEdit {
public:
    static inline bool zapiszWidoczny = false;
    static inline bool dokumentyWidoczne = false;
    FKarta() { UstawTag(BDokumentyPowiazane, 6); }

protected:
    void PrepareForm(bool) override { UstawIdObiektu(1); }
    void ApplyChanges(TCommand&) override { WykonajPolecenie = false; }
    void showEvent(QShowEvent* e) override
    {
        TFFormatkaEdit::showEvent(e);
        zapiszWidoczny = !BOK->isHidden() && BOK->isEnabled();
        dokumentyWidoczne = !BDokumentyPowiazane->isHidden();
        QTimer::singleShot(0, this, [this] { done(mrCancel); });
    }
};

struct Karta {
    int typ;
    int uzytkownik;
    bool firma;
    bool zapisz;
    bool dokumenty;
};

TEST_P(BrowserMenu, TheDispatcherShowsZapiszByTheEditRightAndLinkedDocumentsByTable)
{
    addGroup(2);
    for (int typ : {3, TypTestowy})
        ObjectTypeRegistry::instance().registerEditForm(typ, [](QObject*) { return new FKarta(); });
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (1, 'Firma')"));
    for (const Karta& p : std::vector<Karta>{
             {3, 1, true, true, true},
             {3, 1, false, true, false},          // program level
             {TypTestowy, 1, true, true, false},  // no table of its own
             {3, 2, true, false, true},           // no right to edit
         }) {
        SCOPED_TRACE(testing::Message() << p.typ << " user " << p.uzytkownik << " firm " << p.firma);
        login(p.uzytkownik);
        if (p.firma)
            enterFirm(1);
        else
            programLevel();
        int kontekst = -1, nawigacja = 0;
        dm->ActiveRecord.Close();
        OtworzFormatkeObiektu(nullptr, p.typ, TrybEdycji, &dm->EditCommand, false, kontekst, nawigacja);
        EXPECT_EQ(FKarta::zapiszWidoczny, p.zapisz);
        EXPECT_EQ(FKarta::dokumentyWidoczne, p.dokumenty);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowserMenu, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
