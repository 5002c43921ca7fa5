// SPDX-License-Identifier: GPL-3.0-or-later
// The linked documents' windows over the program's database: a document
// added to a record still being added (the empty path refused), the edit
// that dates it today, the firm card's list, the owner's list without the
// kind condition and the firm's with it, opening the file through the
// desktop's opener and its answers, and the jump to the record.
#include "app/registration_windows.h"
#include "book_browse_ui/linked_documents/linked_documents_windows.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/browser.h"
#include "framework/filters/filter_component.h"
#include "framework/filters/filter_node.h"
#include "framework/forms/form_services.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/linked_documents_context.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "rights_fixture.h"
#include "core/ui/url_opener.h"
#include "shell/menu/menu_commands.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx::book_browse_ui::linked_documents_windows_test {
namespace {

using qx::test::gdyOtwarte;

// Each test runs as user 7 with fresh shared contexts and a replaced desktop opener, which records
// the addresses it is given and answers as otwieraczPrzyjmuje says.
class LinkedDocumentsWindows : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        // The number matters to the tests: documents of a record still being added are stored
        // under -7.
        addUser(7, {1});
        login(7);
        ASSERT_TRUE(folder.isValid());
        // Both settings files go to the temporary folder, so grid layouts and user settings saved
        // by a test stay out of the real ones.
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        AktualnyRok = 2026;
        // These are global variables and would otherwise carry an owner or a record over from the
        // test before.
        KontekstDokumentuPowiazanego = {};
        WlascicielDokumentowPowiazanych = {};
        // The lambda holds this fixture's pointer, so the previous opener is kept and put back in
        // TearDown before the fixture goes away.
        poprzedni_ = UstawOtwieraczAdresow([this](const QUrl& u) {
            otwarte << u;
            return otwieraczPrzyjmuje;
        });
    }
    void TearDown() override
    {
        UstawOtwieraczAdresow(poprzedni_);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFBrowser*>(w))
                w->deleteLater();
        // No event loop runs here, so the deletions asked for above would stay pending. They are
        // carried out now, before the base class takes the database down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnyRok = 0;
        RightsDbTest::TearDown();
    }
    // Inserts a document directly, past the editor. Without a path it gets one made from its id,
    // such as /tmp/d31.pdf. The fixed date lies in the year 2026 set by SetUp, so a later change
    // to today's date can be seen.
    void dokument(int id, int tabela, int zapis, int wlasciciel, int czyFirma, const QString& sciezka = {})
    {
        exec(QStringLiteral("insert into RV_DOKUMENT_POWIAZANY (ID, IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, "
                            "Sciezka, Opis, DataWprowadzenia) values (?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, tabela, zapis, wlasciciel, czyFirma,
              sciezka.isEmpty() ? QStringLiteral("/tmp/d%1.pdf").arg(id) : sciezka, QStringLiteral("Dokument %1").arg(id),
              QDate(2026, 2, 1)});
    }
    // Ids in the grid's row order; a row without an id shows up as 0 instead of being left out.
    static QList<qint64> identyfikatory(TQXDBGrid* g)
    {
        QList<qint64> id;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            id << g->Model()->IdAt(r).value_or(0);
        return id;
    }
    // Captions of the visible columns from left to right. The header maps each visual position to
    // its model column, so the result follows what the user sees, not the model's order.
    static QStringList kolumny(TQXDBGrid* g)
    {
        QStringList k;
        const QAbstractItemModel* m = g->model();
        for (int v = 0; v < m->columnCount(); ++v) {
            const int c = g->horizontalHeader()->logicalIndex(v);
            if (!g->isColumnHidden(c))
                k << m->headerData(c, Qt::Horizontal).toString();
        }
        return k;
    }
    // Makes the document the grid's current row. A failed ASSERT here only leaves this helper; the
    // calling test goes on with its failure recorded.
    static void biezacy(TQXDBGrid* g, qint64 id)
    {
        ASSERT_TRUE(g->LocateId(id));
        ASSERT_EQ(g->CurrentId().value_or(0), id);
    }
    // The parameters have to be added first, because the list reads them in its constructor.
    static std::unique_ptr<TFListaDokumentowPowiazanych> listaZapisu(int idDokumentu, int rodzaj)
    {
        TListaParametrow::Dodaj(QStringLiteral("IDDokumentu"), idDokumentu);
        TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), rodzaj);
        return std::make_unique<TFListaDokumentowPowiazanych>();
    }
    static std::unique_ptr<TFDokumentyPowiazaneB> listaOkna()
    {
        // The window is made through the registry, as in the program, so the registration of type
        // 83 is tested too. It has no parent and is owned by the pointer.
        std::unique_ptr<QObject> o((*ObjectTypeRegistry::instance().listWindow(83))(nullptr));
        std::unique_ptr<TFDokumentyPowiazaneB> l(dynamic_cast<TFDokumentyPowiazaneB*>(o.get()));
        // Ownership passes over only after a successful cast; an object of another class stays
        // with o and is deleted there.
        if (l)
            o.release();
        if (l) {
            // The year filter is switched off before loading. Documents saved by the editor carry
            // today's date and could fall outside 2026.
            l->BRokFiltruj->setChecked(false);
            l->DBGrid->Init();
        }
        return l;
    }
    // One stored document as text, for example "9|-7|5|1|/dane/skan.pdf|Skan faktury|" followed by
    // the date; empty when there is no such row.
    QString wiersz(int id)
    {
        qx::db::Result r = dm->BrowseConnection.Execute(
            QStringLiteral("select IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, Sciezka, Opis, DataWprowadzenia "
                           "from RV_DOKUMENT_POWIAZANY where ID = ?"),
            qx::db::Params(QVariantList{id}));
        if (r.eof())
            return {};
        QStringList w;
        for (int i = 0; i < 6; ++i)
            w << r.value(i).toString();
        // The date is formatted separately, so the text does not depend on how a database engine
        // returns dates.
        w << r.value(6).toDate().toString(Qt::ISODate);
        return w.join(u'|');
    }
    QTemporaryDir folder;
    QList<QUrl> otwarte;
    bool otwieraczPrzyjmuje = true;

