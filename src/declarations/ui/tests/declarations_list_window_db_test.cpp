// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations list window on each engine: its columns and filters with
// and without e-declarations, the rows of a firm, its employees and an
// owner, the guards of editing, deleting and printing, the new-declaration
// chooser and the operations menu. Pictures are written when
// QX_SCREENSHOT_DIR names a folder.
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/declarations_list.h"
#include "declarations_ui/gateway_check.h"
#include "declarations_ui/date_question.h"
#include "declarations_ui/declarations_list_window.h"
#include "declarations_ui/edeclarations_list.h"
#include "core/settings/user_files.h"
#include "finance_ui/financial_document_form.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/wybierz_wydruk.h"
#include "declaration_records.h"
#include "rights_windows_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "test_certificates.h"
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace declarations_list_window_db_test {
namespace {

using namespace qx::declarations_ui;

// Does nothing when no picture folder is set, the resize included, so no check may depend on the
// size given here. With a folder, the 50 ms wait lets the event loop lay out and paint the window
// at its new size before it is saved as nazwa plus ".png".
void zdjecie(QWidget& okno, const char* nazwa, QSize rozmiar = {1100, 500})
{
    if (ScreenshotFolder().isEmpty())
        return;
    okno.resize(rozmiar);
    QTest::qWait(50);
    SaveScreenshot(okno, QLatin1String(nazwa) + QStringLiteral(".png"));
}

// Fixture for the cases below, run once per engine. A case seeds rows with deklaracja, enters a
// firm or an owner, sets UzywajEDeklaracji and only then opens the window, because the columns and
// filters it checks depend on that state. The helpers read the window through its grid; scalar and
// exec go to the database directly, so a case can compare what is shown with what is stored.
class DeclarationsListWindow : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is checked
        // here before any SQL runs on a database that may not be ready.
        if (HasFatalFailure())
            return;
        // The option is a program-wide global that the cases switch on and off; the value found
        // here is put back in TearDown so that it does not leak into other tests.
        eDeklaracje = OpcjeProgramu.UzywajEDeklaracji;
        // The templates are replaced by five known rows, whose IDs the cases pass as wzorzec: 4 is
        // PIT-5, 60 VAT-7, 61 VAT-UEK, 62 PIT-11 and 63 PIT-28. The type number decides which list
        // a declaration belongs to, so changing one here moves rows between the lists.
        exec(QStringLiteral("DELETE FROM RV_WZORZEC_DEKLARACJI"));
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU) VALUES (4, 1, 'PIT-5', 'PIT-5'), "
                            "(60, 3, 'VAT-7(14)', 'VAT-7'), (61, 13, 'VAT-UEK(3)', 'VAT-UEK'), (62, 7, 'PIT-11(20)', 'PIT-11'), "
                            "(63, 22, 'PIT-28(16)', 'PIT-28')"));
        // A fixed current month keeps the results independent of the day the tests run.
        // Declarations seeded without a month get February 2015, the month before this one.
        AktualnyMiesiac = QDate(2015, 3, 1);
        AktualnyRok = 2015;
    }
    void TearDown() override
    {
        OpcjeProgramu.UzywajEDeklaracji = eDeklaracje;
        RightsWindowsDbTest::TearDown();
    }
    // Inserts one declaration. The number in udzialowiec is a firm's or an owner's alike; with the
    // same number, the template's type tells them apart. The status text is the constant 'stan',
    // so whatever the list shows in front of it was derived from kod. The month is an ISO date,
    // and the comment is read as UTF-8.
    void deklaracja(int id, int udzialowiec, int wzorzec, int kod, const char* miesiac = "2015-02-01",
                    const char* komentarz = "")
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, STATUS_KOD, STATUS, "
                            "KOMENTARZ, NAZWA, PODATNIK) VALUES (?, ?, ?, ?, ?, 'stan', ?, 'dekl', 'Jan Nowak')"),
             {id, udzialowiec, wzorzec, QLatin1String(miesiac), kod, QString::fromUtf8(komentarz)});
    }
    // Opens the list of the given type for the firm or owner entered before. The result is null
    // when OpenBrowser gives something other than this window, so callers assert on it. The rows
    // count as ready once the grid is active; passing five seconds records a failure but still
    // returns the window.
    TFDeklaracjaB* otworz(int typ)
    {
        auto* okno = dynamic_cast<TFDeklaracjaB*>(OpenBrowser(typ, 0, nullptr, 0));
        if (okno)
            EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
        return okno;
    }
    // Gives the titles of the visible columns in the order the user sees them: the loop walks
    // visual positions, and logicalIndex turns each into the model's column before the hidden test
    // and the title lookup. Comparing two results therefore compares both the set of columns and
    // their order.
    static QStringList kolumny(TFDeklaracjaB* okno)
    {
        QStringList k;
        auto* h = okno->DBGrid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int i = h->logicalIndex(v);
            if (!h->isSectionHidden(i))
                k << okno->DBGrid->model()->headerData(i, Qt::Horizontal).toString();
        }
        return k;
    }
    // Collects the keys in the model's row order, so a comparison with a list also checks the
    // sorting. The key is read by ValueRole, as the stored value and not as display text.
    static QList<qint64> wiersze(TFDeklaracjaB* okno)
    {
        QList<qint64> id;
        const int klucz = okno->DBGrid->Model()->KeyColumn();
        for (int r = 0; r < okno->DBGrid->Model()->rowCount(); ++r)
            id << okno->DBGrid->Model()->index(r, klucz).data(BrowseModel::ValueRole).toLongLong();
        return id;
    }
    // Moves the grid's current row to id as a side effect; a case that needs another current row
    // afterwards must locate it again.
    static QString komorka(TFDeklaracjaB* okno, qint64 id, const QString& kolumna)
    {
        okno->DBGrid->LocateId(id);
        return okno->DBGrid->FieldValue(kolumna).toString();
    }
    // Closed and gone, so the next opening makes a window of its own.
    static void zamknij(TFDeklaracjaB*& okno)
    {
        // The order matters: closing the list writes its layout file, so the file can be removed
        // only after that. The pointer is taken by reference and cleared, so the caller can reuse
        // it for the next window.
        okno->close();
        delete okno;
        okno = nullptr;
        // The grid keeps its layout per list; each case starts from the window's own.
        QFile::remove(TQXDBGrid::IniFileName);
    }
    // The conditions' groups under "Wszystkie", as the automatic-filter menu
    // adds them; the number of values of the first.
    static int drzewo(TFDeklaracjaB* okno, std::initializer_list<int> id)
    {
        int wartosci = -1;
        TFilterNode* wszystkie = okno->Filtry.DrzewoFiltrow.Wszystkie();
        for (int i : id) {
            TFilterComponent* k = okno->ZnajdzKomponent(i);
            TFilterNode* g = k->DodajWezelGrupy(wszystkie, k->Nazwa, 0, 0);
            k->DodajWezlyWartosci(okno->Filtry, g, 0);
            g->Expanded = true;
            // Still negative only in the first round, so later groups do not overwrite the first
            // one's count.
            if (wartosci < 0)
                wartosci = int(g->Children().size());
        }
        wszystkie->Expanded = true;
        okno->PokazDrzewo();
        return wartosci;
    }
    int eDeklaracje = 0;
};

