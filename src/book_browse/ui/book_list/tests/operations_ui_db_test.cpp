// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window's operations over the program's database: the
// buffer print's chooser and the report it runs with the negative firm, the
// statement's report by its issue date, the refusals of a delete as the
// user sees them, the VAT-register and art. 89a views with nothing to show,
// the summing items' captions and modes, and the stops of the art. 24d
// write-out.
#include "book_browse/book_list/operations.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "book_browse_ui/book_list/operations_ui.h"
#include "book_browse_ui/summation/summation_window.h"
#include "book_ui/numbering/renumbering_window.h"
#include "core/data/data_module.h"
#include "book/services/asset_services.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/grid/db_grid.h"
#include "reports/wybierz_wydruk.h"
#include "rights_windows_fixture.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "support/server_session.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

namespace qx::book_browse_ui::operations_ui_test {
namespace {

using qx::test::engineName;
using qx::test::engines;
using qx::test::gdyOtwarte;

// One captured print: the report's name and its parameters by position. Their meaning depends on
// the report, so a test must check the name before it reads a position.
struct Wydruk {
    QString raport;
    QVariantList parametry;
};

class BookListOperationsUi : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal failure in the base set-up returns from that function only, so it is checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        // The services are one shared table of functions. The copy taken before the replacement is
        // what TearDown puts back.
        zapisane = UslugiListyKsiegi();
        // Records the call and returns true instead of running a report. The pushes go to this
        // fixture's own vector, so the function must not outlive the test.
        UslugiListyKsiegi().Drukuj = [this](const QString& raport, int, const QVariantList& p) {
            wydruki.push_back({raport, p});
            return true;
        };
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (1, 'Firma 1')"), {});
        // The firm has kind 1 in each year the tests set as the working period: December 2012,
        // March 2013 and March 2014.
        for (int rok : {2012, 2013, 2014})
            exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (1, ?, 1)"),
                 {rok});
        enterFirm(1);
        AktualnaFirma.IdRodzaju = 1;
        UstawOkresRoboczy(QDate(2013, 3, 1));
        // Entries 1 and 3 are booked under firm 1, entry 2 waits in the buffer under -1. All three
        // fall in the working month, March 2013.
        zapis(1, 1, QDate(2013, 3, 5));
        zapis(2, -1, QDate(2013, 3, 6));
        zapis(3, 1, QDate(2013, 3, 7));
    }
    void TearDown() override
    {
        // The windows are collected first and deleted afterwards. If deleting one takes another
        // with it, its QPointer turns null and the delete does nothing.
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFZapisKPVatB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        // The services and the session's globals are reset only after the windows are gone, so no
        // open window meets an empty firm or period.
        UslugiListyKsiegi() = zapisane;
        AktualnaFirma = {};
        AktualnyUzytkownik.OperacjeBezposrednie = false;
        UstawOkresRoboczy(QDate());
        RightsWindowsDbTest::TearDown();
    }
    // The document number comes from the id, so entry 2 is FV/2. A negative firm puts the entry in
    // the buffer.
    void zapis(int id, int firma, const QDate& data)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, KOLUMNA, "
                            "KWOTA_ZAPISU, STATUS_ZALICZKI, NR_DOKUMENTU, KOLUMNY, KIERUNEK, BEZ_VAT) "
                            "values (?, ?, ?, ?, 7, 10000, 0, ?, '7', 1, 1)"),
             {id, firma, data, data, QStringLiteral("FV/%1").arg(id)});
    }
    // Opens the window by its menu command, as a user would, then looks for a visible one among
    // the top-level widgets. The result is null when the command fails or no such window shows, so
    // callers assert it first. TearDown deletes the window.
    TFZapisKPVatB* otworz()
    {
        if (!UruchomPozycjeMenu(QStringLiteral("mZapisy")))
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<TFZapisKPVatB*>(w); o && o->isVisible())
                return o;
        return nullptr;
    }
    // The row is found by the key column's value, so the list's sort order does not matter. When
    // no row has the id, the current row stays as it was.
    static void naWiersz(TFZapisKPVatB& okno, int id)
    {
        BrowseModel* m = okno.DBGrid->Model();
        const int klucz = m->ColumnIndex(QStringLiteral("id"));
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, klucz).data(BrowseModel::ValueRole).toInt() == id)
                okno.DBGrid->setCurrentIndex(m->index(r, 0));
        // Called after the row is set, so that the dataset follows the grid before a test triggers
        // an operation on the entry.
        okno.DBGrid->SynchronizeDataSet();
    }
    // A query without a row gives -1, which no count or flag in these tests can be mistaken for.
    int liczba(const QString& sql)
    {
        auto r = edit().exec(sql);
        return r.eof() ? -1 : r.value(0).toInt();
    }

    TUslugiListyKsiegi zapisane;
    std::vector<Wydruk> wydruki;
};