private:
    OtwieraczAdresow poprzedni_;
};

// Goes through the whole path of an add: the list opened for record -1, the editor with a refused
// first attempt, the stored row, and the shared state left behind.
TEST_P(LinkedDocumentsWindows, ADocumentAddedToARecordBeingAddedWaitsUnderTheUser)
{
    enterFirm(5);
    RecordingPresenter boxes;
    // -1 is the record still being added and 9 its table id. No owner is set, so the list takes
    // firm 5 from the working context.
    auto lista = listaZapisu(-1, 9);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Lista dokumentów powiązanych"));
    EXPECT_TRUE(lista->BOK->isHidden());
    EXPECT_EQ(lista->BAnuluj->text(), QStringLiteral("Zamknij"));
    EXPECT_EQ(WlascicielDokumentowPowiazanych.Id, 5);
    EXPECT_TRUE(WlascicielDokumentowPowiazanych.CzyFirma);
    EXPECT_EQ(kolumny(lista->Lista->DBGrid),
              (QStringList{QStringLiteral("Ścieżka"), QStringLiteral("Opis"), QStringLiteral("Data ")}));
    EXPECT_FALSE(lista->BOtworz->isEnabled());
    EXPECT_FALSE(lista->Lista->BUpdate->isEnabled());

    bool pokazane = false;
    // The handler has to be set up before the click below, because the editor is modal and the
    // click returns only after it has closed.
    gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* f) {
        pokazane = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego dokumentu powiązanego "));
        EXPECT_TRUE(f->BDokumentyPowiazane->isHidden());
        // The refusal is an exception inside the click; the editor has to survive it and stay open
        // for the second attempt.
        f->BOK->click();   // no path yet
        EXPECT_TRUE(f->isVisible());
        // The folder button's dialog starts from the field and fills it.
        f->ESciezka->setText(QStringLiteral("/dane"));
        QString start;
        // The hook is static and captures local variables by reference, so it is emptied right
        // after the one click that needs it.
        TFDokumentPowiazany::WyborPliku = [&](QWidget*, const QString& s) {
            start = s;
            return QStringLiteral("/dane/skan.pdf");
        };
        f->BKatalog->click();
        TFDokumentPowiazany::WyborPliku = nullptr;
        EXPECT_EQ(start, QStringLiteral("/dane"));
        EXPECT_EQ(f->ESciezka->text(), QStringLiteral("/dane/skan.pdf"));
        // 600 characters set at once have to be cut to 499, as with a paste.
        f->MOpis->setPlainText(QString(600, u'x'));
        EXPECT_EQ(f->MOpis->toPlainText().size(), 499);
        f->MOpis->setPlainText(QStringLiteral("Skan faktury"));
        f->BOK->click();
    });
    lista->Lista->BInsert->click();
    // Without this check the test could pass the block above without the editor ever having
    // opened.
    ASSERT_TRUE(pokazane);
    // Exactly one message: the empty path was refused once and the second OK went through without
    // any.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Wkaż lokalizację dokumentu powiązanego"));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));

    const int id = scalar(QStringLiteral("select max(ID) from RV_DOKUMENT_POWIAZANY")).toInt();
    // Table 9, the record as minus the user's id, owner 5 marked as a firm, and today's date.
    EXPECT_EQ(wiersz(id), QStringLiteral("9|-7|5|1|/dane/skan.pdf|Skan faktury|")
                              + QDate::currentDate().toString(Qt::ISODate));
    // The new row is visible although its IDZapisu is -7 and the list was opened for -1, because
    // the condition takes the user's id into account.
    EXPECT_EQ(identyfikatory(lista->Lista->DBGrid), (QList<qint64>{id}));
    EXPECT_TRUE(lista->BOtworz->isEnabled());
    EXPECT_EQ(KontekstDokumentuPowiazanego.IdZapisu, -7);           // for the next ones too
    EXPECT_EQ(KontekstDokumentuPowiazanego.IdFirmyUdzialowca, 0);   // taken afresh by the next editor

    lista->done(mrCancel);
    EXPECT_EQ(WlascicielDokumentowPowiazanych.Id, 0);
}