TEST_P(DeclarationsListWindow, ColumnsRowsAndPrefixesByContext)
{
    // One row for each way in or out of the lists: 1 to 3 are the firm's VAT-7 with codes 0, 801
    // and 901, 4 is a PIT-11 for the employees' list, 5 belongs to firm 9, and 6 is a PIT-5, which
    // appears under owner 3 and not under firm 3.
    deklaracja(1, 3, 60, 0, "2015-02-01", "a\r\nb");
    deklaracja(2, 3, 60, 801);
    deklaracja(3, 3, 60, 901);
    deklaracja(4, 3, 62, 0);
    deklaracja(5, 9, 60, 0);
    deklaracja(6, 3, 4, 0);
    enterFirm(3);

    OpcjeProgramu.UzywajEDeklaracji = 0;
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Deklaracje"));
    EXPECT_EQ(kolumny(okno).size(), 8) << kolumny(okno).join(u',').toStdString();
    // Without e-declarations there are six filters and 403 is not among them; the second opening
    // below finds both 403 and 412.
    EXPECT_EQ(okno->Filtry.Komponenty.size(), 6u);
    EXPECT_EQ(okno->ZnajdzKomponent(403), nullptr);
    EXPECT_EQ(wiersze(okno), (QList<qint64>{1, 2, 3}));
    // The prefix follows the status code: 0 gives N, 801 gives T and 901 gives E, each before the
    // stored text.
    EXPECT_EQ(komorka(okno, 1, QStringLiteral("Status_ex")), QStringLiteral("N:stan"));
    EXPECT_EQ(komorka(okno, 2, QStringLiteral("Status_ex")), QStringLiteral("T:stan"));
    EXPECT_EQ(komorka(okno, 3, QStringLiteral("Status_ex")), QStringLiteral("E:stan"));
    zamknij(okno);

    OpcjeProgramu.UzywajEDeklaracji = 1;
    okno = otworz(30);
    ASSERT_TRUE(okno);
    EXPECT_EQ(kolumny(okno).size(), 17);
    EXPECT_NE(okno->ZnajdzKomponent(403), nullptr);
    EXPECT_NE(okno->ZnajdzKomponent(412), nullptr);
    // The description's line break is drawn as a blank.
    okno->DBGrid->LocateId(1);
    const int opis = okno->DBGrid->Model()->ColumnIndex(QStringLiteral("Opis"));
    QString t = QStringLiteral("a\r\nb");
    // The drawing hook is called directly with no painter and an empty rectangle, since only its
    // change to the text matters. The text is passed in and altered in place: both characters of
    // the line break together become one blank, "a\r\nb" turning into "a b".
    okno->DBGrid->OnDrawCell(okno->DBGrid->model()->index(okno->DBGrid->currentIndex().row(), opis), nullptr, QRect(), t);
    EXPECT_EQ(t, QStringLiteral("a b"));
    // The firm's types of the declarations list itself, ZPIT-8A from May 2010.
    EXPECT_EQ(drzewo(okno, {401, 403, 412}), 14);
    okno->show();
    zdjecie(*okno, "declarations-list-firm");
    zamknij(okno);

    // The parameter has to be in the list before the window opens; it is what puts type 99 into
    // the employees' mode checked below.
    TListaParametrow::Dodaj(QStringLiteral("DeklaracjePracownikow"), 1);
    okno = otworz(99);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->TrybPracownikow, 1);
    EXPECT_EQ(okno->LBig->text(), QStringLiteral("Deklaracje pracowników"));
    // One column more than the 17 of the firm's list with e-declarations on, with the employee's
    // name among them.
    EXPECT_EQ(kolumny(okno).size(), 18);
    EXPECT_TRUE(kolumny(okno).contains(QStringLiteral("Pracownik")));
    EXPECT_EQ(wiersze(okno), QList<qint64>{4});
    zamknij(okno);

    // The owner has the same number as the firm above, yet the list holds only row 6: the rows are
    // separated by the kind of declaration as well as by the number.
    enterOwner(3);
    okno = otworz(30);
    ASSERT_TRUE(okno);
    EXPECT_EQ(wiersze(okno), QList<qint64>{6});
    drzewo(okno, {401, 402, 409});
    okno->show();
    zdjecie(*okno, "declarations-list-owner");
    zamknij(okno);
}