// The chooser's captions, and the item at `wybor` taken.
void wybierzWChooserze(QStringList& pozycje, QString& tytul, int wybor)
{
    // The chooser is modal, so this must be set up before the click that opens it. The handler
    // runs while that click is still in progress, and the caller's two strings must live until
    // then.
    gdyOtwarte<TFWybierzWydruk>([&pozycje, &tytul, wybor](TFWybierzWydruk* w) {
        tytul = w->Naglowek()->text();
        // The captions are appended, so a test that opens the chooser again has to clear its list
        // first.
        for (int i = 0; i < w->Drzewo()->topLevelItemCount(); ++i)
            pozycje << w->Drzewo()->topLevelItem(i)->text(0);
        w->Drzewo()->setCurrentItem(w->Drzewo()->topLevelItem(wybor));
        // Tag gets the same index as the current item before the window is accepted, so both agree
        // on the choice.
        w->Tag = wybor;
        w->accept();
    });
}

TEST_P(BookListOperationsUi, TheBufferPrintOffersTheBookAndTheStatementAndPrintsWithTheNegativeFirm)
{
    // The issue date lies two years before the entry's own date, March 2013. The report's name has
    // to end in 201101, which shows that the issue date picks the layout.
    exec(QStringLiteral("update RV_ZAPIS set ZEST_SPRZED = 1, DATA_WYSTAWIENIA_FAKTURY = ? where ID = 2"),
         {QDate(2011, 1, 1)});
    RecordingPresenter boxes;
    TFZapisKPVatB* okno = otworz();
    ASSERT_NE(okno, nullptr);
    naWiersz(*okno, 2);
    QStringList pozycje;
    QString tytul;
    wybierzWChooserze(pozycje, tytul, 1);
    okno->Button1->click();
    // No box is expected here; if one appears, its text goes into the failure and tells why the
    // print stopped.
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(tytul, QStringLiteral("Wydruki księgi. Dokumenty niezaksięgowane"));
    EXPECT_EQ(pozycje, QStringList({QStringLiteral("Księga Przychodów i Rozchodów"),
                                    QStringLiteral("Zestawienie faktur sprzedaży VAT numer FV/2")}));
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].raport, QStringLiteral("ZestawienieFVATSprzedazy_201101"));
    // Position 0 is the firm with the buffer's minus sign, 5 the entry's id and 7 its number.
    EXPECT_EQ(wydruki[0].parametry.value(0).toInt(), -1);
    EXPECT_EQ(wydruki[0].parametry.value(5).toInt(), 2);
    EXPECT_EQ(wydruki[0].parametry.value(7).toString(), QStringLiteral("FV/2"));

    // The booked print's first item: the book with the list's query.
    naWiersz(*okno, 1);
    pozycje.clear();
    wybierzWChooserze(pozycje, tytul, 0);
    okno->BDrukuj->click();
    // The booked print offers five items where the buffer print offered two.
    EXPECT_EQ(pozycje.size(), 5);
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_EQ(wydruki[1].raport, QStringLiteral("Ksiega"));
    EXPECT_EQ(wydruki[1].parametry.value(0).toInt(), 1);
    // In this report position 5 holds the query's text, not an entry's id as in the statement
    // above. It must end with the list's order, by date and then by book number.
    EXPECT_TRUE(wydruki[1].parametry.value(5).toString().endsWith(
        QStringLiteral(" order by data_zapisu,nr_zapisu_ksiegi")));
}