// Checks that neither the editor nor the list ends a transaction that was opened before them.
TEST_P(LinkedDocumentsWindows, InsideTheRecordsTransactionTheListSeesItsWorkAndTheRollbackTakesIt)
{
    // The record's add holds a transaction on the editing connection; the
    // list's add writes inside it and the list reads what it wrote.
    enterFirm(5);
    auto& c = dm->EditConnection.Physical();
    // Stands for the record form, which would hold this transaction while its list of documents is
    // open.
    c.begin();
    auto lista = listaZapisu(-1, 9);
    gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* f) {
        f->ESciezka->setText(QStringLiteral("/dane/umowa.pdf"));
        f->BOK->click();
    });
    lista->Lista->BInsert->click();
    // The row is not committed yet, so seeing it means the list reads inside the same transaction.
    EXPECT_EQ(lista->Lista->DBGrid->model()->rowCount(), 1);
    EXPECT_TRUE(c.inTransaction());
    lista->done(mrCancel);
    c.rollback();
    // If the add had committed on its own, the row would have survived the rollback.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOKUMENT_POWIAZANY")).toInt(), 0);
}

// An inventory form standing in for any record form with the
// linked-documents button: it saves inventory 41 with its number and date.
class FormularzRemanentuTestowy final : public TFFormatkaEdit {
public:
    // Table id 9 ties the documents to inventories, and the tag brings up the linked-documents
    // button. The insert has a fixed id and firm, so DATA is its only parameter.
    FormularzRemanentuTestowy()
    {
        RodzajDokumentu = 9;
        UstawTag(BDokumentyPowiazane, 6);
        InsertCommand = QStringLiteral(
            "insert into RV_REMANENT (ID, ID_FIRMY, NUMER, DATA) values (41, 5, 'R/7/2026', :DATA) returning ID");
        IdZZapytania = true;
    }

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand& p) override { TDataM::SetDateParam(p.ParamByName(QStringLiteral("DATA")), QDate(2026, 1, 31)); }
};