TEST_P(DeclarationsListWindow, GuardsOfEditingDeletingAndPrinting)
{
    // Row 1 is being sent (904), row 2 is a plain draft, and row 3 is the VAT-UEK another
    // declaration points to. One window serves the blocks up to the first zamknij, so each block
    // starts from the marks, rows and statuses the previous one left.
    deklaracja(1, 3, 60, 904);
    deklaracja(2, 3, 60, 0);
    deklaracja(3, 3, 61, 0);
    // The reference is the field value '3' under declaration 9, which names declaration 3. The
    // field row is enough for the warning; no declaration 9 is inserted.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, 9, 'UEKdoUEK', '3')"));
    enterFirm(3);
    OpcjeProgramu.UzywajEDeklaracji = 1;
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    {
        // The presenter records the messages raised while it lives, and a list passed to it
        // supplies the answers. Each block makes its own, so its message count starts from zero.
        RecordingPresenter r;
        okno->DBGrid->LocateId(1);
        okno->BUpdateClick();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Deklaracja jest w trakcie wysyłania, edycja nie jest możliwa"));
    }
    {
        // A sent one asks before it opens; "Nie" leaves it.
        OpcjeProgramu.OstrzegajOEDeklaracjach = 1;
        exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 200, E_DEKLARACJA = '<D/>' WHERE ID = 2"));
        RecordingPresenter r({IDNO});
        okno->DBGrid->LocateId(2);
        okno->BUpdateClick();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE((r.messages()[0].text + r.messages()[0].caption).contains(QStringLiteral("Ta e-deklaracja została już wysłana")))
            << r.messages()[0].text.toStdString();
        // Back to code 0, because a later block deletes this row as an ordinary draft.
        exec(QStringLiteral("UPDATE RV_DEKLARACJA SET STATUS_KOD = 0 WHERE ID = 2"));
    }
    {
        // One marked row being sent: nothing goes, though the current one could.
        RecordingPresenter r;
        // Marks win over the current row: with row 1 marked and row 2 current, the refusal
        // concerns row 1, and the count stays at 3.
        okno->DBGrid->SetMarkedIds({1});
        okno->DBGrid->LocateId(2);
        okno->BDelClick();
        ASSERT_FALSE(r.messages().isEmpty());
        EXPECT_EQ(r.messages().last().text, QStringLiteral("Deklaracja jest w trakcie wysyłania, usunięcie nie jest możliwe"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA")).toInt(), 3);
        // Without this the deletes below would act on the marked row 1 instead of the row they
        // locate.
        okno->DBGrid->SetMarkedIds({});
    }
    {
        // The VAT-UEK a later one refers to asks first; No keeps it.
        RecordingPresenter r({IDNO});
        okno->DBGrid->LocateId(3);
        okno->BDelClick();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
        EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Wśród deklaracji wskazanych do usunięcia są deklaracje VAT-UEK")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID = 3")).toInt(), 1);
    }
    {
        // A delete takes the declaration's field rows with it.
        exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (2, 2, 'P_1', '5')"));
        RecordingPresenter r({IDYES});
        okno->DBGrid->LocateId(2);
        okno->BDelClick();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID = 2")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = 2")).toInt(), 0);
    }
    {
        // The receipt's print without status 200.
        RecordingPresenter r;
        okno->DBGrid->LocateId(3);
        // The handler is registered before the click, because the click does not return while the
        // modal chooser is open. It picks the second of the two entries, the receipt; declaration
        // 3 has code 0, so there is no receipt to print.
        gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* w) {
            EXPECT_EQ(w->Drzewo()->topLevelItemCount(), 2);
            w->Drzewo()->setCurrentItem(w->Drzewo()->topLevelItem(1));
            w->Tag = 1;
            w->accept();
        });
        okno->BDrukujClick();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Brak Urzędowego Potwierdzenia Odbioru dla tej deklaracji"));
    }
    {
        // An ordinary user: a locked month refuses the delete, and the
        // receipt's right is asked before its status.
        deklaracja(4, 3, 60, 0);
        exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (3, 1, '2015-02-01')"));
        addUser(2000, {5});
        login(2000);
        // Row 4 was inserted behind the open grid, which must read again before the row can be
        // located.
        okno->DBGrid->RefreshIt();
        okno->DBGrid->LocateId(4);
        RecordingPresenter r;
        QString odmowa;
        // This refusal arrives as an exception and not through the presenter. It is caught by hand
        // so that its text can be compared, which EXPECT_THROW would not allow.
        try {
            okno->BDelClick();
        } catch (const EMessOut& e) {
            odmowa = e.message();
        }
        EXPECT_EQ(odmowa, QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID = 4")).toInt(), 1);
        gdyOtwarte<TFWybierzWydruk>([](TFWybierzWydruk* w) {
            w->Tag = 1;
            w->accept();
        });
        // Declaration 4 has code 0 as well, so a status check made first would have shown the
        // missing-receipt message. An exception together with an empty presenter shows that the
        // right was examined before it.
        EXPECT_THROW(okno->BDrukujClick(), EMessOut);
        EXPECT_TRUE(r.messages().isEmpty());
        // Ends the ordinary user's session, so the owner's part below does not run under those
        // limited rights.
        login(1000001);
    }
    zamknij(okno);

    // A PIT-5 for December 2000, for which the window reports that no print is defined.
    // DrukujDeklaracje is called directly, so no chooser opens here.
    deklaracja(7, 5, 4, 0, "2000-12-01");
    enterOwner(5);
    okno = otworz(30);
    ASSERT_TRUE(okno);
    RecordingPresenter r;
    okno->DBGrid->LocateId(7);
    okno->DrukujDeklaracje(0);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Dla tego wzorca deklaracji Pit-5 nie zdefiniowano wydruku !"));
    zamknij(okno);
}

