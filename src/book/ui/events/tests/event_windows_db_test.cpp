// SPDX-License-Identifier: GPL-3.0-or-later
// The event windows over the program's database: an event added through
// the list and its form, an event of the older column 12 opened under the
// 2007 layout, the list of another firm, the import with its messages and
// marks, "Zapisy w księdze" and the list's picture.
#include "book/events/events.h"
#include "book/entry_form/entry_layout.h"
#include "book_ui/events/event_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_list.h"
#include "framework/browser/browser.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "app/registration_windows.h"
#include "core/settings/user_files.h"
#include "rights_windows_fixture.h"
#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qx::book_ui::event_windows_test {
namespace {

using qx::test::engineName;
using qx::test::engines;
using qx::test::gdyOtwarte;

// Drives the event list and its form against a database, once for each engine. The fixture creates
// two firms and makes firm 1 current, as a VAT payer keeping a KPiR in 2006; tests add their
// events directly with zdarzenie and then click through the windows. Modal windows are handled by
// a callback given to gdyOtwarte before the call that opens them, because that call does not
// return until the window closes. RecordingPresenter stands in for message boxes, collecting their
// texts and giving the prepared answers.
class EventWindows : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal assertion in the base class leaves only the base function, so the failure has to
        // be checked here before dm and the database are used.
        if (HasFatalFailure())
            return;
        dm->ConnectionStrings.Set(2, testDatabase().profileText());
        for (int f : {1, 2})
            edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (?, ?)"),
                        qx::db::Params(QVariantList{f, QStringLiteral("Firma %1").arg(f)}));
        // The list copies the kind of firm and the layout of the year when it is constructed, so a
        // test that needs other values must set them before creating the window.
        AktualnaFirma.Id = 1;
        AktualnaFirma.IdRodzaju = book::EwidencjaKPiR;
        AktualnaFirma.PlatnikVAT = true;
        AktualnyRok = 2006;
    }
    void TearDown() override
    {
        // These are globals shared by the whole test process; without the reset the next test
        // would start with this firm and year.
        AktualnaFirma = {};
        AktualnyRok = 0;
        RightsWindowsDbTest::TearDown();
    }
    // Writes the event straight to the table, past the form and its checks. The default type 4 is
    // what the form saves for "Zakup krajowy"; the sales events below pass 1 instead.
    void zdarzenie(int id, int firma, const QString& opis, int kolumna, int typVat = 4,
                   const QString& stawka = QStringLiteral("23"))
    {
        book::ZdarzenieGospodarcze z;
        z.Id = id;
        z.IdFirmy = firma;
        z.Opis = opis;
        z.Kolumna = kolumna;
        z.TypVAT = typVat;
        z.StawkaVAT = stawka;
        z.Termin = 14;
        edit().exec(book::DodanieZdarzenia(), book::ParametryZdarzenia(z));
    }
    // The texts of the column cells, as the grid draws them.
    QStringList kolumny(TFZdarzenieB& lista)
    {
        QStringList w;
        QAbstractItemModel* m = lista.DBGrid->model();
        // Found by its title, which is "Kolumna" only for a KPiR firm, so this helper does not
        // suit lists of other kinds of firm.
        int kolumna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Kolumna"))
                kolumna = c;
        for (int r = 0; r < m->rowCount(); ++r) {
            QString t = m->index(r, kolumna).data().toString();
            // The model holds the stored number, so the draw handler is called by hand to get the
            // visible text. It ignores the painter and the rectangle, which is why null and an
            // empty one will do.
            lista.DBGrid->OnDrawCell(m->index(r, kolumna), nullptr, QRect(), t);
            w << t;
        }
        return w;
    }
};