// A document is added from the form of a record that does not exist yet. Cancelling the form has
// to remove it, with or without a transaction; saving has to move it from -7 to the new record 41.
TEST_P(LinkedDocumentsWindows, ARecordFormsCancelLeavesNoDocumentAndItsSaveHandsThemOver)
{
    enterFirm(5);
    dm->ConnectionStrings.Set(2, testDatabase().profileText());   // an opener's own connection
    // The three kinds of opener: the editing command without a transaction, the same command
    // inside one, and a separate command with its own connection and transaction.
    enum Otwierajacy { BezTransakcji, TransakcjaEdycji, WlasnePolaczenie };
    struct Przypadek {
        Otwierajacy otwierajacy;
        bool zapisz;
        QString oczekiwane;
    };
    // After the save the document also carries the record's number and date, so 2026-01-31 is
    // expected and not today's date. The cancelled cases expect no rows at all.
    for (const Przypadek& p : {Przypadek{TransakcjaEdycji, false, {}}, Przypadek{BezTransakcji, false, {}},
                               Przypadek{WlasnePolaczenie, false, {}},
                               Przypadek{WlasnePolaczenie, true, QStringLiteral("9|41|R/7/2026|2026-01-31")}}) {
        SCOPED_TRACE(testing::Message() << p.otwierajacy << ' ' << p.zapisz);
        // The opener: the editing command or a command of its own, its
        // transaction when asked, committed after a save.
        std::unique_ptr<TCommand> wlasne;
        TCommand* polecenie = &dm->EditCommand;
        if (p.otwierajacy == WlasnePolaczenie) {
            wlasne = dm->CreateCommand(1);
            polecenie = wlasne.get();
        }
        auto& c = polecenie->Connection->Physical();
        auto* f = new FormularzRemanentuTestowy;
        // Three modal windows open inside one another: the form, its list and the document's
        // editor. Each handler is set up just before the step that opens its window, and the
        // outermost one before Execute.
        gdyOtwarte<FormularzRemanentuTestowy>([&](FormularzRemanentuTestowy* okno) {
            EXPECT_FALSE(okno->BDokumentyPowiazane->isHidden());
            gdyOtwarte<TFListaDokumentowPowiazanych>([&](TFListaDokumentowPowiazanych* l) {
                gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* d) {
                    d->ESciezka->setText(QStringLiteral("/dane/remanent.pdf"));
                    d->BOK->click();
                });
                l->Lista->BInsert->click();
                EXPECT_EQ(l->Lista->DBGrid->model()->rowCount(), 1);   // read inside the opener's transaction
                // The list has to be closed before the form can be saved or cancelled.
                l->reject();
            });
            okno->BDokumentyPowiazaneClick(Qt::ControlModifier);
            if (p.zapisz)
                okno->BOK->click();
            else
                okno->reject();
        });
        // The transaction has to be open before the form starts, so that the document's insert
        // already belongs to it.
        if (p.otwierajacy != BezTransakcji)
            c.begin();
        int kontekst = -1, nawigacja = 0;
        // Execute returns the id of the saved record as text, or an empty text after a cancel; the
        // opener decides between commit and rollback by that.
        const QString wynik = f->Execute(TrybDodawania, nullptr, polecenie, false, kontekst, nawigacja);
        if (p.otwierajacy != BezTransakcji) {
            if (wynik.isEmpty())
                c.rollback();
            else
                c.commit();
        }
        // The opener's own command is released and pending deletions are carried out before the
        // result is read over the browse connection.
        wlasne.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(wynik, p.zapisz ? QStringLiteral("41") : QString());
        QStringList w;
        // The query has no condition, so a document left behind by any case would also spoil the
        // comparison in the cases after it.
        qx::db::Result r = dm->BrowseConnection.Execute(QStringLiteral(
            "select IDTabeli, IDZapisu, CechaDokumentu, DataWprowadzenia from RV_DOKUMENT_POWIAZANY"));
        for (; !r.eof(); r.next())
            w << QStringLiteral("%1|%2|%3|%4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                  r.value(3).toDate().toString(Qt::ISODate));
        EXPECT_EQ(w.join(u' '), p.oczekiwane);
    }
}