TEST_P(DeclarationsListWindow, ChooserAndOperationsMenu)
{
    enterFirm(3);
    // Set after the firm is entered and before the chooser is filled: for a firm that pays no VAT
    // the chooser must leave out VAT-7.
    AktualnaFirma.PlatnikVAT = false;
    OpcjeProgramu.UzywajEDeklaracji = 1;
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    QStringList wpisy;
    gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Wybierz deklarację lub formularz"));
        for (int i = 0; i < w->Drzewo()->topLevelItemCount(); ++i)
            wpisy << w->Drzewo()->topLevelItem(i)->text(0);
        zdjecie(*w, "declarations-new-chooser", {360, 320});
        // Rejecting ends the insert without choosing a declaration; the entries were already
        // copied into wpisy, which outlives the dialog.
        w->reject();
    });
    okno->BInsertClick();
    EXPECT_FALSE(wpisy.isEmpty());
    // The entries begin with a blank, and contains compares whole strings. Written without the
    // blank, this check would pass whatever the chooser offered; the ZPIT-4 check below confirms
    // that the spelling with the blank is the one in use.
    EXPECT_FALSE(wpisy.contains(QStringLiteral(" VAT-7")));
    EXPECT_TRUE(wpisy.contains(QStringLiteral(" ZPIT-4")));

    QStringList pozycje;
    // Separators are actions too, so they are skipped to count only what the user can choose. The
    // submenu below is counted by its raw action list.
    for (QAction* a : okno->OperacjeMenu->actions())
        if (!a->isSeparator())
            pozycje << a->text();
    EXPECT_EQ(pozycje.size(), 13);
    EXPECT_EQ(pozycje.first(), QStringLiteral("Sprawdź dostępność usług serwera e-deklaracji"));
    EXPECT_EQ(okno->OperacjeTradycyjne->actions().size(), 5);
    EXPECT_EQ(okno->OperacjeTradycyjne->actions()[1]->text(),
              QStringLiteral("Zmień status zaznaczonych z \"robocze\" na  \"gotowe do zatwierdzenia\" (tylko dla deklaracji "
                             "właściwych)"));
    // Armed before the click, so that the menu is photographed and closed from the event loop
    // while it is open; otherwise an open menu could hold the test.
    QTimer::singleShot(100, [okno] {
        SaveScreenshot(*okno->OperacjeMenu, QStringLiteral("declarations-operations-menu.png"));
        okno->OperacjeMenu->close();
    });
    okno->BEDeklaracjeClick();
    {
        // The first item opens the gateway check.
        bool sprawdzenie = false;
        gdyOtwarte<TFSprawdzSerwerMF>([&](TFSprawdzSerwerMF* s) {
            sprawdzenie = true;
            s->reject();
        });
        okno->OperacjeMenu->actions()[0]->trigger();
        EXPECT_TRUE(sprawdzenie);
    }
    zamknij(okno);

    // The employees' list: a cancelled employee pick shows no chooser.
    TListaParametrow::Dodaj(QStringLiteral("DeklaracjePracownikow"), 1);
    okno = otworz(99);
    ASSERT_TRUE(okno);
    bool wybor = false;
    bool lista = false;
    // Watches for a chooser that must not appear. If one does open, the timer notes it and rejects
    // it within about 20 ms, so the case fails on wybor instead of hanging in the modal dialog.
    QTimer straz;
    straz.setInterval(20);
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* w = dynamic_cast<TFWybierzWydruk*>(QApplication::activeModalWidget())) {
            wybor = true;
            w->reject();
        }
    });
    straz.start();
    gdyOtwarte<TFBrowser>([&](TFBrowser* b) {
        // Records not just that a browser opened but that it is the list of type 45, the employee
        // pick. Rejecting it is the cancellation under test.
        lista = b->TypObiektu == 45;
        b->reject();
    });
    okno->BInsertClick();
    straz.stop();
    EXPECT_TRUE(lista);
    EXPECT_FALSE(wybor);
    zamknij(okno);
}