// Entries of the month in the column 12 of the layout before 15 March 2007
// ask before a print of the new layout; No ends it. The yearly settlement
// does not ask.
TEST_P(BookListOperationsUi, Column12EntriesAskBeforeThePrint)
{
    // One entry of the working month with 12 in this column is enough to raise the question.
    exec(QStringLiteral("update RV_ZAPIS set KOLUMNA3 = 12 where ID = 3"), {});
    TFZapisKPVatB okno;
    RecordingPresenter boxes({IDNO});
    QStringList pozycje;
    QString tytul;
    wybierzWChooserze(pozycje, tytul, 0);
    okno.BDrukuj->click();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages().at(0).text,
              QStringLiteral("W księdze znaleziono wpisy w kolumnie 12 wg wzoru obowiązującego przed 15 marca 2007. Czy "
                             "kontynuować?"));
    EXPECT_EQ(boxes.messages().at(0).caption, QStringLiteral("Pytanie"));
    // The item had been taken in the chooser, yet after No nothing reaches the print service.
    EXPECT_TRUE(wydruki.empty());
    pozycje.clear();
    // Item 1 is the yearly settlement. The box count stays at 1 and the report goes out, so the
    // question hangs on the item chosen, not on the click.
    wybierzWChooserze(pozycje, tytul, 1);
    okno.BDrukuj->click();
    EXPECT_EQ(boxes.messages().size(), 1);
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].raport, QStringLiteral("KsiegaRok"));
    EXPECT_EQ(wydruki[0].parametry.value(16).toBool(), true);
}

// The book's Lp. are its numbers: entries numbered against their dates
// are offered the book's renumbering before the book prints. No prints them
// as they are; Yes opens the renumbering, and the book prints renumbered;
// in order, nothing is asked.
TEST_P(BookListOperationsUi, NumbersAgainstTheDatesOfferTheRenumberingBeforeTheBook)
{
    // 5 - ID gives entry 1 of 5 March number 4 and entry 3 of 7 March number 2, so the later entry
    // has the lower number. Entry 2 belongs to firm -1 and is left out.
    exec(QStringLiteral("update RV_ZAPIS set NR_ZAPISU_KSIEGI = 5 - ID where ID_FIRMY = 1"), {});
    const auto numery = [this] {
        return QList<int>{liczba(QStringLiteral("select NR_ZAPISU_KSIEGI from RV_ZAPIS where ID = 1")),
                          liczba(QStringLiteral("select NR_ZAPISU_KSIEGI from RV_ZAPIS where ID = 3"))};
    };
    TFZapisKPVatB okno;
    RecordingPresenter boxes({IDNO});
    QStringList pozycje;
    QString tytul;
    wybierzWChooserze(pozycje, tytul, 0);
    okno.BDrukuj->click();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages().at(0).text, qx::book_browse::PytanieORenumeracje());
    EXPECT_EQ(boxes.messages().at(0).caption, QStringLiteral("Pytanie"));
    // Here No skips only the renumbering: the book still prints, and the numbers 4 and 2 stay.
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].raport, QStringLiteral("Ksiega"));
    EXPECT_EQ(numery(), (QList<int>{4, 2}));

    boxes.answer(IDYES);
    bool renumeracja = false;
    // Two handlers wait at once, each for its own window class. The renumbering window opens
    // inside the same click, after the chooser, so its handler must be in place beforehand.
    gdyOtwarte<qx::book_ui::TFRenumeracja>([&renumeracja](qx::book_ui::TFRenumeracja* f) {
        renumeracja = true;
        f->CKsiega->setChecked(true);
        f->BOK->click();
    });
    pozycje.clear();
    wybierzWChooserze(pozycje, tytul, 0);
    okno.BDrukuj->click();
    EXPECT_TRUE(renumeracja);
    ASSERT_EQ(wydruki.size(), 2u);
    // The numbers now follow the dates: 4 and 2 have become 1 and 2.
    EXPECT_EQ(numery(), (QList<int>{1, 2}));

    // The count is taken anew because the run above may have shown more boxes than the question;
    // only a rise from here on would mean that it was asked again.
    const qsizetype pytan = boxes.messages().size();
    pozycje.clear();
    wybierzWChooserze(pozycje, tytul, 0);
    okno.BDrukuj->click();
    EXPECT_EQ(boxes.messages().size(), pytan);
    EXPECT_EQ(wydruki.size(), 3u);
}