// Covers the two other ways out of the editor: a saved change, which replaces the date, and a
// cancelled add, which leaves nothing behind.
TEST_P(LinkedDocumentsWindows, AnEditDatesTheDocumentTodayAndACancelledEditorClearsTheOwner)
{
    enterFirm(5);
    // Stored with the date 2026-02-01, which the edit has to replace with today's.
    dokument(31, 9, 41, 5, 1);
    auto lista = listaZapisu(41, 9);
    ASSERT_EQ(identyfikatory(lista->Lista->DBGrid), (QList<qint64>{31}));
    gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zmiana danych dokumentu powiązanego "));
        EXPECT_EQ(f->ESciezka->text(), QStringLiteral("/tmp/d31.pdf"));
        EXPECT_EQ(f->MOpis->toPlainText(), QStringLiteral("Dokument 31"));
        f->MOpis->setPlainText(QStringLiteral("Nowy opis"));
        f->BOK->click();
    });
    // The update button works on the current row, so document 31 is made current first.
    biezacy(lista->Lista->DBGrid, 31);
    lista->Lista->BUpdate->click();
    // Table, record and owner are the same as before the edit; only the description and the date
    // have changed.
    EXPECT_EQ(wiersz(31), QStringLiteral("9|41|5|1|/tmp/d31.pdf|Nowy opis|") + QDate::currentDate().toString(Qt::ISODate));

    // A cancelled add asks nothing, writes nothing and leaves no owner for
    // the next editor.
    RecordingPresenter boxes;
    gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* f) {
        // The list has copied its owner into the context before the editor opened, so 5 is already
        // there.
        EXPECT_EQ(KontekstDokumentuPowiazanego.IdFirmyUdzialowca, 5);
        f->ESciezka->setText(QStringLiteral("/dane/inny.pdf"));
        f->reject();
    });
    lista->Lista->BInsert->click();
    // An edited path was thrown away, and still no question about unsaved changes may appear.
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(KontekstDokumentuPowiazanego.IdFirmyUdzialowca, 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_DOKUMENT_POWIAZANY")).toInt(), 1);
}