// The status operations of the menu act on the ticked rows alone: with
// none ticked they say so and leave the current row as it was.
TEST_P(DeclarationsListWindow, StatusOperationsTakeTheTickedRowsNotTheCurrentOne)
{
    // Two rows the operations could change: 1 is a draft with code 0, and 2 has code 903 and
    // server 'T'. Both values are compared after each operation.
    deklaracja(1, 3, 60, 0);
    deklaracja(2, 3, 60, 903);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET SERWER_ED = 'T' WHERE ID = 2"));
    enterFirm(3);
    OpcjeProgramu.UzywajEDeklaracji = 1;
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    // Finds the action by object name, not by its caption. A lambda that returns a value cannot
    // use ASSERT, so a missing action is recorded here and the caller must stop on the null.
    const auto pozycja = [okno](const char* nazwa) {
        QAction* a = okno->findChild<QAction*>(QLatin1String(nazwa));
        EXPECT_TRUE(a) << nazwa;
        return a;
    };
    // Reads the stored code, so the checks do not depend on whether the grid has been refreshed.
    const auto kod = [this](int id) {
        return scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toInt();
    };
    // One operation to try: the action's object name, the row made current, and the answers ready
    // for the presenter. Where an answer is given it is Yes, so a question wrongly asked about the
    // current row would be agreed to and the change would show up in the codes.
    struct Przypadek {
        const char* pozycja;
        qint64 biezacy;
        QList<int> odpowiedzi;
    };
    for (const Przypadek& p : {Przypadek{"mZmienStatusNaRobocze", 1, {}}, Przypadek{"Sporzdzonenagotowe1", 2, {IDYES}},
                               Przypadek{"Zmiestatuszaznaczonychedeklaracjinagotowedopodpisania1", 2, {IDYES}},
                               Przypadek{"Zmieserwernaktrytrafimajedeklaracjenaprodukcyjny1", 2, {}}}) {
        // Names the operation in each failure message, since all four share the same checks.
        SCOPED_TRACE(p.pozycja);
        okno->DBGrid->SetMarkedIds({});
        ASSERT_TRUE(okno->DBGrid->LocateId(p.biezacy));
        QAction* a = pozycja(p.pozycja);
        ASSERT_TRUE(a);
        RecordingPresenter r(p.odpowiedzi);
        a->trigger();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Nie zaznaczono żadnej deklaracji"));
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(kod(1), 0);
        EXPECT_EQ(kod(2), 903);
        EXPECT_EQ(scalar(QStringLiteral("SELECT SERWER_ED FROM RV_DEKLARACJA WHERE ID = 2")).toString(),
                  QStringLiteral("T"));
    }
    // Ticked, the same item changes the ticked row.
    okno->DBGrid->SetMarkedIds({1});
    okno->DBGrid->LocateId(2);
    {
        RecordingPresenter r;
        pozycja("mZmienStatusNaRobocze")->trigger();
    }
    EXPECT_EQ(kod(1), 800);
    EXPECT_EQ(kod(2), 903);
    zamknij(okno);
}