TEST_P(EventWindows, AnEventAddedThroughTheListSavesWhatTheFormShows)
{
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    RecordingPresenter boxes;
    // Registered first and run later, while BInsertClick is waiting on the open form.
    gdyOtwarte<TFZdarzenie>([](TFZdarzenie* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego zdarzenia"));
        EXPECT_TRUE(f->CNie_Rozliczaj->isChecked());
        EXPECT_FALSE(f->ETermin->isEnabled());
        EXPECT_FALSE(f->CZaplacono->isEnabled());
        // Two lines on purpose: the name label shows just the first one, and the saved description
        // has the line break turned into a space.
        f->EOpis->setPlainText(QStringLiteral("Zakup\npaliwa"));
        EXPECT_EQ(f->LName->text(), QStringLiteral("Zakup"));
        f->CKolumna->setCurrentIndex(f->CKolumna->findText(QStringLiteral("10 - zakup towarów")));
        // The direction follows from the chosen column, so the column has to be set before this
        // and before the VAT type is picked.
        EXPECT_EQ(f->Kierunek(), 2);
        // findText gives -1 for a text that is not on the list, so this rate must not be offered
        // here.
        EXPECT_EQ(f->CStawkaVAT->findText(QStringLiteral("SPZ")), -1);
        f->CTypVAT->setCurrentIndex(f->CTypVAT->findText(QStringLiteral("Zakup krajowy")));
        EXPECT_TRUE(f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabVAT)));
        f->CStawkaVAT->setCurrentIndex(f->CStawkaVAT->findText(QStringLiteral("8  %")));
        // click() emits the clicked signal as a user's press does, while setChecked() would skip
        // handlers connected to it. The order matters too: the payment box is checked by the first
        // click and cleared by the second, which brings the term from 0 to 7 days.
        f->CNie_Rozliczaj->click();   // settled: paid on delivery at 0 days
        EXPECT_TRUE(f->CZaplacono->isChecked());
        f->CZaplacono->click();       // not paid: a week
        EXPECT_EQ(f->ETermin->value(), 7);
        EXPECT_TRUE(f->ETermin->isEnabled());
        if (!qx::test::ScreenshotFolder().isEmpty()) {
            f->PageControl->setCurrentWidget(f->TabVAT);
            qx::test::SaveScreenshot(*f, QStringLiteral("events-form.png"));
        }
        // Saves and closes the form, which lets BInsertClick below return.
        f->Zatwierdz();
    });
    lista.BInsertClick();
    // A clean save shows no message, so whatever was recorded is reported as a failure with its
    // text.
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    // The table started without events, so the single row found is the one just added and needs no
    // condition.
    auto r = edit().exec(QStringLiteral("select ID from RV_ZDARZENIE_GOSPODARCZE"));
    ASSERT_FALSE(r.eof());
    const auto z = book::WczytajZdarzenie(edit(), r.value(0).toLongLong());
    ASSERT_TRUE(z);
    EXPECT_EQ(z->IdFirmy, 1);
    EXPECT_EQ(z->Opis, QStringLiteral("Zakup paliwa"));
    EXPECT_EQ(z->Kolumna, 10);
    EXPECT_EQ(z->TypVAT, std::optional<int>(4));
    // The list shows "8  %", but only the bare number is stored.
    EXPECT_EQ(z->StawkaVAT, QStringLiteral("8"));
    EXPECT_FALSE(z->NieRozliczaj);
    EXPECT_EQ(z->Termin, 7);
    EXPECT_EQ(z->TypKontrahenta, QStringLiteral("K"));
    EXPECT_FALSE(z->IdKontrahenta.has_value());
}