// Each print item needs its report's right: refused, nothing prints; the
// income records' print asks its right before anything.
TEST_P(BookListOperationsUi, APrintNeedsTheRightOfItsReport)
{
    // User 3 belongs to group 2, which holds no print right yet. The grants below go to the group.
    addUser(3, {2});
    login(3);
    {
        TFZapisKPVatB okno;
        RecordingPresenter boxes;
        QStringList pozycje;
        QString tytul;
        wybierzWChooserze(pozycje, tytul, 0);
        okno.BDrukuj->click();
        // The refused user still sees all five items: the right is checked after the choice, not
        // by hiding items.
        EXPECT_EQ(pozycje.size(), 5);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages().at(0).text.startsWith(QStringLiteral("Brak uprawnień do wykonania")))
            << boxes.messages().at(0).text.toStdString();
        EXPECT_TRUE(wydruki.empty());
        // The same window prints after the grant, without being opened again, so the right is
        // looked up at each print.
        grant(2, QStringLiteral("RV.Rap.Ksieg.KPiR"), 1);
        pozycje.clear();
        wybierzWChooserze(pozycje, tytul, 0);
        okno.BDrukuj->click();
        ASSERT_EQ(wydruki.size(), 1u);
        EXPECT_EQ(wydruki[0].raport, QStringLiteral("Ksiega"));
    }
    // With kind 2 the button prints the income records directly. No chooser handler is set, and
    // the refusal comes as the only box.
    AktualnaFirma.IdRodzaju = 2;
    TFZapisKPVatB okno;
    RecordingPresenter boxes;
    okno.BDrukuj->click();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages().at(0).text.startsWith(QStringLiteral("Brak uprawnień do wykonania")));
    // Still the one print from the first half; the refused click has added none.
    EXPECT_EQ(wydruki.size(), 1u);
    grant(2, QStringLiteral("RV.Rap.EP"), 1);
    okno.BDrukuj->click();
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_EQ(wydruki[1].raport, QStringLiteral("EwidencjaPiR"));
    EXPECT_EQ(wydruki[1].parametry.value(0).toInt(), 1);
}