TEST_P(DeclarationsListWindow, PlannedDateSignerPublishingAndTransferWarnings)
{
    deklaracja(1, 3, 60, 900);
    deklaracja(2, 3, 60, 901);
    deklaracja(3, 3, 60, 200);
    // No WHERE on purpose: all three rows start with the same date, so counting the rows that
    // still have it shows whether anything was written.
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET DATAPLANOWEGOWYSLANIA = '2015-01-05'"));
    enterFirm(3);
    OpcjeProgramu.UzywajEDeklaracji = 1;
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    {
        RecordingPresenter r;
        // With false the method asks for a date, but with nothing marked it stops at the message
        // first. The text ends in a blank, which the comparison needs.
        okno->UstawDatePlanowana(false);
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Nie zaznaczono żadnej deklaracji "));
    }
    okno->DBGrid->SetMarkedIds({1, 2, 3});
    // A cancelled date question writes nothing.
    gdyOtwarte<TFDateQuestion>([](TFDateQuestion* d) { d->reject(); });
    okno->UstawDatePlanowana(false);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE DATAPLANOWEGOWYSLANIA = '2015-01-05'")).toInt(), 3);
    // With true it clears the date and asks nothing, so no dialog handler is registered. Of the
    // three marked rows two lose their date; the count does not say which.
    okno->UstawDatePlanowana(true);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE DATAPLANOWEGOWYSLANIA IS NULL")).toInt(), 2);
    {
        // The signer goes to 901 only, and the information is shown once.
        exec(QStringLiteral("INSERT INTO RV_ODPOWIEDZIALNOSC (IDFIRMY, ZAKRES, IDPRACOWNIKA) VALUES (3, 5, 1000001)"));
        RecordingPresenter r;
        okno->PrzypiszOdpowiedzialna();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DEKLARACJA WHERE ID_PODPISUJACEGO = 1000001")).toInt(), 1);
    }
    {
        // 900 and 901 cannot be published; the message says so.
        okno->DBGrid->SetMarkedIds({1, 2});
        RecordingPresenter r;
        okno->UdostepnijWPortaluKlienta();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE(r.messages()[0].text.contains(QStringLiteral("Portalu Klienta"))) << r.messages()[0].text.toStdString();
    }
    zamknij(okno);

    // An owner's PIT-5 without his PIT account: the warning, no transfer.
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_KONTA_FIRMY_DLA_PIT5) VALUES (5, 'Nowak', 'Jan', 0)"));
    deklaracja(7, 5, 4, 0, "2015-02-01");
    enterOwner(5);
    okno = otworz(30);
    ASSERT_TRUE(okno);
    RecordingPresenter r;
    okno->DBGrid->LocateId(7);
    okno->BPrzelewClick();
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages()[0].text.startsWith(
        QStringLiteral("Nie wybrano numeru rachunku firmy dla przelewów do deklaracji PIT-5.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOKUMENT_FINANSOWY")).toInt(), 0);
    zamknij(okno);
}

// Signing from the e-declarations list refreshes the open declarations
// lists of the firm (30) and of its employees (99); the firm's list signs
// through its operations menu only what it shows, and reads itself again.
TEST_P(DeclarationsListWindow, SigningRefreshesTheOpenListsAndTheMenuSignsWhatTheListShows)
{
    // Supplies a test certificate file protected by the password "tajne". Its path goes into the
    // user's settings before signing starts, and haslo types the same password into the dialog.
    TestPki pki;
    UserIni.WriteString(QStringLiteral("EDeklaracje"), QStringLiteral("PlikCertyfikatu"),
                        pki.signerP12(QStringLiteral("jan"), "tajne"));
    // Marks both templates as e-declarations, the VAT-7 for the firm's list and the PIT-11 for the
    // employees' list.
    exec(QStringLiteral("UPDATE RV_WZORZEC_DEKLARACJI SET CZYEDEKLARACJA = 1 WHERE ID IN (60, 62)"));
    // Prepares a declaration ready to be signed: code 901, marked as the proper one, with a
    // signer, the server letter and a document body. The id is bound to the update, so the other
    // declarations stay as they are.
    const auto gotowa = [this](int id, int firma, int wzorzec) {
        deklaracja(id, firma, wzorzec, 901);
        exec(QStringLiteral("UPDATE RV_DEKLARACJA SET WLASCIWA = 1, ID_PODPISUJACEGO = 1000001, SERWER_ED = 'T', "
                            "E_DEKLARACJA = '<Deklaracja/>' WHERE ID = ?"),
             {id});
    };
    gotowa(1, 3, 60);
    gotowa(4, 3, 62);
    // Answers one password dialog. It is called again right before each signing, since the dialog
    // is modal and the handler must already be waiting when it opens.
    const auto haslo = [] {
        gdyOtwarte<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("tajne"));
            d->accept();
        });
    };
    // Signing replaces the status text, while the prefix E stays the same as before it.
    const QString podpisana = QStringLiteral("E:Podpisana, gotowa do wysłania");
    enterFirm(3);
    OpcjeProgramu.UzywajEDeklaracji = 1;
    TFDeklaracjaB* firmy = otworz(30);
    ASSERT_TRUE(firmy);
    TListaParametrow::Dodaj(QStringLiteral("DeklaracjePracownikow"), 1);
    TFDeklaracjaB* pracownicy = otworz(99);
    ASSERT_TRUE(pracownicy);
    // The starting point in both open lists; without it the later comparison could not show that
    // the lists changed.
    EXPECT_EQ(komorka(firmy, 1, QStringLiteral("Status_ex")), QStringLiteral("E:stan"));
    EXPECT_EQ(komorka(pracownicy, 4, QStringLiteral("Status_ex")), QStringLiteral("E:stan"));
    {
        RecordingPresenter r;
        TFEDeklaracjaB edeklaracje;
        edeklaracje.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edeklaracje));
        haslo();
        edeklaracje.BPodpiszDeklaracje->click();
        EXPECT_TRUE(r.messages().isEmpty()) << r.messages().value(0).text.toStdString();
    }
    // Neither list is refreshed by the test, so the new text can be there only because signing
    // made both read their rows again.
    EXPECT_EQ(komorka(firmy, 1, QStringLiteral("Status_ex")), podpisana);
    EXPECT_EQ(komorka(pracownicy, 4, QStringLiteral("Status_ex")), podpisana);
    zamknij(pracownicy);

    // Both new rows are equally ready for signing, but only 5 belongs to the firm whose list is
    // open. After the menu's signing 5 must show as signed and 6 must still have code 901.
    gotowa(5, 3, 60);
    gotowa(6, 4, 60); // another firm's
    firmy->DBGrid->RefreshIt();
    QAction* podpisz = firmy->OperacjeMenu->findChild<QAction*>(QStringLiteral("mPodpiszDeklaracje"));
    ASSERT_TRUE(podpisz);
    {
        RecordingPresenter r;
        haslo();
        podpisz->trigger();
        EXPECT_TRUE(r.messages().isEmpty()) << r.messages().value(0).text.toStdString();
    }
    EXPECT_EQ(komorka(firmy, 5, QStringLiteral("Status_ex")), podpisana);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = 6")).toInt(), 901);
    zamknij(firmy);
}