// What the form saves for firms of other kinds: a lump-sum firm has no
// column and no type, a firm that pays no VAT keeps type 0 with the VAT
// tab hidden, a rental firm stores its kind.
TEST_P(EventWindows, TheFormSavesWhatEachKindOfFirmAllows)
{
    // The first three fields set up the firm and the description; the last three are the values
    // expected in the saved row.
    struct Przypadek {
        const char* opis;
        int rodzaj;
        bool platnik;
        int kolumna;
        int typVat;
        const char* stawka;
    } przypadki[] = {
        {"lump sum", book::EwidencjaRyczaltu, true, 0, 0, "?"},
        {"no VAT", book::EwidencjaKPiR, false, 10, 0, "23"},
        {"rental", book::EwidencjaNajmu, true, 2, 4, "23"},
    };
    // Highest event id seen so far. Rows of earlier cases stay in the table, so each case has to
    // raise it.
    int id = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Set before the list is created, because its constructor reads the kind of firm.
        AktualnaFirma.IdRodzaju = p.rodzaj;
        AktualnaFirma.PlatnikVAT = p.platnik;
        TFZdarzenieB lista;
        lista.DBGrid->Init();
        RecordingPresenter boxes;
        // Starts as true, so in the two cases that expect a hidden tab a callback that never ran
        // would be noticed.
        bool vatWidoczna = true;
        gdyOtwarte<TFZdarzenie>([&p, &vatWidoczna](TFZdarzenie* f) {
            f->EOpis->setPlainText(QString::fromUtf8(p.opis));
            // The lump-sum case enters nothing but the description, and the saved column is 0.
            if (p.rodzaj == book::EwidencjaKPiR)
                f->CKolumna->setCurrentIndex(f->CKolumna->findText(QStringLiteral("10 - zakup towarów")));
            if (p.rodzaj == book::EwidencjaNajmu) {
                // Position 1 on the rental list is stored as 2, so the index and the saved value
                // are not the same number.
                f->CKolumna->setCurrentIndex(1);
                f->CTypVAT->setCurrentIndex(f->CTypVAT->findText(QStringLiteral("Zakup krajowy")));
            }
            // Read while the form is open; after saving there is no form left to ask.
            vatWidoczna = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabVAT));
            f->Zatwierdz();
        });
        lista.BInsertClick();
        for (const auto& m : boxes.messages())
            ADD_FAILURE() << m.text.toStdString();
        auto r = edit().exec(QStringLiteral("select max(ID) from RV_ZDARZENIE_GOSPODARCZE"));
        // Proves that a new row was written. Had the save failed, max(ID) would still be the
        // previous case's id, or 0 on an empty table, and the checks below would read the wrong
        // event.
        ASSERT_GT(r.value(0).toInt(), id);
        id = r.value(0).toInt();
        const auto z = book::WczytajZdarzenie(edit(), id);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->Kolumna, p.kolumna);
        EXPECT_EQ(z->TypVAT, std::optional<int>(p.typVat));
        EXPECT_EQ(z->StawkaVAT, QString::fromUtf8(p.stawka));
        // The tab is expected exactly when the type is above 0: hidden for the first two cases,
        // visible for the rental one.
        EXPECT_EQ(vatWidoczna, p.typVat > 0);
    }
}

// The sales-invoice statement's pick list: its fragment narrows the list
// and the tree is hidden.
TEST_P(EventWindows, AColumnFilterOfTheCallerNarrowsTheList)
{
    // Event 2 fails the filter on its VAT type and event 3 on its column, so each half of the
    // condition removes one row and only event 1 is left.
    zdarzenie(1, 1, QStringLiteral("Sprzedaż krajowa"), 7, 1);
    zdarzenie(2, 1, QStringLiteral("Sprzedaż WDT"), 7, 2);
    zdarzenie(3, 1, QStringLiteral("Inne przychody"), 8, 1);
    // Has to be stored before the window is created, since the constructor is what reads it.
    TListaParametrow::Dodaj(QStringLiteral("FiltrListyKolumn"), QStringLiteral(" and KOLUMNA = 7 and TYP_VAT = 1"));
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    // isHidden() is used because the list itself is never shown here, so isVisible() would be
    // false even without the filter.
    EXPECT_TRUE(lista.TreePanel->isHidden());
    EXPECT_EQ(lista.DBGrid->model()->rowCount(), 1);
    EXPECT_EQ(lista.DBGrid->CurrentId(), std::optional<qint64>(1));
}