// One set of documents is seen through three lists. Each row differs from the first in one or two
// columns, so a condition missing from any list would let a wrong id through.
TEST_P(LinkedDocumentsWindows, TheFirmCardsListTheOwnersListAndTheKindCondition)
{
    dokument(1, 3, 5, 5, 1);    // the firm card's own
    dokument(2, 3, 6, 5, 1);
    dokument(3, 8, 5, 5, 1);
    dokument(4, 3, -7, 5, 1);   // attached while a firm was being added
    dokument(6, 3, 5, 5, 0);    // owner 5's
    dokument(7, 8, 12, 6, 1);   // another firm's
    exec(QStringLiteral("update RV_DOKUMENT_POWIAZANY set CechaDokumentu = 'FV/3/2026' where ID = 3"));

    // The firm card names its firm; the list keeps it and clears it when
    // it closes.
    enterOwner(9);
    // The working context is owner 9 on purpose: the list may show firm 5 only if the caller's
    // owner takes precedence.
    WlascicielDokumentowPowiazanych = {5, true};
    {
        auto lista = listaZapisu(5, 3);
        // Document 1 belongs to record 5, and 4 waits under user 7. Left out are 2 (another
        // record), 3 (another table), 6 (an owner, not a firm) and 7 (another firm).
        EXPECT_EQ(identyfikatory(lista->Lista->DBGrid), (QList<qint64>{1, 4}));
        lista->done(mrCancel);
    }
    EXPECT_EQ(WlascicielDokumentowPowiazanych.Id, 0);

    // The owner's list: the owner's documents, no kind condition.
    enterOwner(5);
    {
        auto okno = listaOkna();
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Dokumenty powiązane"));
        // Owner 5 has the same number as firm 5, so only CzyFirma keeps the documents of the two
        // apart.
        EXPECT_EQ(identyfikatory(okno->DBGrid), (QList<qint64>{6}));
        // The kind condition is added for a firm only, so the owner's window must not have it.
        EXPECT_EQ(okno->ZnajdzKomponent(121), nullptr);
    }

    // The firm's list with the kind condition; the book entries chosen.
    enterFirm(5);
    auto okno = listaOkna();
    ASSERT_NE(okno, nullptr);
    // All documents of firm 5, whatever their table or record. Number 6 is an owner's and 7
    // belongs to firm 6.
    EXPECT_EQ(identyfikatory(okno->DBGrid), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(kolumny(okno->DBGrid),
              (QStringList{QStringLiteral("Ścieżka"), QStringLiteral("Opis"), QStringLiteral("Powiązanie z "),
                           QStringLiteral("Nr dokumentu"), QStringLiteral("Data dokumentu QX-PeLtO")}));
    EXPECT_EQ(okno->BInsert->text(), QStringLiteral("Dodaj"));
    EXPECT_TRUE(okno->BOtworz->isEnabled());
    TFilterComponent* k = okno->ZnajdzKomponent(121);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazwa, QStringLiteral("Rodzaj dokumentu"));
    auto& drzewo = okno->Filtry.DrzewoFiltrow;
    // The filter tree is built by hand: first the group node of the condition, then its values
    // below it.
    TFilterNode* grupa = k->DodajWezelGrupy(drzewo.Wszystkie(), k->Nazwa, 0, 0);
    k->DodajWezlyWartosci(okno->Filtry, grupa, 0);
    TFilterNode* ksiega = nullptr;
    // The value is looked up by its text, so the test does not depend on the order of the nodes.
    for (const auto& w : grupa->Children())
        if (w->Text == QStringLiteral("Zapis w księdze"))
            ksiega = w.get();
    ASSERT_NE(ksiega, nullptr);
    // The choice is made in the filter's own tree, then shown in the window's tree, and
    // ProTreeChange applies it to the list.
    drzewo.SelectOnly(ksiega);
    okno->PokazDrzewo();
    okno->ProTree->expandAll();
    okno->ProTreeChange();
    // Only document 3 has table id 8, the one behind the chosen value.
    EXPECT_EQ(identyfikatory(okno->DBGrid), (QList<qint64>{3}));

    // The picture of the list for the docs.
    if (!qx::test::ScreenshotFolder().isEmpty() && GetParam() == qx::db::Engine::SQLite) {
        // Back to the whole tree, so that the picture shows the unfiltered list.
        drzewo.SelectOnly(drzewo.Wszystkie());
        okno->PokazDrzewo();
        okno->ProTreeChange();
        okno->resize(1000, 420);
        okno->show();
        // Several rounds of events, because laying out and painting the window can post further
        // events.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(qx::test::SaveScreenshot(*okno, QStringLiteral("dokumenty-powiazane.png")));
    }
}