// A layout the user's grid saved while e-declarations were off does not
// keep their columns hidden once they are on, and each state keeps its own.
TEST_P(DeclarationsListWindow, ALayoutSavedWithoutEDeclarationsShowsTheirColumnsOnceTheyAreOn)
{
    deklaracja(1, 3, 60, 0);
    enterFirm(3);
    // Closes the window without zamknij, which would delete the layout file this case is about.
    // The columns are read before closing. If the window does not open, an empty list comes back
    // and the size checks fail.
    const auto otworzIZamknij = [this](int eDeklaracje) {
        OpcjeProgramu.UzywajEDeklaracji = eDeklaracje;
        TFDeklaracjaB* okno = otworz(30);
        if (!okno)
            return QStringList();
        const QStringList k = kolumny(okno);
        okno->close();
        delete okno;
        return k;
    };
    const QStringList bez = otworzIZamknij(0);
    EXPECT_EQ(bez.size(), 8);
    ASSERT_TRUE(QFile::exists(TQXDBGrid::IniFileName)) << "the closed list saved its layout";
    // The states alternate off, on, off, on, each opening finding the layouts saved by the earlier
    // ones. The third must equal the first in titles and order, and the fourth must again have all
    // 17 columns.
    EXPECT_EQ(otworzIZamknij(1).size(), 17);
    EXPECT_EQ(otworzIZamknij(0), bez);
    EXPECT_EQ(otworzIZamknij(1).size(), 17);
}