TEST_P(BookListOperationsUi, ADeleteAsksAfterItsChecksAndASettlementRefusesFirst)
{
    // The lock covers March 2013, the month of all three entries.
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (1, 1, ?)"),
         {QDate(2013, 3, 1)});
    AktualnyUzytkownik.OperacjeBezposrednie = true;
    RecordingPresenter boxes;
    TFZapisKPVatB* okno = otworz();
    ASSERT_NE(okno, nullptr);
    // The administrator holds the override right: the lock lets the entry
    // go to the question, answered No here.
    boxes.answer(IDNO);
    naWiersz(*okno, 2);
    okno->BDel->click();
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_TRUE(boxes.messages().last().text.startsWith(QStringLiteral("Czy potwierdzasz usunięcie")))
        << boxes.messages().last().text.toStdString();
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZAPIS")), 3);
    // A settlement refuses first, whatever the rights.
    exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, MP90) values (1, 1, 2, 0)"), {});
    // Entry 2 is still current after the No. The settlement inserted above points at it, so this
    // delete ends in a refusal instead of the question.
    okno->BDel->click();
    EXPECT_TRUE(boxes.messages().last().text.startsWith(
        QStringLiteral("Co najmniej jeden z kasowanych dokumentów jest rozliczony.")))
        << boxes.messages().last().text.toStdString();
    // Answered Yes, an entry without a refusal goes.
    naWiersz(*okno, 3);
    // The lock is lifted and entry 3 has no settlement, so only the question stands before the
    // delete.
    exec(QStringLiteral("delete from RV_BLOKOWANIE_OKRESOW"), {});
    boxes.answer(IDYES);
    okno->BDel->click();
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZAPIS")), 2);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ZAPIS where ID = 3")), 0);
}

TEST_P(BookListOperationsUi, TheViewsWithNothingToShowSayWhy)
{
    RecordingPresenter boxes;
    TFZapisKPVatB* okno = otworz();
    ASSERT_NE(okno, nullptr);
    // Entry 1 was inserted with BEZ_VAT = 1, so it is not a VAT document and the register view has
    // nothing to show for it.
    naWiersz(*okno, 1);
    okno->mWRejestrze->trigger();
    ASSERT_FALSE(boxes.messages().isEmpty());
    EXPECT_EQ(boxes.messages().last().text, QStringLiteral("Zaznaczone zapisy muszą być dokumentami VAT !"));
    EXPECT_EQ(boxes.messages().last().caption, QStringLiteral("Informacja"));
    okno->mDokumentywyrejestrowujcenapodstart89aVAT1->trigger();
    EXPECT_TRUE(boxes.messages().last().text.startsWith(QStringLiteral("Brak ")))
        << boxes.messages().last().text.toStdString();
    EXPECT_TRUE(boxes.messages().last().text.contains(QStringLiteral("spełniających to kryterium!")))
        << boxes.messages().last().text.toStdString();
}