TEST_P(EventWindows, TheOlderColumn12UnderThe2007LayoutIsShownAndAsked)
{
    AktualnyRok = 2013;
    // The list is sorted by description, so the letters A to D fix the order of the rows compared
    // below.
    zdarzenie(1, 1, QStringLiteral("A wynagrodzenia"), 12);
    zdarzenie(2, 1, QStringLiteral("B pozostałe"), 14);
    zdarzenie(3, 1, QStringLiteral("C sprzedaż"), 7, 1);
    zdarzenie(4, 1, QStringLiteral("D ryczałt"), 0, 0);
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    // Under the new layout the stored 12 is flagged as "!12!", 14 is shown as 13 and 7 stays the
    // same. Event D has column 0 and is left out of a KPiR firm's list, so three texts remain from
    // four events.
    EXPECT_EQ(kolumny(lista), (QStringList{QStringLiteral("!12!"), QStringLiteral("13"), QStringLiteral("7")}));

    RecordingPresenter boxes;
    QString pokazana;
    gdyOtwarte<TFZdarzenie>([&pokazana](TFZdarzenie* f) {
        // Copied out during the callback, because the form is gone when the check at the end runs.
        pokazana = f->CKolumna->currentText();
        f->reject();
    });
    // BUpdateClick edits the current row, so the cursor must first stand on the event with the old
    // column.
    ASSERT_TRUE(lista.DBGrid->LocateId(1));
    lista.BUpdateClick();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("To zdarzenie gospodarcze posiada wpis w kolumnie numer 12 ze starego wzoru KPiR.\n"
                             "Wybierz kolumnę do której chcesz przypisać ten wpis w nowym wzorze KPiR."));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(pokazana, QStringLiteral("12 - wynagrodzenia"));
}

TEST_P(EventWindows, TheListOfAnotherFirmShowsItsEventsWithoutImportOrAdding)
{
    zdarzenie(1, 1, QStringLiteral("Nasze"), 10);
    zdarzenie(2, 2, QStringLiteral("Obce"), 10);
    // The parameter serves one window only: the second list below is created without it and
    // belongs to the current firm again.
    TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), 2);
    TFZdarzenieB obca;
    // Loading the rows is part of the test. Their arrival would switch printing on again, so the
    // check on BDrukuj below also covers the handler that turns it back off.
    obca.DBGrid->Init();
    EXPECT_EQ(obca.BImportuj, nullptr);
    EXPECT_EQ(obca.LImportuj, nullptr);
    EXPECT_FALSE(obca.BInsert->isEnabled());
    EXPECT_FALSE(obca.BDrukuj->isEnabled());
    EXPECT_FALSE(obca.BDel->isEnabled());
    EXPECT_EQ(obca.DBGrid->model()->rowCount(), 1);
    // Event 2 is the one of firm 2, so the list took the firm from the parameter and not from the
    // session.
    EXPECT_EQ(obca.DBGrid->CurrentId(), std::optional<qint64>(2));

    TFZdarzenieB nasza;
    ASSERT_NE(nasza.BImportuj, nullptr);
    EXPECT_TRUE(nasza.BInsert->isEnabled());
    EXPECT_EQ(nasza.BImportuj->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
}