// A delete from the e-declarations list runs the list's delete: after the
// question the marked declaration goes with its field values, messages,
// details rows and e-documents, the other keeps all of its own, and the
// firm's open declarations list is read again.
TEST_P(DeclarationsListWindow, DeleteFromTheListTakesWhatBelongsToTheDeclarationAndRefreshesTheFirmsList)
{
    // The list's delete runs on a command of its own, as in the program.
    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    exec(QStringLiteral("UPDATE RV_WZORZEC_DEKLARACJI SET CZYEDEKLARACJA = 1 WHERE ID = 60"));
    OpcjeProgramu.UzywajEDeklaracji = 1;
    enterFirm(3);
    deklaracja(1, 3, 60, 901);
    deklaracja(2, 3, 60, 901);
    // A small file to serve as the attached e-document. It is closed before the records are added,
    // so its bytes are on disk when it is read.
    QFile plik(folder.filePath(QStringLiteral("wydruk.pdf")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("%PDF");
    plik.close();
    qx::db::Connection& c = dm->EditConnection.Physical();
    // Both declarations get the same set of dependent records, so the second can show that the
    // delete touched nothing beyond the marked one.
    for (int id : {1, 2})
        dodajRekordyDeklaracji(c, id, plik.fileName());
    const auto pozostale = [&c](int id) { return pozostaleRekordyDeklaracji(c, id); };
    // Fixes the starting count at five; the zero after the delete means something only if the
    // records were there before.
    ASSERT_EQ(pozostale(1), 5);
    TFDeklaracjaB* firmy = otworz(30);
    ASSERT_TRUE(firmy);
    ASSERT_EQ(firmy->DBGrid->Model()->rowCount(), 2);
    TFEDeklaracjaB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitFor([&okno] { return okno.DBGrid->Active(); }, 5000));
    okno.DBGrid->SetMarkedIds({1});
    {
        RecordingPresenter r({IDYES});
        okno.mUsun->trigger();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Pytanie")) << r.messages()[0].text.toStdString();
    }
    EXPECT_EQ(pozostale(1), 0);
    EXPECT_EQ(pozostale(2), 5);
    EXPECT_EQ(okno.DBGrid->Model()->rowCount(), 1);
    // Lets the events already posted run, so a refresh of the firm's list that was queued by the
    // delete is done before its rows are counted.
    QApplication::processEvents();
    EXPECT_EQ(firmy->DBGrid->Model()->rowCount(), 1) << "the firm's list is read again";
    zamknij(firmy);
}

// "Przelew" through the program's financial-document form: the form opens
// with the declaration's amount and title, its OK saves the transfer and
// links it to the declaration; a second "Przelew" offers the linked one for
// editing, and a cancelled edit adds nothing.
TEST_P(DeclarationsListWindow, TheTransferIsMadeInTheFinancialDocumentFormAndLinked)
{
    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP) VALUES (3, 'Firma 3', 'Firma Trzecia', "
                        "'123-456-32-18')"));
    exec(QStringLiteral("INSERT INTO RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) VALUES (3, 3, '99990000-1111')"));
    // The office's income-tax account first: a VAT-7 pays to its VAT account.
    exec(QStringLiteral("INSERT INTO RACHUNEK_URZEDU (ID_RACHUNKU, ID_URZEDU, NUMER_RACHUNKU) VALUES "
                        "(1, 3215, '11101010101010101013000000'), (2, 3215, '12101010101010101012000000')"));
    // Names the field that holds the amount to pay. The row inserted below gives P_55 the value
    // 1234.5, which the form should then show as 1234,50.
    exec(QStringLiteral("UPDATE RV_WZORZEC_DEKLARACJI SET POLEPRZELEWU = 'P_55' WHERE ID = 60"));
    deklaracja(1, 3, 60, 800);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET WLASCIWA = 1 WHERE ID = 1"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC, POLE_ODNOSNIKA) "
                        "VALUES (1, 1, 'P_55', '1234.5', '010')"));
    enterFirm(3);
    AktualnaFirma.NIP = QStringLiteral("123-456-32-18");
    TFDeklaracjaB* okno = otworz(30);
    ASSERT_TRUE(okno);
    okno->DBGrid->LocateId(1);
    QString kwota;
    QString tytul;
    // Runs while BPrzelewClick is waiting on the modal form. The amount and title are copied out
    // first, as the form proposed them, and are compared after it has gone.
    gdyOtwarte<finance_ui::TFDokumentFinansowy>([&](finance_ui::TFDokumentFinansowy* f) {
        kwota = f->EKwota->text();
        tytul = f->ETytulem->text();
        // The user picks the tax office from its list.
        gdyOtwarte<TFBrowser>(
            [](TFBrowser* b) {
                b->DBGrid->LocateId(3215);
                b->BSelect->click();
            },
            [](TFBrowser* b) { return b->DBGrid->Active(); });
        f->BPlatnik->click();
        EXPECT_EQ(f->EPlatnik->text(), QStringLiteral("PIERWSZY URZĄD SKARBOWY W SZCZECINIE"));
        f->BOK->click();
        // A form that refuses its OK would hold the test.
        QTimer::singleShot(3000, f, [f] {
            if (f->isVisible()) {
                ADD_FAILURE() << "the form stayed open";
                f->reject();
            }
        });
    });
    {
        RecordingPresenter r;
        okno->BPrzelewClick();
        // No message is expected here. Reporting each one with its caption and text tells why the
        // transfer was refused, which a bare count would not.
        for (const auto& m : r.messages())
            ADD_FAILURE() << m.caption.toStdString() << ": " << m.text.toStdString();
    }
    // The amount may be grouped with a plain or a non-breaking blank, so both are removed before
    // comparing: "1 234,50" becomes "1234,50".
    EXPECT_EQ(kwota.remove(QChar(0xA0)).remove(u' '), QStringLiteral("1234,50"));
    // The tax number appears without its dashes, and there are two blanks before the month; the
    // comparison is exact.
    EXPECT_EQ(tytul, QStringLiteral("VAT7 za miesiąc  02/2015, NIP: 1234563218"));
    const int przelew = scalar(QStringLiteral("SELECT ID_DOKUMENTU_FINANSOWEGO FROM RV_DEKLARACJA WHERE ID = 1")).toInt();
    ASSERT_GT(przelew, 0);
    // The amount is stored as a whole number of ten-thousandths: 1234 gives 12340000, the half
    // adds 5000, and the column holds 12345000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_DOKUMENT_FINANSOWY WHERE ID_DOKUMENTU_FINANSOWEGO = ?"),
                     {przelew})
                  .toLongLong(),
              Currency::fromWhole(1234).raw() + 5000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYTULEM FROM RV_DOKUMENT_FINANSOWY WHERE ID_DOKUMENTU_FINANSOWEGO = ?"),
                     {przelew})
                  .toString(),
              tytul);
    // Of the office's two accounts the second must be taken, though the first comes earlier in the
    // table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NR_RACHUNKU_PLATNIKA FROM RV_DOKUMENT_FINANSOWY "
                                    "WHERE ID_DOKUMENTU_FINANSOWEGO = ?"),
                     {przelew})
                  .toString(),
              QStringLiteral("12101010101010101012000000"));

    // The second time: the linked transfer, not a new one.
    bool edycja = false;
    gdyOtwarte<finance_ui::TFDokumentFinansowy>([&](finance_ui::TFDokumentFinansowy* f) {
        edycja = true;
        f->reject();
    });
    {
        // The answer No to the message about the existing transfer leads to the linked document
        // being opened for editing, which edycja confirms. The handler rejects that form, and the
        // count stays at one.
        RecordingPresenter r({IDNO});
        okno->BPrzelewClick();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_TRUE(r.messages()[0].text.startsWith(QStringLiteral("Dla tej deklaracji został już utworzony przelew.")));
    }
    EXPECT_TRUE(edycja);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOKUMENT_FINANSOWY")).toInt(), 1);
    zamknij(okno);
}

// Runs all the cases above once for each engine that engines() returns, with the engine's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Engines, DeclarationsListWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace declarations_list_window_db_test
} // namespace qx::test