// The window names no owner to the editor, so this checks the choice made in the editor's
// constructor.
TEST_P(LinkedDocumentsWindows, TheOwnersListAddsADocumentOfTheOwnerAttachedToNoRecord)
{
    // Opened from the menu: no record; the editor takes the owner context.
    enterOwner(9);
    auto okno = listaOkna();
    ASSERT_NE(okno, nullptr);
    okno->Polecenie = &dm->EditCommand;   // as the list opens in the main window
    okno->Transakcja = true;
    EXPECT_FALSE(okno->BOtworz->isEnabled());
    EXPECT_FALSE(okno->BUpdate->isEnabled());
    gdyOtwarte<TFDokumentPowiazany>([&](TFDokumentPowiazany* f) {
        f->ESciezka->setText(QStringLiteral("/dane/pit.pdf"));
        f->BOK->click();
    });
    okno->BInsert->click();
    const int id = scalar(QStringLiteral("select max(ID) from RV_DOKUMENT_POWIAZANY")).toInt();
    // No parameters were given, hence 0 for both table and record. Owner 9 comes from the working
    // context with CzyFirma 0, and the description stays empty.
    EXPECT_EQ(wiersz(id), QStringLiteral("0|0|9|0|/dane/pit.pdf||") + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(identyfikatory(okno->DBGrid), (QList<qint64>{id}));
    EXPECT_TRUE(okno->BOtworz->isEnabled());
}

// Each case opens one path and checks three things: the returned value, the message shown, and
// whether the opener was called.
TEST_P(LinkedDocumentsWindows, OpeningAFileGoesThroughTheDesktopsOpenerAndNamesItsFailure)
{
    // The file really exists, so this path gets as far as the opener, unlike the two missing ones
    // below.
    const QString plik = folder.filePath(QStringLiteral("faktura.pdf"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    struct Przypadek {
        QString sciezka;
        bool przyjmuje;
        QString tekst;   // empty: handed over
    };
    // A missing file and a missing folder give different messages. The last case uses the existing
    // file but lets the opener refuse it.
    for (const Przypadek& p :
         {Przypadek{plik, true, {}},
          Przypadek{folder.filePath(QStringLiteral("brak.pdf")), true, QStringLiteral("Plik nie został znaleziony.")},
          Przypadek{folder.filePath(QStringLiteral("brak/x.pdf")), true,
                    QStringLiteral("Ścieżka nie została odnaleziona.")},
          Przypadek{plik, false, QStringLiteral("To rozszerzenie nie zostało skojarzone z żadną aplikacją")}}) {
        SCOPED_TRACE(p.sciezka.toStdString());
        RecordingPresenter boxes;
        otwarte.clear();
        otwieraczPrzyjmuje = p.przyjmuje;
        // The result is true exactly where no message is expected.
        EXPECT_EQ(OtworzDokumentPowiazany(p.sciezka), p.tekst.isEmpty());
        if (p.tekst.isEmpty()) {
            EXPECT_TRUE(boxes.messages().isEmpty());
        } else {
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_EQ(boxes.messages()[0].text, p.tekst);
            EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Błąd"));
            EXPECT_TRUE(boxes.messages()[0].flags & MB_ICONERROR);
        }
        // An existing file reaches the opener once even when it is then refused; a missing one
        // must be noticed before the opener is called.
        if (QFileInfo::exists(p.sciezka))
            EXPECT_EQ(otwarte, (QList<QUrl>{QUrl::fromLocalFile(p.sciezka)}));
        else
            EXPECT_TRUE(otwarte.isEmpty());
    }

    // "O&twórz" of the firm's list on a missing file.
    otwieraczPrzyjmuje = true;
    enterFirm(5);
    // The path points to a file that was never created, so clicking the button has to show the
    // message.
    dokument(1, 3, 5, 5, 1, folder.filePath(QStringLiteral("usuniety.pdf")));
    {
        RecordingPresenter boxes;
        auto okno = listaOkna();
        ASSERT_NE(okno, nullptr);
        biezacy(okno->DBGrid, 1);
        okno->BOtworz->click();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Plik nie został znaleziony."));
    }

    // Without the right nothing opens.
    addUser(8, {5});
    // User 8 does not have the right to open documents, unlike user 7, who was logged in until
    // now.
    login(8);
    otwarte.clear();
    // Called directly, without a button's handler around it, the function lets the exception out.
    // The empty list after it shows that the check came before the opener.
    EXPECT_THROW(OtworzDokumentPowiazany(plik), EMessOut);
    EXPECT_TRUE(otwarte.isEmpty());
}

// Covers the three outcomes of the jump: a record that exists, one that has been deleted, and a
// table id without a catalogue row.
TEST_P(LinkedDocumentsWindows, TheJumpOpensTheRecordsListOrSaysItIsGone)
{
    enterFirm(5);
    exec(QStringLiteral("insert into RV_UWAGI (Akronim, Tekst) values ('PILNE', 'Pilne')"));
    // The database assigns the id, so it is read back and used for the document. The second
    // document adds 100 to it, which gives an id that does not exist.
    const int uwaga = scalar(QStringLiteral("select max(ID) from RV_UWAGI")).toInt();
    dokument(1, 115, uwaga, 5, 1);
    dokument(2, 115, uwaga + 100, 5, 1);   // the record deleted since
    dokument(3, 83, 4, 5, 1);              // a kind without a table
    auto okno = listaOkna();
    ASSERT_NE(okno, nullptr);

    biezacy(okno->DBGrid, 1);
    okno->mPozycjaWProgramie->trigger();
    TFBrowser* uwagi = nullptr;
    // The jump does not return the window it opens, so it is looked for among the top-level
    // windows by its object type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TFBrowser*>(w); b && b->TypObiektu == 115)
            uwagi = b;
    ASSERT_NE(uwagi, nullptr);
    uwagi->close();

    // Both documents give the same kind of message in different ways: for 2 the query runs and
    // finds nothing, for 3 there is no query at all.
    for (int id : {2, 3}) {
        RecordingPresenter boxes;
        biezacy(okno->DBGrid, id);
        okno->mPozycjaWProgramie->trigger();
        ASSERT_EQ(boxes.messages().size(), 1) << id;
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("Brak "))) << id;
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("spełniających to kryterium!"))) << id;
    }
}