TEST_P(EventWindows, ImportingThreeWithOneExistingMarksTheTwoNew)
{
    zdarzenie(1, 1, QStringLiteral("Istniejące"), 10);
    // Matches event 1 in everything but its id and firm, so the import has to treat it as already
    // existing.
    zdarzenie(11, 2, QStringLiteral("Istniejące"), 10);
    zdarzenie(12, 2, QStringLiteral("Nowe pierwsze"), 7, 1);
    zdarzenie(13, 2, QStringLiteral("Nowe drugie"), 14);
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    {
        // The prepared IDYES answers the question about importing. Each block has its own
        // presenter, so its messages are counted from zero.
        RecordingPresenter boxes({IDYES});
        // When there are marks they decide what is copied: the picked row is 11, yet all three
        // marked events are processed.
        lista.Importuj(QStringLiteral("11"), {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")});
        ASSERT_EQ(boxes.messages().size(), 2);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Zaznaczono (3) zdarzenia gospodarcze\nCzy dokonać importu ?"));
        EXPECT_EQ(boxes.messages()[1].text,
                  QStringLiteral("Liczba zdarzeń zaimportowanych : 2\n"
                                 "Reszta nie została zaimportowana, bo już istnieją w tej firmie"));
        EXPECT_EQ(boxes.messages()[1].caption, QStringLiteral("Informacja"));
        // Three marked less one existing gives two, and the list holds the ids the copies received
        // in firm 1.
        ASSERT_EQ(lista.Zaimportowane.size(), 2);
        QSet<qint64> nowe;
        for (const QString& s : lista.Zaimportowane)
            nowe.insert(s.toLongLong());
        // Compared as sets, since the order of the copies is of no importance. The grid must mark
        // exactly the new rows.
        EXPECT_EQ(lista.DBGrid->MarkedIds(), nowe);
        EXPECT_FALSE(nowe.contains(1));
    }
    {
        // One picked without marks: no question, and it exists now.
        RecordingPresenter boxes;
        // Event 12 was copied in the block above, which is why it now counts as existing.
        lista.Importuj(QStringLiteral("12"), {});
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Takie Zdarzenie gospodarcze już istnieje w tej firmie !"));
    }
    {
        RecordingPresenter boxes({IDNO});
        lista.Importuj(QStringLiteral("13"), {QStringLiteral("13")});
        // After a refusal only the question was shown, with no summary behind it.
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Zaznaczono (1) zdarzenie gospodarcze\nCzy dokonać importu ?"));
    }
    // One event at the start and two from the first import make 3; the two later calls add
    // nothing.
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ZDARZENIE_GOSPODARCZE where ID_FIRMY = 1"))
                  .value(0)
                  .toInt(),
              3);
}

// "&Importuj z firmy" from the start: the firms list, the current firm
// refused, then the other firm's events picked with marks and copied.
TEST_P(EventWindows, ImportThroughTheFirmsListOfTheProgramsFirms)
{
    edit().exec(QStringLiteral("update FIRMA set PELTO = 1"));
    zdarzenie(11, 2, QStringLiteral("Obce pierwsze"), 10);
    zdarzenie(12, 2, QStringLiteral("Obce drugie"), 7, 1);
    // The value is static and survives other windows and tests, so it is cleared to make the later
    // checks on 1 and 2 depend on this test alone.
    TFZdarzenieB::OstatniaFirmaImportuZdarzen = 0;
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    // Both windows on the way are browsers, so the class alone cannot tell them apart. The
    // callback waits for the right object type, 3 for the firms and TypZdarzenia for the events,
    // and for a grid whose data is open.
    const auto gotowa = [](int typ) {
        return std::function<bool(TFBrowser*)>([typ](TFBrowser* b) { return b->TypObiektu == typ && b->DBGrid->Active(); });
    };
    {
        RecordingPresenter boxes;
        gdyOtwarte<TFBrowser>([](TFBrowser* firmy) {
            // Firm 1 is the current one, so choosing it must end in a refusal.
            EXPECT_TRUE(firmy->DBGrid->LocateId(1));
            firmy->BSelectClick();
        }, gotowa(3));
        lista.BImportujClick();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Musisz wybrać inną firmę niż aktualna !"));
        // The refused firm is remembered all the same.
        EXPECT_EQ(TFZdarzenieB::OstatniaFirmaImportuZdarzen, 1);
    }
    RecordingPresenter boxes({IDYES});
    int wierszyObcych = 0;
    gdyOtwarte<TFBrowser>([&wierszyObcych, gotowa](TFBrowser* firmy) {
        EXPECT_TRUE(firmy->DBGrid->LocateId(2));
        // Registered inside the outer callback and before the firm is confirmed, because the
        // events window opens as a result of that confirmation.
        gdyOtwarte<TFBrowser>([&wierszyObcych](TFBrowser* zdarzenia) {
            // Counted while the window exists. Firm 1 has no events at this point, so 2 rows can
            // only be those of firm 2.
            wierszyObcych = zdarzenia->DBGrid->model()->rowCount();
            zdarzenia->DBGrid->SetMarkedIds({11, 12});
            zdarzenia->BSelectClick();
        }, gotowa(book::TypZdarzenia));
        firmy->BSelectClick();
    }, gotowa(3));
    lista.BImportujClick();
    EXPECT_EQ(wierszyObcych, 2);
    ASSERT_EQ(boxes.messages().size(), 1);   // all copied: no summary
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Zaznaczono (2) zdarzenia gospodarcze\nCzy dokonać importu ?"));
    EXPECT_EQ(TFZdarzenieB::OstatniaFirmaImportuZdarzen, 2);
    EXPECT_EQ(lista.Zaimportowane.size(), 2);
    EXPECT_EQ(lista.DBGrid->MarkedCount(), 2);
    // Firm 1 began with no events, so the two rows are the two copies.
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ZDARZENIE_GOSPODARCZE where ID_FIRMY = 1"))
                  .value(0)
                  .toInt(),
              2);
}