TEST_P(BookListOperationsUi, TheSummingItemsCarryTheKindsCaptionAndMode)
{
    // The modes do not follow the order of the kinds: kinds 1, 2 and 3 give 0, 3 and 2.
    struct Case {
        int rodzaj;
        QString tytul;
        int tryb;
    };
    const QList<Case> cases{{1, QStringLiteral("Sumowanie miesięczne Księgi"), 0},
                            {2, QStringLiteral("Sumowanie miesięczne Ewidencji PiR"), 3},
                            {3, QStringLiteral("Sumowanie miesięczne Ewidencji Przychodów"), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        // The kind is set before the window is built, and each case gets a new window.
        AktualnaFirma.IdRodzaju = c.rodzaj;
        TFZapisKPVatB okno;
        QString tytul;
        // Starting at -1 makes a service that was never called fail the test; with 0 the first
        // case would pass by itself.
        int tryb = -1;
        int rejestr = -1;
        // The function holds references to variables of this loop pass. It is emptied further down
        // while they still exist, so no later call can reach them.
        UslugiListyKsiegi().SumowanieKategorii = [&](QWidget*, const QString& t, int r, int m) {
            tytul = t;
            rejestr = r;
            tryb = m;
        };
        RecordingPresenter boxes;
        okno.Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1->trigger();
        EXPECT_EQ(tytul, c.tytul);
        EXPECT_EQ(tryb, c.tryb);
        EXPECT_EQ(rejestr, 0);
        // Until the summation window is there, the item says so.
        UslugiListyKsiegi().SumowanieKategorii = {};
        okno.Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1->trigger();
        ASSERT_FALSE(boxes.messages().isEmpty());
        EXPECT_EQ(boxes.messages().last().text, qx::NiedostepnaFunkcja);
        // The write-out and the check belong to the book.
        EXPECT_EQ(okno.mWyksieguj24dPDOF->isVisible(), c.rodzaj == 1);
        EXPECT_EQ(okno.mSkontrolujZapisy24dPDOF->isVisible(), c.rodzaj == 1);
    }
}

// Unreplaced, the item opens the summation window with the kind's caption
// and mode.
TEST_P(BookListOperationsUi, TheCategorySummingOpensTheSummationWindow)
{
    // SetUp replaces only Drukuj. Assigning the saved function keeps this test on the real service
    // even if the set-up comes to replace this one too.
    UslugiListyKsiegi().SumowanieKategorii = zapisane.SumowanieKategorii;
    AktualnaFirma.IdRodzaju = 2;
    TFZapisKPVatB okno;
    QString tytul;
    int tryb = -1;
    gdyOtwarte<TFZapisyKonfiguracjaSumKK>([&](TFZapisyKonfiguracjaSumKK* w) {
        tytul = w->windowTitle();
        tryb = w->Tryb;
        // Rejecting the window ends its modal run and lets trigger() return, so the caption and
        // mode must be read before it.
        w->reject();
    });
    RecordingPresenter boxes;
    okno.Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1->trigger();
    EXPECT_EQ(tytul, QStringLiteral("Sumowanie miesięczne Ewidencji PiR"));
    EXPECT_EQ(tryb, 3);
}

TEST_P(BookListOperationsUi, TheWriteOutStopsBefore2013AndOutsideTheControlMonths)
{
    struct Case {
        QDate miesiac;
        QDate start;
        QString poczatek;
    };
    // The cases also fix the order of the checks. December 2012 lies before its start date too,
    // yet the 2013 message wins; a start in 2100 is reported as switched off, not as a start still
    // to come. Only June 2014 against March 2014 gets the message with the month.
    const QList<Case> cases{
        {QDate(2012, 12, 1), QDate(2013, 1, 1),
         QStringLiteral("Operacje związane z art. 24d PDOF możliwe są do wykonania od stycznia 2013 roku.")},
        {QDate(2014, 3, 1), QDate(2100, 1, 1),
         QStringLiteral("Automatyczna kontrola operacji związanych z art. 24d PDOF ustawiony została wyłączona")},
        {QDate(2014, 3, 1), QDate(2014, 6, 1),
         QStringLiteral("Początek automatycznej kontroli operacji związanych z art. 24d PDOF ustawiony został na "
                        "czerwiec 2014, wobec")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.miesiac.toString(Qt::ISODate).toStdString() + " " + c.start.toString(Qt::ISODate).toStdString());
        UstawOkresRoboczy(c.miesiac);
        AktualnaFirma.Miesiac24d = c.start;
        TFZapisKPVatB okno;
        RecordingPresenter boxes;
        okno.mWyksieguj24dPDOF->trigger();
        // A stopped run shows one box and goes no further.
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages().at(0).text.startsWith(c.poczatek)) << boxes.messages().at(0).text.toStdString();
        EXPECT_EQ(boxes.messages().at(0).caption, QStringLiteral("Informacja"));
        // The stop comes before the run switches the firm's flag on, so the database still holds
        // 0.
        EXPECT_EQ(liczba(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 1")), 0);
    }
}

// Answers each box through a function of the test.
class PresenterTestu final : public MessagePresenter {
public:
    // Installs itself and keeps the presenter it replaced, which the destructor puts back. Such
    // objects must therefore end in the reverse order of their creation, as local variables do. f_
    // is declared first, so it is filled before the first box can arrive.
    explicit PresenterTestu(std::function<int(const QString&)> f) : f_(std::move(f)), poprzedni_(setMessagePresenter(this)) {}
    ~PresenterTestu() override { setMessagePresenter(poprzedni_); }
    int show(const QString& text, const QString&, int) override
    {
        // The text is stored before the answer is worked out, so teksty holds the boxes in the
        // order shown, including the one being answered.
        teksty << text;
        return f_(text);
    }
    QStringList teksty;

private:
    std::function<int(const QString&)> f_;
    MessagePresenter* poprzedni_;
};

// A firm with the control off: the run sees the flag on, another session
// and the firm afterwards see it off; a depreciation not booked yet asks
// first and No ends the run before anything.
TEST_P(BookListOperationsUi, TheWriteOutOfAFirmWithTheControlOffSeesItOnAloneAndLeavesItOff)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_WKOSZTY, ID_ZDARZENIA_WPRZYCHODY) "
                        "values (1, 5, 6)"), {});
    UstawOkresRoboczy(QDate(2014, 3, 1));
    // The control starts in January 2014, before the working month, so none of the stops tested
    // above applies and the run gets as far as the flag.
    AktualnaFirma.Miesiac24d = QDate(2014, 1, 1);
    AktualnaFirma.Auto24D = 0;
    // Only PostgreSQL is read from a second session; on another engine that check is left out.
    const bool postgres = GetParam() == qx::db::Engine::PostgreSQL;
    const QString baza = testDatabase().profile().database;
    // Stays -1 if the awaited message never comes, which then fails the comparison with 1.
    int wBiegu = -1;
    QVariant wInnejSesji;
    {
        TFZapisKPVatB okno;
        // The message that nothing is left to write out comes while the run is still going, so the
        // flag is read at that moment. The test's own connection must see 1 and a separate server
        // session 0: the change is visible to the run alone. The update question gets No, every
        // other box OK.
        PresenterTestu p([&](const QString& t) {
            if (t.contains(QStringLiteral("Czy uruchomić aktualizację danych związanych z art.24d PDOF")))
                return IDNO;
            if (t.startsWith(QStringLiteral("Brak dokumentów do wyksięgowania"))) {
                wBiegu = liczba(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 1"));
                if (postgres)
                    wInnejSesji =
                        qx::test::serverExec(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 1"), baza);
            }
            return IDOK;
        });
        okno.mWyksieguj24dPDOF->trigger();
        // At least two boxes are expected; on failure the joined texts show how far the run came.
        EXPECT_TRUE(p.teksty.size() >= 2) << p.teksty.join(u'|').toStdString();
        EXPECT_EQ(wBiegu, 1) << p.teksty.join(u'|').toStdString();
        if (postgres) {
            EXPECT_EQ(wInnejSesji.toInt(), 0);
        }
    }
    // The run has ended, and the flag reads 0 as it did before.
    EXPECT_EQ(liczba(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 1")), 0);

    auto& doWykonania = qx::book::UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania;
    // podmien puts in the new function and returns the old one, kept for the way back. The
    // replacement reports a depreciation still to be done for any firm and month.
    const auto zachowana = doWykonania.podmien([](qx::db::Connection&, int, const QDate&) { return true; });
    {
        TFZapisKPVatB okno;
        PresenterTestu p([](const QString&) { return IDNO; });
        okno.mWyksieguj24dPDOF->trigger();
        // Put back before the assertion: a failed ASSERT leaves the test at once, and the
        // replacement would stay for the tests that follow.
        doWykonania.podmien(zachowana);
        // The No to the depreciation question is the last thing that happens; a second box would
        // mean the run went on.
        ASSERT_EQ(p.teksty.size(), 1);
        EXPECT_TRUE(p.teksty.at(0).startsWith(
            QStringLiteral("W bieżącym miesiącu nie dokonano jeszcze amortyzacji środków trwałych")));
    }
}

// The whole suite runs on each engine from engines(), with the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Db, BookListOperationsUi, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book_browse_ui::operations_ui_test