// Starts the list by the names of the menu items. Both documents have the number 5 as their owner,
// so each item has to pick the right one by the working context.
TEST_P(LinkedDocumentsWindows, TheFirmsAndTheOwnersMenuItemsOpenTheList)
{
    dokument(1, 3, 5, 5, 1);
    dokument(2, 1, 5, 5, 0);
    QMdiArea obszar;
    // The menu puts its windows into this area. It is a local object behind a global pointer, so
    // the pointer is cleared at the end of the test.
    TFBrowser::ObszarOkien = &obszar;
    struct Przypadek {
        QString pozycja;
        bool firma;
        qint64 dokument;
    };
    for (const Przypadek& p : {Przypadek{QStringLiteral("mDokumentyPowiazane"), true, 1},
                               Przypadek{QStringLiteral("mUDokumentypowiazane"), false, 2}}) {
        SCOPED_TRACE(p.pozycja.toStdString());
        if (p.firma)
            enterFirm(5);
        else
            enterOwner(5);
        RecordingPresenter boxes;
        EXPECT_TRUE(UruchomPozycjeMenu(p.pozycja));
        EXPECT_TRUE(boxes.messages().isEmpty());
        ASSERT_EQ(obszar.subWindowList().size(), 1);
        auto* okno = dynamic_cast<TFDokumentyPowiazaneB*>(obszar.subWindowList().front()->widget());
        ASSERT_NE(okno, nullptr);
        // The window opens with its own year setting, so the filter is switched off and the rows
        // are loaded again.
        okno->BRokFiltruj->setChecked(false);
        okno->DBGrid->Init();
        EXPECT_EQ(identyfikatory(okno->DBGrid), (QList<qint64>{p.dokument}));
        obszar.closeAllSubWindows();
        // The closed window has to be really gone before the next pass, which expects exactly one
        // window in the area.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TFBrowser::ObszarOkien = nullptr;
}

// Runs each test once for every database engine the support code lists, since the conditions and
// "returning ID" have to work on all of them.
INSTANTIATE_TEST_SUITE_P(Db, LinkedDocumentsWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::linked_documents_windows_test