TEST_P(EventWindows, EntriesOfAnEventWithAnApostropheAreFound)
{
    zdarzenie(1, 1, QStringLiteral("Usługa 'premium'"), 10);
    zdarzenie(2, 1, QStringLiteral("Bez zapisów"), 10);
    // The entry carries the event's description and no event id, so the text is what links them.
    // The apostrophes therefore have to reach the search unchanged.
    edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, OPIS_ZDARZENIA) "
                               "values (100, 1, ?, 10, ?)"),
                qx::db::Params(QVariantList{QDate(2006, 3, 1), QStringLiteral("Usługa 'premium'")}));
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    {
        RecordingPresenter boxes;
        // Nothing is marked yet, so this call takes the path of the current row, and event 2 has
        // no entries.
        ASSERT_TRUE(lista.DBGrid->LocateId(2));
        lista.mPokazClick();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("Brak "))) << boxes.messages()[0].text.toStdString();
    }
    {
        // Found: the book list opens on the event's entries.
        RecordingPresenter boxes;
        // The cursor was left on event 2, so finding entries now also shows that a mark goes
        // before the current row.
        lista.DBGrid->SetMarkedIds({1});
        lista.mPokazClick();
        // Other messages are allowed here; only the one about missing entries would be wrong.
        for (const auto& m : boxes.messages())
            EXPECT_FALSE(m.text.startsWith(QStringLiteral("Brak "))) << m.text.toStdString();
        // The book opens as a separate window that mPokazClick does not return, so it is looked up
        // among the open windows by its type, 8.
        OknoListy* ksiega = nullptr;
        for (OknoListy* o : ListaOkien())
            if (o->TypObiektuOkna() == 8)
                ksiega = o;
        ASSERT_NE(ksiega, nullptr);
        // The list of windows holds OknoListy pointers, so a cast is needed to reach the widget.
        // It is closed and deleted here so that it does not stay open into the following tests.
        if (auto* w = dynamic_cast<QWidget*>(ksiega)) {
            w->close();
            delete w;
        }
    }
}

TEST_P(EventWindows, NothingChosenForTheEntriesWarns)
{
    TFZdarzenieB lista;
    lista.DBGrid->Init();
    RecordingPresenter boxes;
    // With no events in the table there are neither marks nor a current row, so both sources of
    // ids are empty and the warning is reached.
    lista.mPokazClick();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Nie wybrano zdarzeń gospodarczych"));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(boxes.messages()[0].flags, MB_ICONWARNING | MB_OK);
}

TEST_P(EventWindows, TheListWithItsTree)
{
    zdarzenie(1, 1, QStringLiteral("Sprzedaż towarów"), 7, 1);
    zdarzenie(2, 1, QStringLiteral("Zakup towarów"), 10, 4, QStringLiteral("8"));
    zdarzenie(3, 1, QStringLiteral("Paliwo"), 14, 4, QStringLiteral("23"));
    TFZdarzenieB lista;
    lista.resize(1100, 500);
    // The window must really be shown, because isVisible() on the panel and the button is true
    // only when their parents are visible too.
    lista.show();
    lista.DBGrid->Init();
    // Lets the pending show and layout events run before the visibility checks and the picture.
    QCoreApplication::processEvents();
    EXPECT_TRUE(lista.TreePanel->isVisible());
    EXPECT_TRUE(lista.mPokaz->isVisible());
    EXPECT_GT(lista.ProTree->topLevelItemCount(), 0);
    EXPECT_EQ(lista.DBGrid->model()->rowCount(), 3);
    // Taken for one engine only, so runs on other engines do not write the same picture file
    // again.
    if (GetParam() == qx::db::Engine::SQLite && !qx::test::ScreenshotFolder().isEmpty())
        EXPECT_TRUE(qx::test::SaveScreenshot(lista, QStringLiteral("events-list.png")));
    lista.close();
}

// Repeats every test above for each engine returned by engines(), with the engine's name in the
// test name.
INSTANTIATE_TEST_SUITE_P(Db, EventWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book_ui::event_windows_test
