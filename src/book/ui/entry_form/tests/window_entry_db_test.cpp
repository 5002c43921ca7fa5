// SPDX-License-Identifier: GPL-3.0-or-later
// The book-entry window as the program opens it for types 8 and 103: a new
// entry typed and saved (rows read back), into the buffer, cancelled, a
// refusal keeping the form open, the rate combo shown by the rates in use,
// the keys, the hints of the buttons without captions, a VAT position saved
// through the register form with its entry (new or edited) or gone with it,
// and the screenshots.
#include "app/registration_windows.h"
#include "../../../numbering/tests/book_rows.h"
#include "book/entry_form/entry_form_state.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/form_services.h"
#include "book_ui/entry_form/entry_window.h"
#include "entry_window_fixture.h"
#include "../../../../vat/entries/tests/entry_amounts_cases.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/messages/emess_out.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/object_type_registry.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/vat_line_frame.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace qx::test {
namespace window_entry {
namespace {

using namespace qx::book_ui;

// Id of the firm the tests work for. A row of the open book carries it as ID_FIRMY, while a row
// saved into the buffer carries it negated, so the same firm shows up as 3 or as -3.
constexpr int Firma = 3;

// What the user types, as keys and list choices.
void wpisz(QLineEdit* e, const QString& tekst)
{
    // Real key events are sent instead of setText(), so the form reacts as it does to a user.
    // selectAll() makes the first key replace what the field holds; without it the keys would be
    // inserted into the old text.
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
}

void wybierz(QComboBox* c, int indeks)
{
    // setCurrentIndex() never emits activated(), which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. Without it, slots connected to activated() would not run and the
    // form would not follow the new choice.
    c->setCurrentIndex(indeks);
    emit c->activated(indeks);
}

// "Zapisz" (or "Zapisz do bufora"); a form left open fails the test and is
// closed, so that no refusal leaves the test waiting.
void zatwierdz(TFZapisKPVat* f, bool doBufora = false)
{
    // The click saves within this call, so the visibility check below already sees the outcome: a
    // closed window means the save went through, a visible one means it was refused.
    if (doBufora)
        f->btnDoBufora->click();
    else
        f->BOK->click();
    if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        // ADD_FAILURE does not stop the test, so the form must still be closed here or the modal
        // call that opened it would not return. The qualified call runs QDialog's own done() and
        // goes past an override in the form's class.
        f->QDialog::done(QDialog::Rejected);
    }
}

int indeksPozycji(QComboBox* c, const QString& tekst)
{
    // findText() compares the whole label, case and spaces included: "8  %" needs both of its
    // spaces. A label that is not on the list gives -1, which passed to wybierz() clears the
    // choice.
    return c->findText(tekst);
}

// The tests share one pattern. firma() prepares the data, gdyOtwarte() registers what is to be
// done in the window, and only then comes the call that opens it, since that call returns only
// after the window closes. Values wanted from the widgets are copied into locals inside the
// lambda; the rows are read back afterwards.
class EntryWindow : public entry_window_fixture::OknoZapisuDbTest {
protected:
    // A VAT-paying firm of the kind of records in 2024, working in March.
    void firma(int rodzaj) { przygotujFirme(rodzaj, QDate(2024, 3, 1)); }
    // The column may be any SQL expression that yields one value, such as COALESCE(N8, -1) or
    // COUNT(*). Both parts are pasted into the statement as they are, so a text value in the
    // condition would have to bring its own quotes.
    QVariant pole(const QString& kolumna, const QString& warunek = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM RV_ZAPIS WHERE ") + warunek);
    }
    // Counts the whole table, whoever owns the rows. VAT positions live in RV_ZAPIS beside their
    // book entry, so an entry with one position counts as 2.
    qlonglong zapisow() { return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")).toLongLong(); }
    // Blocks until the window closes. Gives the id of the saved row, or an empty string when the
    // window was cancelled, which is how the tests tell the two apart.
    QString dodaj(int typ)
    {
        return AddRecord(*dm, typ, nullptr, &dm->EditCommand, true, true);
    }
    // An entry added through the window; any message fails the test.
    QString dodajBezKomunikatow()
    {
        // The presenter has to exist before the window opens, because it catches messages for as
        // long as it lives. It is given no answers here: a plain entry is expected to be saved
        // without a single question.
        RecordingPresenter p;
        const QString id = dodaj(8);
        for (const RecordedMessage& m : p.messages())
            ADD_FAILURE() << m.text.toStdString();
        // Messages have been reported as failures by now, but the id is still returned, so the
        // caller can go on to compare the row.
        return id;
    }
    // A sale of 1 000.00 net at 23 % into column 7, number FV/1.
    static void sprzedaz(TFZapisKPVat* f)
    {
        // Fills the form and leaves it open: the caller decides whether to save or cancel. It
        // relies on a firm of kind 1, for which item 0 of the column list is column 7; a firm of
        // kind 3 has lump-sum rates in the same list.
        wpisz(f->ENumerDowodu, QStringLiteral("FV/1"));
        wybierz(f->CKolumna, 0);
        wybierz(f->CStawkaVAT, indeksPozycji(f->CStawkaVAT, QStringLiteral("23 %")));
        wpisz(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
    }
    // The sale above typed and saved through the window; its id.
    QString dodanaSprzedaz()
    {
        // Used by tests that need a stored entry to start from. The messages are swallowed by the
        // presenter and not checked, so the callers assert that the id is not empty before they
        // build on it.
        gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
            sprzedaz(f);
            zatwierdz(f);
        });
        RecordingPresenter p;
        return dodaj(8);
    }
};

// Checks the whole path of a plain add: the window's state before there is an id, the saved row
// column by column, and that no transaction is left open.
TEST_P(EntryWindow, ANewSaleIsTypedAndSavedIntoTheOpenersTransaction)
{
    firma(1);
    QString tytul, stawka;
    // The flags start with the opposite of what is expected, so the checks fail if the lambda
    // never runs instead of passing on the initial values.
    bool klasyfikacje = true, nota = true;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        tytul = f->windowTitle();
        klasyfikacje = f->FrKlasyfikacje->isEnabled();
        nota = !f->BNotaKorygujaca->isHidden();
        sprzedaz(f);
        stawka = f->CStawkaVAT->currentText();
        zatwierdz(f);
    });
    const QString id = dodajBezKomunikatow();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(tytul, QStringLiteral("Dodawanie nowego zapisu"));
    EXPECT_FALSE(klasyfikacje);   // no id to link them to yet
    EXPECT_FALSE(nota);           // no notes before the entry exists
    EXPECT_EQ(stawka, QStringLiteral("23 %"));
    // Depth 0 on the connection used for editing shows that the add closed the transaction it
    // worked in; one left open would keep the row uncommitted and carry over into the next
    // operation.
    EXPECT_EQ(db().connection(qx::db::LogicalConnection::Edit).transactionDepth(), 0);
    const QString w = QStringLiteral("ID = ") + QString::number(id.toInt());
    // Amounts are stored in ten-thousandths of a zloty. 1 000.00 net is 10000000, its 23 % VAT of
    // 230.00 is 2300000 and the gross of 1 230.00 is 12300000. KWOTA_ZAPISU is the net amount, as
    // this firm deducts its VAT elsewhere than in the book.
    struct {
        const char* kolumna;
        QVariant oczekiwana;
    } kolumny[] = {
        {"ID_FIRMY", Firma},
        {"NR_DOKUMENTU", QStringLiteral("FV/1")},
        {"KOLUMNA", 7},
        {"KIERUNEK", 1},
        {"TYP_VAT", 1},
        {"KOD_STAWKI", QStringLiteral("23")},
        {"WARTOSC_NETTO", 10000000},
        {"WARTOSC_VAT", 2300000},
        {"N23", 10000000},
        {"V23", 2300000},
        {"KWOTA_ZAPISU", 10000000},
        {"WARTOSC", 12300000},
        {"NR_ZAPISU_KSIEGI", 1},
        {"ID_REJESTRU_VAT", 10},
        {"NR_ZAPISU_REJESTRU", 1},
        {"COALESCE(N8, -1)", -1},   // unused rates stay NULL
        {"COALESCE(ID_SAMOCHODU, 0)", 0},
    };
    // Both sides are compared as text, because the engines may return the same number as different
    // QVariant types.
    for (const auto& k : kolumny)
        EXPECT_EQ(pole(QString::fromLatin1(k.kolumna), w).toString(), k.oczekiwana.toString()) << k.kolumna;
    // No date was typed, so the row takes the first day of the working month set by firma(). It is
    // compared as a date, outside the table, so that its text form does not matter.
    EXPECT_EQ(pole(QStringLiteral("DATA_ZAPISU"), w).toDate(), QDate(2024, 3, 1));
}

// Typed amounts reach the row in whole grosze, by the rule they were
// typed with.
TEST_P(EntryWindow, TypedAmountsAreSavedInWholeGrosze)
{
    firma(1);
    // Gives each case its own document number, FV/G1, FV/G2 and so on, since the rows of earlier
    // cases stay in the table.
    int numer = 0;
    for (const auto& c : qx::vat::entry_amounts_cases::kKwotyWpisane) {
        SCOPED_TRACE(std::string(c.stawka) + " " + c.tekst);
        const QString dowod = QStringLiteral("FV/G%1").arg(++numer);
        QString widac;
        bool liczVat = false;
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            wpisz(f->ENumerDowodu, dowod);
            wybierz(f->CKolumna, 0);
            wybierz(f->CStawkaVAT, indeksPozycji(f->CStawkaVAT, QString::fromLatin1(c.stawka)));
            // A case is typed either as net or as gross. The form works out the other amounts, so
            // both directions of the calculation are covered by the same table.
            QLineEdit* e = c.zBrutto ? f->FrMainLiniaVAT->EBrutto : f->FrMainLiniaVAT->ENetto;
            wpisz(e, QString::fromLatin1(c.tekst));
            // Read straight after typing and before the save, so it holds what the user sees in
            // the field, which may differ from the keys that were sent.
            widac = e->text();
            // The case names the line its rate belongs to. The box of that line must be ticked for
            // the VAT to be calculated, and PRZELICZAJ = 1 in the row confirms that the same
            // setting was saved.
            liczVat = f->LinieVAT[std::size_t(c.linia)]->CPrzeliczaj->isChecked();
            zatwierdz(f);
        });
        const QString id = dodajBezKomunikatow();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(widac, QString::fromLatin1(c.widac));
        EXPECT_TRUE(liczVat);
        const QString w = QStringLiteral("ID = ") + id;
        // The same net and VAT are checked twice: in the totals of the entry and in the pair of
        // columns of the rate, whose names come from the case. With one rate in use the two must
        // agree.
        EXPECT_EQ(pole(QStringLiteral("WARTOSC_NETTO"), w).toLongLong(), c.netto);
        EXPECT_EQ(pole(QStringLiteral("WARTOSC_VAT"), w).toLongLong(), c.vat);
        EXPECT_EQ(pole(QString::fromLatin1(c.n), w).toLongLong(), c.netto);
        EXPECT_EQ(pole(QString::fromLatin1(c.v), w).toLongLong(), c.vat);
        EXPECT_EQ(pole(QStringLiteral("PRZELICZAJ"), w).toInt(), 1);
    }
}

// Runs the same form for both object types and for both destinations, and checks who decides on
// the buffer: the button pressed or the user's right.
TEST_P(EntryWindow, TypesEightAndOneHundredThreeAndTheBuffer)
{
    firma(1);
    // The car of the type 103 case. Its id, 7, is handed to the window below and expected back in
    // ID_SAMOCHODU.
    exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY) VALUES (7, ?)"), {Firma});
    // The right-hand numbers are the expected row: firm, column, direction (1 a sale, 2 a
    // purchase), car and VAT register (10 for the sales, 11 for the purchase).
    struct {
        const char* opis;
        int typ;
        bool doBufora, prawo;
        int firma, kolumna, kierunek, samochod, rejestr;
    } przypadki[] = {
        {"a sale into the book", 8, false, true, Firma, 7, 1, 0, 10},
        {"a sale into the buffer", 8, true, true, -Firma, 7, 1, 0, 10},
        {"without the right of direct operations: the buffer", 8, false, false, -Firma, 7, 1, 0, 10},
        // A car cost is a purchase with no book column of its own.
        {"a car cost", 103, false, true, Firma, 0, 2, 7, 11},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Emptied for each case, so that the count at the end of the loop body can demand exactly
        // one row.
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        // The car reaches the window through this global and not through an argument, so it must
        // be set before the window opens. Type 8 gets 0, which ends as an entry without a car.
        KontekstOkna = p.typ == 103 ? 7 : 0;
        // Without this right the ordinary save button writes to the buffer by itself, and the
        // separate buffer button is hidden because there is nothing left to choose.
        AktualnyUzytkownik.OperacjeBezposrednie = p.prawo;
        bool przyciskBufora = false;
        const bool doBufora = p.doBufora;
        const int typ = p.typ;
        gdyOtwarte<TFZapisKPVat>([doBufora, typ, &przyciskBufora](TFZapisKPVat* f) {
            przyciskBufora = !f->btnDoBufora->isHidden();
            wpisz(f->ENumerDowodu, QStringLiteral("D/1"));
            // A car cost has no column to pick, and its row is expected with KOLUMNA = 0. For type
            // 8 the save is refused until a column is chosen.
            if (typ == 8)
                wybierz(f->CKolumna, 0);
            wybierz(f->CStawkaVAT, indeksPozycji(f->CStawkaVAT, QStringLiteral("23 %")));
            wpisz(f->FrMainLiniaVAT->ENetto, QStringLiteral("100"));
            zatwierdz(f, doBufora);
        });
        RecordingPresenter pytania({IDYES, IDYES, IDYES});   // a purchase without a card contractor
        const QString id = dodaj(p.typ);
        ASSERT_FALSE(id.isEmpty());
        const QString w = QStringLiteral("ID = ") + id;
        EXPECT_EQ(pole(QStringLiteral("ID_FIRMY"), w).toInt(), p.firma);
        EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), w).toInt(), p.kolumna);
        EXPECT_EQ(pole(QStringLiteral("KIERUNEK"), w).toInt(), p.kierunek);
        EXPECT_EQ(pole(QStringLiteral("COALESCE(ID_SAMOCHODU, 0)"), w).toInt(), p.samochod);
        EXPECT_EQ(pole(QStringLiteral("ID_REJESTRU_VAT"), w).toInt(), p.rejestr);
        // The button is shown exactly when the user has the right, whatever the destination of the
        // case.
        EXPECT_EQ(przyciskBufora, p.prawo);
        EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 1000000);
        EXPECT_EQ(zapisow(), 1);
    }
}

// A filled form is cancelled on purpose, so that there is something to lose: the answer "No" must
// drop the typed sale, give back an empty id and close the transaction.
TEST_P(EntryWindow, CancelLeavesNothing)
{
    firma(1);
    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        sprzedaz(f);
        f->BAnuluj->click();
    });
    RecordingPresenter p({IDNO});   // "Czy chcesz zapisać zmiany ?"
    EXPECT_TRUE(dodaj(8).isEmpty());
    EXPECT_EQ(zapisow(), 0);
    EXPECT_EQ(db().connection(qx::db::LogicalConnection::Edit).transactionDepth(), 0);
}

// The buttons without a caption of their own say what they are for.
TEST_P(EntryWindow, ButtonsWithoutCaptionsHaveTheirHints)
{
    firma(1);
    QStringList podpowiedzi;
    gdyOtwarte<TFZapisKPVat>([&podpowiedzi](TFZapisKPVat* f) {
        // The buttons are looked up by object name. A button that cannot be found adds a marker
        // text to the list, so the comparison below fails and shows which one is missing, where a
        // null pointer would have crashed the test.
        for (const char* nazwa : {"BInfoKsiega", "BInfoTypVAT", "btUwagi", "BNotaKorygujaca"}) {
            auto* b = f->findChild<QAbstractButton*>(QString::fromLatin1(nazwa));
            podpowiedzi << (b ? b->toolTip() : QStringLiteral("<brak przycisku>"));
        }
        f->BAnuluj->click();
    });
    // The window is only looked at and then cancelled; the ready "No" answers the question about
    // saving changes should it come up.
    RecordingPresenter p({IDNO});
    dodaj(8);
    EXPECT_EQ(podpowiedzi, (QStringList{QStringLiteral("Informacja o zablokowaniu wyboru kolumny"),
                                        QStringLiteral("Informacja o zablokowaniu wyboru typu VAT"),
                                        QStringLiteral("Wciśnij spację żeby wybrać"),
                                        QStringLiteral("Nota korygująca")}));
}

// Refuses one save and lets the next one through in the same window, which shows that the refusal
// neither lost the typed values nor left the form unable to save.
TEST_P(EntryWindow, ARefusalKeepsTheFormOpenWithWhatWasTyped)
{
    firma(1);
    QString zakladka, numer;
    bool otwarta = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wpisz(f->ENumerDowodu, QStringLiteral("FV/2"));
        wybierz(f->CStawkaVAT, indeksPozycji(f->CStawkaVAT, QStringLiteral("8  %")));
        wpisz(f->FrMainLiniaVAT->ENetto, QStringLiteral("10"));
        // Another tab is put in front before saving, so that finding "&Podstawowe" afterwards
        // proves that the refusal itself led the user back to the page with the missing field.
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        // The button is clicked directly, because zatwierdz() would count the open form as a
        // failure and close it.
        f->BOK->click();   // no column chosen
        otwarta = f->isVisible();
        zakladka = f->PageControl->tabText(f->PageControl->currentIndex());
        numer = f->ENumerDowodu->text();
        wybierz(f->CKolumna, 1);   // "8   - inne przychody"
        zatwierdz(f);
    });
    RecordingPresenter p;
    const QString id = dodaj(8);
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(zakladka, QStringLiteral("&Podstawowe"));
    EXPECT_EQ(numer, QStringLiteral("FV/2"));
    // Only the first message is compared, as the second save may add its own. The size is asserted
    // first so that index 0 exists.
    ASSERT_GE(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Musisz wybrać kolumnę !"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), QStringLiteral("ID = ") + id).toInt(), 8);
    // One row in all: the refused attempt left nothing behind.
    EXPECT_EQ(zapisow(), 1);
}

TEST_P(EntryWindow, OneRateShowsItsComboASecondHidesIt)
{
    firma(1);
    QString jedna, naVAT;
    // Again each flag starts as the opposite of its expected value. The two positions of the Alt+K
    // check both start at -1, but the lambda always sets them together.
    bool widocznaPoJednej = false, widocznaPoDwoch = true, zakladkaKolumn = true, naglowkiNadKwotami = false;
    int przedAltK = -1, poAltK = -1;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wybierz(f->CKolumna, 0);
        // The nine lines in their order: 23 % first, 8 % fourth.
        f->PageControl->setCurrentWidget(f->TabVAT);
        wpisz(f->LinieVAT[0]->ENetto, QStringLiteral("1000"));
        // isHidden() tells whether the combo itself was hidden. isVisible() would also be false
        // merely because the combo lies on a page that is not in front, and here the VAT tab is.
        widocznaPoJednej = !f->CStawkaVAT->isHidden();
        jedna = f->CStawkaVAT->currentText();
        wpisz(f->LinieVAT[3]->ENetto, QStringLiteral("100"));
        widocznaPoDwoch = !f->CStawkaVAT->isHidden();
        // The total covers both lines: 1 000.00 + 23 % is 1 230.00, 100.00 + 8 % is 108.00,
        // together 1 338.00, which is 133800 grosze.
        naVAT = f->EBruttoRazem->text();
        // Each heading stands over its amount of a shown line.
        const auto nadPolem = [f](const QLabel* l, const QWidget* pole) {
            // The label and the field have different parents, so their own coordinates cannot be
            // compared. Both are mapped to the VAT tab, which must be an ancestor of each for
            // mapTo() to work.
            const QRect n(l->mapTo(f->TabVAT, QPoint(0, 0)), l->size());
            const QRect p(pole->mapTo(f->TabVAT, QPoint(0, 0)), pole->size());
            // Equal left and right edges mean the same position and width, and a bottom smaller
            // than the top of the field means the heading lies wholly above it. An empty or
            // invisible label does not count as a heading.
            return l->isVisible() && !l->text().isEmpty() && n.left() == p.left() && n.right() == p.right()
                   && n.bottom() < p.top();
        };
        naglowkiNadKwotami = nadPolem(f->NaglowekVAT->LNetto, f->LinieVAT[3]->ENetto)
                             && nadPolem(f->NaglowekVAT->LVAT, f->LinieVAT[3]->EVAT)
                             && nadPolem(f->NaglowekVAT->LBrutto, f->LinieVAT[3]->EBrutto);
        zakladkaKolumn = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabKolumny));
        // Taken for one engine only. The picture is the same for all of them, and each run would
        // otherwise write the same file again.
        if (GetParam() == qx::db::Engine::SQLite)
            SaveScreenshot(*f, QStringLiteral("book-entry-2007-two-rates.png"));
        // Alt+K does nothing without the columns tab; Alt+R goes to the register.
        przedAltK = f->PageControl->currentIndex();
        // The key is sent to a field outside the tabs' own bar, as a user typing would do it. The
        // index before and after must match, since the tab that Alt+K leads to is hidden for an
        // entry in a single column.
        QTest::keyClick(f->ENumerDowodu, Qt::Key_K, Qt::AltModifier);
        poAltK = f->PageControl->currentIndex();
        QTest::keyClick(f->ENumerDowodu, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(f->PageControl->currentWidget(), f->TabRejestrVAT);
        f->BAnuluj->click();
    });
    RecordingPresenter p({IDNO});
    dodaj(8);
    EXPECT_TRUE(widocznaPoJednej);
    EXPECT_EQ(jedna, QStringLiteral("23 %"));
    EXPECT_FALSE(widocznaPoDwoch);
    EXPECT_TRUE(naglowkiNadKwotami);
    EXPECT_EQ(naVAT, FormatujKwote(Currency::fromGrosze(133800)));
    EXPECT_FALSE(zakladkaKolumn);
    EXPECT_EQ(przedAltK, poAltK);
}

// A firm of kind 3 picks a rate where others pick a column. "Wiele stawek" opens a tab with one
// field for each rate, and the amounts typed there are stored as pairs of a rate number and a
// value.
TEST_P(EntryWindow, ALumpSumFirmSplitsOverItsRates)
{
    firma(3);
    QString zakladka, pierwsza;
    bool pozostaloUkryte = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        pierwsza = f->CKolumna->itemText(0);
        wpisz(f->ENumerDowodu, QStringLiteral("R/1"));
        // VAT is switched off first, so the amounts of the rates stand on their own and are not a
        // split of a net amount.
        wybierz(f->CTypVAT, 0);   // "Brak"
        wybierz(f->CKolumna, indeksPozycji(f->CKolumna, QStringLiteral("Wiele stawek")));
        f->PageControl->setCurrentWidget(f->TabKolumny);
        zakladka = f->PageControl->tabText(f->PageControl->currentIndex());
        // The index in EK is not the number stored: EK[0] is saved as column 1 and EK[6] as column
        // 6. The first amount lands in the pair KOLUMNA and WARTOSC_KOLUMNY1, the second in
        // KOLUMNA2 and WARTOSC_KOLUMNY2.
        wpisz(f->EK[0], QStringLiteral("100"));
        wpisz(f->EK[6], QStringLiteral("50"));
        pozostaloUkryte = f->EPozostalo2->isHidden();   // without VAT nothing is left to spread
        if (GetParam() == qx::db::Engine::SQLite)
            SaveScreenshot(*f, QStringLiteral("book-entry-lump-sum-rates.png"));
        zatwierdz(f);
    });
    RecordingPresenter p({IDYES, IDYES});
    const QString id = dodaj(8);
    EXPECT_EQ(pierwsza, QStringLiteral("Stawka  8.50 %"));
    EXPECT_EQ(zakladka, QStringLiteral("&Stawki"));
    EXPECT_TRUE(pozostaloUkryte);
    ASSERT_FALSE(id.isEmpty());
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), w).toInt(), 1);
    EXPECT_EQ(pole(QStringLiteral("WARTOSC_KOLUMNY1"), w).toLongLong(), 1000000);
    EXPECT_EQ(pole(QStringLiteral("KOLUMNA2"), w).toInt(), 6);
    EXPECT_EQ(pole(QStringLiteral("WARTOSC_KOLUMNY2"), w).toLongLong(), 500000);
    // The entry's amount is the sum of the rates: 100.00 + 50.00 = 150.00, stored as 1500000.
    EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 1500000);
}

TEST_P(EntryWindow, AnEditLoadsTheRowAndSavesTheChangeAndACopyStartsANewOne)
{
    firma(1);
    // Book entries monitored: the save writes their history.
    const auto monit = OpcjeProgramu.Monit;
    // Monit is indexed in step with TypyMonitorowane, so the switch for type 8 sits at the
    // position of 8 in that list. It has to be on before the sale is added, because the history
    // row expected below is written by that add.
    OpcjeProgramu.Monit[std::size_t(std::find(TypyMonitorowane.begin(), TypyMonitorowane.end(), 8) -
                                    TypyMonitorowane.begin())] = 1;
    const QString id = dodanaSprzedaz();
    ASSERT_FALSE(id.isEmpty());
    QString tytul, numer, netto, kolumna;
    int historia = -1;
    QString operacja;
    bool klasyfikacje = false, nota = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        tytul = f->windowTitle();
        f->PageControl->setCurrentWidget(f->TabHistoria);
        // Counted while the window is open and before this edit is saved, so the history can hold
        // only the row of the add. The value -1 would mean that the lambda did not run.
        historia = f->FrHistoriaDokumentu1->Wiersze();
        // The row is shown, not only counted: the grid has its columns.
        if (historia > 0)
            operacja = f->FrHistoriaDokumentu1->DBGrid->model()
                           ->index(0, TFrHistoriaDokumentu::KolumnaSiatki(2))
                           .data()
                           .toString();
        klasyfikacje = f->FrKlasyfikacje->isEnabled();
        nota = !f->BNotaKorygujaca->isHidden();
        numer = f->ENumerDowodu->text();
        netto = f->FrMainLiniaVAT->ENetto->text();
        kolumna = f->CKolumna->currentText();
        // Only the number is changed. The amount, column and book number checked at the end must
        // come through the save as they were loaded.
        wpisz(f->ENumerDowodu, QStringLiteral("FV/1/K"));
        zatwierdz(f);
    });
    {
        RecordingPresenter p;
        // True means the edit was saved; a cancelled one gives false, as the later tests rely on.
        EXPECT_TRUE(EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true));
    }
    // The options are global to the program, so the copy taken at the start is put back for the
    // tests that follow.
    OpcjeProgramu.Monit = monit;
    EXPECT_EQ(historia, 1);   // the add
    EXPECT_FALSE(operacja.isEmpty());
    EXPECT_TRUE(klasyfikacje);
    EXPECT_TRUE(nota);   // an edit shows "Nota korygująca"
    EXPECT_TRUE(tytul.startsWith(QStringLiteral("Edycja zapisu")));
    EXPECT_EQ(numer, QStringLiteral("FV/1"));
    // The field shows 1 000.00, given here as 100000 grosze. The row holds the same amount as
    // 10000000, a hundred times more, because the database counts in ten-thousandths.
    EXPECT_EQ(netto, FormatujKwote(Currency::fromGrosze(100000)));
    EXPECT_EQ(kolumna, QStringLiteral("7   - sprzedaż towarów i usług"));
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU"), w).toString(), QStringLiteral("FV/1/K"));
    EXPECT_EQ(pole(QStringLiteral("N23"), w).toLongLong(), 10000000);
    // An edit keeps the number the entry has in the book and does not draw the next one.
    EXPECT_EQ(pole(QStringLiteral("NR_ZAPISU_KSIEGI"), w).toInt(), 1);
    EXPECT_EQ(zapisow(), 1);
    EXPECT_EQ(db().connection(qx::db::LogicalConnection::Edit).transactionDepth(), 0);
}

// "Nota korygujaca" of an edited entry hands the notes list its direction.
TEST_P(EntryWindow, TheNotesButtonHandsTheEntrysDirection)
{
    firma(1);
    const QString id = dodanaSprzedaz();
    ASSERT_FALSE(id.isEmpty());
    // Cleared first, so that a value left by an earlier window cannot pass for the one set by the
    // button.
    KierunekBiezacegoZapisu = 0;
    int kierunek = -1;
    // podmien() puts the test's handler in place of the notes list and returns the previous one.
    // The handler reads the global at the moment of the click, when the list would read it; after
    // the window closes it would be too late to tell.
    const auto lista =
        UslugiFormatek.ListaNotKorygujacych.podmien([&kierunek](QWidget*) { kierunek = KierunekBiezacegoZapisu; });
    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        f->BNotaKorygujaca->click();
        f->BAnuluj->click();
    });
    {
        RecordingPresenter p({IDNO});
        EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true);
    }
    // The earlier handler goes back in, since the replacement refers to a local variable of this
    // test and must not outlive it.
    UslugiFormatek.ListaNotKorygujacych.podmien(lista);
    KierunekBiezacegoZapisu = 0;
    EXPECT_EQ(kierunek, 1);   // a sale
}

// The number of the original is typed by hand and never picked from a list, so the link in
// ID_PIERWOTNEGO can come only from the form finding FV/1 by itself.
TEST_P(EntryWindow, ACorrectionFindsItsDocumentByTheTypedNumber)
{
    firma(1);
    const QString pierwotny = dodanaSprzedaz();
    ASSERT_FALSE(pierwotny.isEmpty());
    bool numerPrzedKorekta = true, numerPoKorekcie = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        wpisz(f->ENumerDowodu, QStringLiteral("KOR/1"));
        wybierz(f->CKolumna, 0);
        wybierz(f->CStawkaVAT, indeksPozycji(f->CStawkaVAT, QStringLiteral("23 %")));
        wpisz(f->FrMainLiniaVAT->ENetto, QStringLiteral("-100"));
        f->PageControl->setCurrentWidget(f->TabRejestrVAT);
        // The field for the original's number is closed until the entry is marked as a correction;
        // both states are recorded around the click that marks it.
        numerPrzedKorekta = f->ENumerPierwotnego->isEnabled();
        f->BKorygujacy->click();
        numerPoKorekcie = f->ENumerPierwotnego->isEnabled();
        wpisz(f->ENumerPierwotnego, QStringLiteral("FV/1"));
        // No contractor is chosen, so the pick stops with its message. The typed number stays and
        // the save below still goes through.
        f->BDokumentPierwotny->click();   // the pick asks for a contractor first
        zatwierdz(f);
    });
    RecordingPresenter p;
    const QString id = dodaj(8);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(numerPrzedKorekta);
    EXPECT_TRUE(numerPoKorekcie);
    ASSERT_GE(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!"));
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole(QStringLiteral("KOREKTA"), w).toInt(), 1);
    EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO"), w).toString(), QStringLiteral("FV/1"));
    // The ids are compared as text: AddRecord returns a string, while the column is read as
    // whatever type the engine gives.
    EXPECT_EQ(pole(QStringLiteral("ID_PIERWOTNEGO"), w).toString(), pierwotny);
    // The sign of the correction is kept: -100.00 is stored as -1000000.
    EXPECT_EQ(pole(QStringLiteral("N23"), w).toLongLong(), -1000000);
}

// Two clicks on the same button: the first is stopped for want of a column, the second opens the
// register form. Both windows are then rejected and no row may remain.
TEST_P(EntryWindow, ManyVatPositionsOpenTheirTabAndAddThroughTheRegisterForm)
{
    firma(1);
    bool zakladka = false, glowna = true, zKsiegi = false;
    QString tytulRejestru;
    QList<RecordedMessage> komunikaty;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        // Placed inside the lambda to catch what is said while the entry window is open. Its list
        // is copied out before the lambda ends, because the presenter goes away with it.
        RecordingPresenter p;
        wybierz(f->CTypVAT, indeksPozycji(f->CTypVAT, QStringLiteral("Wiele pozycji VAT")));
        zakladka = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabPozycjeVAT));
        // The list of positions takes over from the main VAT line: as the tab appears, the group
        // with the single line is hidden.
        glowna = !f->GMainVAT->isHidden();
        f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
        f->btDodajVAT->click();   // no column yet
        wybierz(f->CKolumna, 0);
        // The register form opens for a position of this document.
        gdyOtwarte<vat_ui::TFZapisRejestr>([&](vat_ui::TFZapisRejestr* r) {
            tytulRejestru = r->windowTitle();
            // Tells the register form that it was opened from the book and not from the VAT
            // register itself.
            zKsiegi = r->Model.OperacjaZPoziomuKsiegi;
            r->QDialog::done(QDialog::Rejected);
        });
        f->btDodajVAT->click();
        komunikaty = p.messages();
        // Closes through QDialog's own done(), past the Cancel button and the question it would
        // ask, so no answer has to be prepared.
        f->QDialog::done(QDialog::Rejected);
    });
    dodaj(8);
    EXPECT_TRUE(zakladka);
    EXPECT_FALSE(glowna);
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].text, QStringLiteral("Nie wybrano kolumny zapisu"));
    EXPECT_EQ(tytulRejestru, QStringLiteral("Dodawanie nowego zapisu do Rejestru VAT"));
    EXPECT_TRUE(zKsiegi);
    EXPECT_EQ(zapisow(), 0);
}

// A position typed in the register form of an edited entry joins the book
// entry's transaction: the positions' list shows it at once, it carries
// the book entry as its parent and the book's number, and it stays only
// when the book entry is saved; cancelled, it is gone.
TEST_P(EntryWindow, APositionSavedThroughTheRegisterFormLivesAndDiesWithItsBookEntry)
{
    firma(1);
    const QString id = dodanaSprzedaz();
    ASSERT_FALSE(id.isEmpty());
    // The cancelled round runs first. It must leave the entry as it was, so the second round
    // starts from the same single row and can expect exactly one position more.
    for (const bool zapisz : {false, true}) {
        SCOPED_TRACE(zapisz ? "the book entry saved" : "the book entry cancelled");
        struct {
            bool pozycjaZamknieta = false;
            QString numerPozycji;
            int wierszy = 0;
            QStringList komunikaty;
        } s;
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            wybierz(f->CTypVAT, indeksPozycji(f->CTypVAT, QStringLiteral("Wiele pozycji VAT")));
            f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
            // Registered from within the entry window's lambda, just before the button that opens
            // the register form. The second modal window runs on top of the first, and the click
            // returns only when it is closed.
            gdyOtwarte<vat_ui::TFZapisRejestr>([&](vat_ui::TFZapisRejestr* r) {
                s.numerPozycji = r->ENumerDowodu->text();
                wybierz(r->CStawkaVAT, indeksPozycji(r->CStawkaVAT, QStringLiteral("23 %")));
                wpisz(r->FrMainLiniaVAT->ENetto, QStringLiteral("200"));
                r->BOK->click();
                // The result is kept and checked after both windows are gone. A form that stayed
                // open is rejected at once, or the outer window would be stuck behind it.
                s.pozycjaZamknieta = !r->isVisible();
                if (!s.pozycjaZamknieta)
                    r->QDialog::done(QDialog::Rejected);
            });
            {
                // The block ends the life of this presenter before the next one is made, so
                // messages about the position do not mix with the question asked when the entry is
                // cancelled.
                RecordingPresenter p({IDNO, IDNO, IDNO});
                f->btDodajVAT->click();
                for (const RecordedMessage& m : p.messages())
                    s.komunikaty << m.text;
            }
            // Counted before the entry is saved or cancelled, so the position must already be
            // visible in the list within the open transaction.
            s.wierszy = f->dbgPozycjeVAT->rowCount();
            if (zapisz) {
                zatwierdz(f);
            } else {
                RecordingPresenter p({IDNO});   // "Czy chcesz zapisać zmiany ?"
                f->BAnuluj->click();
            }
        });
        {
            // The new position changes what the entry settles: "Tak" updates its settlement.
            RecordingPresenter p({IDYES});
            // The return value follows the round: true for the saved entry, false for the
            // cancelled one. Among the messages only the one about the settlement is allowed;
            // another one fails the test.
            EXPECT_EQ(EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true), zapisz);
            for (const RecordedMessage& m : p.messages())
                if (!m.text.startsWith(QStringLiteral("Dokonano zmiany parametrów mających wpływ na rozliczenie")))
                    ADD_FAILURE() << m.text.toStdString();
        }
        EXPECT_TRUE(s.pozycjaZamknieta);
        EXPECT_EQ(s.komunikaty, QStringList());
        EXPECT_EQ(s.numerPozycji, QStringLiteral("FV/1"));
        EXPECT_EQ(s.wierszy, 1);
        EXPECT_EQ(db().connection(qx::db::LogicalConnection::Edit).transactionDepth(), 0);
        const QString w = QStringLiteral("IDDokumentuNadrzednego = ") + id;
        // Saved, the table holds the entry and its position; cancelled, only the entry. The
        // position had been saved by its own form in both rounds, so its absence shows that it
        // went back with the entry's transaction.
        EXPECT_EQ(zapisow(), zapisz ? 2 : 1);
        EXPECT_EQ(pole(QStringLiteral("COUNT(*)"), w).toInt(), zapisz ? 1 : 0);
        if (!zapisz)
            continue;
        // 200.00 net at 23 % gives 46.00 of VAT, stored as 2000000 and 460000.
        EXPECT_EQ(pole(QStringLiteral("N23"), w).toLongLong(), 2000000);
        EXPECT_EQ(pole(QStringLiteral("V23"), w).toLongLong(), 460000);
        EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU"), w).toString().trimmed(), QStringLiteral("FV/1"));
        EXPECT_EQ(pole(QStringLiteral("ID_REJESTRU_VAT"), w).toInt(), 10);
        // "Netto" of the position's income-tax amount is what the book entry books.
        EXPECT_EQ(pole(QStringLiteral("KWOTADONADRZEDNEGO"), w).toLongLong(), 2000000);
        // The sale was first stored with 1 000.00. After the save its amount is 200.00, the sum
        // handed over by its only position.
        EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), QStringLiteral("ID = ") + id).toLongLong(), 2000000);
    }
}

// A new entry's first position draws the entry's id, so the position names
// its parent before the entry exists: saved, both rows stand linked and the
// entry books the position's amount; cancelled, neither is left.
TEST_P(EntryWindow, ANewEntrysPositionNamesItsParentBeforeTheEntryIsSaved)
{
    firma(1);
    for (const bool zapisz : {false, true}) {
        SCOPED_TRACE(zapisz ? "the new entry saved" : "the new entry cancelled");
        struct {
            QString numerPozycji;
            int wierszy = 0;
            QStringList komunikaty;
        } s;
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            // The number and the column come before the position: the register form takes over the
            // number, and without a column it would not open at all.
            wpisz(f->ENumerDowodu, QStringLiteral("FV/30"));
            wybierz(f->CKolumna, 0);
            wybierz(f->CTypVAT, indeksPozycji(f->CTypVAT, QStringLiteral("Wiele pozycji VAT")));
            f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
            gdyOtwarte<vat_ui::TFZapisRejestr>([&](vat_ui::TFZapisRejestr* r) {
                s.numerPozycji = r->ENumerDowodu->text();
                wybierz(r->CStawkaVAT, indeksPozycji(r->CStawkaVAT, QStringLiteral("23 %")));
                wpisz(r->FrMainLiniaVAT->ENetto, QStringLiteral("200"));
                r->BOK->click();
                // Reported on the spot, unlike in the previous test, and the form is then closed
                // so that the entry window gets control back.
                if (r->isVisible()) {
                    ADD_FAILURE() << "the position's form stayed open";
                    r->QDialog::done(QDialog::Rejected);
                }
            });
            {
                RecordingPresenter p({IDNO, IDNO, IDNO});
                f->btDodajVAT->click();
                for (const RecordedMessage& m : p.messages())
                    s.komunikaty << m.text;
            }
            s.wierszy = f->dbgPozycjeVAT->rowCount();
            if (zapisz) {
                zatwierdz(f);
            } else {
                // The question of the Cancel button is answered by this inner presenter. The outer
                // one, made before the window opened, must stay empty in both rounds.
                RecordingPresenter p({IDNO});   // "Czy chcesz zapisać zmiany ?"
                f->BAnuluj->click();
            }
        });
        RecordingPresenter p;
        const QString id = dodaj(8);
        for (const RecordedMessage& m : p.messages())
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_EQ(s.komunikaty, QStringList());
        EXPECT_EQ(s.numerPozycji, QStringLiteral("FV/30"));
        EXPECT_EQ(s.wierszy, 1);
        EXPECT_EQ(db().connection(qx::db::LogicalConnection::Edit).transactionDepth(), 0);
        // Cancelling a new entry leaves an empty table: the position went away together with the
        // parent it had already been linked to.
        if (!zapisz) {
            EXPECT_TRUE(id.isEmpty());
            EXPECT_EQ(zapisow(), 0);
            continue;
        }
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(zapisow(), 2);
        const QString w = QStringLiteral("IDDokumentuNadrzednego = ") + id;
        EXPECT_EQ(pole(QStringLiteral("COUNT(*)"), w).toInt(), 1);
        EXPECT_EQ(pole(QStringLiteral("KWOTADONADRZEDNEGO"), w).toLongLong(), 2000000);
        EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU"), QStringLiteral("ID = ") + id).toString(), QStringLiteral("FV/30"));
        EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), QStringLiteral("ID = ") + id).toLongLong(), 2000000);
    }
}

// Fills the window from a prepared posting instead of the keyboard. The form is made through the
// registry and run directly, because the data must be handed over between its creation and its
// opening.
TEST_P(EntryWindow, AnInternalDocumentsPostingFillsTheNewEntry)
{
    firma(1);
    const auto* fabryka = ObjectTypeRegistry::instance().editForm(8);
    ASSERT_TRUE(fabryka);
    // The factory returns a general form; the cast gives null if type 8 were registered with
    // another class, and the assertion then stops the test before the pointer is used.
    auto* f = dynamic_cast<TFZapisKPVat*>((*fabryka)(nullptr));
    ASSERT_TRUE(f);
    TKsiegowanieAutomatyczne a;
    a.Data = QDate(2024, 3, 12);
    a.Numer = QStringLiteral("DW/3");
    a.Zdarzenie = QStringLiteral("Koszty podróży");
    a.Kwota = Currency::fromGrosze(25000);
    a.BezVAT = true;
    // The stored number of a column is not the one printed in the list: 14 is shown as "13 -
    // pozostałe koszty", and the row is expected with 14.
    a.Kolumna = 14;
    f->UstawKsiegowanieAutomatyczne(a);
    QString kolumna, typ;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) {
        kolumna = okno->CKolumna->currentText();
        typ = okno->CTypVAT->currentText();
        zatwierdz(okno);
    });
    RecordingPresenter p({IDYES, IDYES, IDYES});
    auto& c = db().connection(qx::db::LogicalConnection::Edit);
    // Execute() is called without AddRecord(), so the test itself opens and commits the
    // transaction around it. The assertion on the id waits until after the commit, so a failure
    // does not leave the transaction open.
    c.begin();
    int kontekst = -1, nawigacja = 0;
    const QString id = f->Execute(1, nullptr, &dm->EditCommand, true, kontekst, nawigacja);
    c.commit();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(kolumna, QStringLiteral("13 - pozostałe koszty"));
    EXPECT_EQ(typ, QStringLiteral("Brak"));
    const QString w = QStringLiteral("ID = ") + id;
    EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU"), w).toString(), QStringLiteral("DW/3"));
    EXPECT_EQ(pole(QStringLiteral("OPIS_ZDARZENIA"), w).toString(), QStringLiteral("Koszty podróży"));
    EXPECT_EQ(pole(QStringLiteral("DATA_ZAPISU"), w).toDate(), QDate(2024, 3, 12));
    EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), w).toInt(), 14);
    EXPECT_EQ(pole(QStringLiteral("TYP_VAT"), w).toInt(), 0);
    EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 2500000);
}

// A stored entry opened with a caller's new amount (a payroll list booked
// again) shows and saves that amount and keeps the rest; the next plain
// edit shows the entry as stored.
TEST_P(EntryWindow, AStoredEntryTakesANewAmountOnlyWhenGivenOne)
{
    firma(1);
    TKsiegowanieAutomatyczne a;
    a.Data = QDate(2024, 3, 12);
    a.Numer = QStringLiteral("LP/3");
    a.Kwota = Currency::fromGrosze(25000);
    a.BezVAT = true;
    a.Kolumna = 14;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) { zatwierdz(okno); });
    QString id;
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});
        // Adds the posting through the window in one call; the lambda above only confirms what was
        // filled in.
        id = DodajZapisKsiegowany(*dm, a, &dm->EditCommand, true);
    }
    ASSERT_FALSE(id.isEmpty());
    const QString w = QStringLiteral("ID = ") + id;
    ASSERT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 2500000);
    // Remembered from the stored row and compared after the change of amount, to show that the
    // rest of the entry is kept.
    const int kolumna = pole(QStringLiteral("KOLUMNA"), w).toInt();
    QString kwota, kwota2;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) {
        kwota = okno->EKwota->text();
        kwota2 = okno->EKwota2->text();
        zatwierdz(okno);
    });
    auto& c = db().connection(qx::db::LogicalConnection::Edit);
    {
        RecordingPresenter p({IDYES, IDYES, IDYES});
        // The edit with a new amount runs in its caller's transaction, as it does when a larger
        // operation books several things together.
        c.begin();
        // 38104 grosze is 381.04: shown so in both amount fields and stored as 3810400 in place of
        // the earlier 2500000.
        EXPECT_TRUE(EdytujZapisZNowaKwota(*dm, id, Currency::fromGrosze(38104), &dm->EditCommand));
        c.commit();
    }
    EXPECT_EQ(kwota, FormatujKwote(Currency::fromGrosze(38104)));
    EXPECT_EQ(kwota2, FormatujKwote(Currency::fromGrosze(38104)));
    EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 3810400);
    EXPECT_EQ(pole(QStringLiteral("NR_DOKUMENTU"), w).toString(), QStringLiteral("LP/3"));
    EXPECT_EQ(pole(QStringLiteral("KOLUMNA"), w).toInt(), kolumna);
    // A cancelled one saves nothing and leaves nothing for the next edit.
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) { okno->done(mrCancel); });
    c.begin();
    EXPECT_FALSE(EdytujZapisZNowaKwota(*dm, id, Currency::fromGrosze(50000), &dm->EditCommand));
    c.commit();
    EXPECT_EQ(pole(QStringLiteral("KWOTA_ZAPISU"), w).toLongLong(), 3810400);
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* okno) {
        // A plain edit after the cancelled one must show the stored 381.04. Seeing 500.00 here
        // would mean that the amount given before had stayed behind for the next window.
        kwota = okno->EKwota->text();
        okno->done(mrCancel);
    });
    EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true);
    EXPECT_EQ(kwota, FormatujKwote(Currency::fromGrosze(38104)));
    EXPECT_EQ(c.transactionDepth(), 0);
}

// Ticking "Nie podlega rozliczaniu" on a settled entry asks before deleting its settlements. The
// first half answers Yes, the second rebuilds a part payment and answers No.
TEST_P(EntryWindow, ASettledEntryShowsWhatIsLeftAndDropsItsSettlementsOnlyWhenAsked)
{
    firma(1);
    // Term 0: the save settles the sale at once.
    const QString id = dodanaSprzedaz();
    ASSERT_FALSE(id.isEmpty());
    const QString rozrachunki = QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK WHERE ID_ZAPISU = ") + id;
    ASSERT_EQ(scalar(rozrachunki).toInt(), 1);
    QString pozostalo;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        // Nothing is left to pay on a sale settled in full, so the field shows a zero amount.
        pozostalo = f->EPozostalo->text();
        f->CNie_Rozliczaj->click();
        zatwierdz(f);
    });
    {
        // "Użycie opcji 'Nie podlega rozliczaniu'": Yes deletes them.
        RecordingPresenter p({IDYES});
        EXPECT_TRUE(EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true));
        ASSERT_GE(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Użycie opcji 'Nie podlega rozliczaniu'"));
    }
    EXPECT_EQ(pozostalo, FormatujKwote(Currency()));
    EXPECT_EQ(scalar(rozrachunki).toInt(), 0);
    EXPECT_EQ(pole(QStringLiteral("NIE_ROZLICZAJ"), QStringLiteral("ID = ") + id).toInt(), 1);

    // The other way: cancelled, the form stays and nothing changes.
    exec(QStringLiteral("UPDATE RV_ZAPIS SET NIE_ROZLICZAJ = 0 WHERE ID = ?"), {id.toInt()});
    // Builds the second half by hand: a payment of 300.00, stored as 3000000, and below it the
    // settlement that ties it to the entry. Of the gross 1 230.00 there remains 930.00, the 93000
    // grosze expected in the field.
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, KWOTA) "
                        "VALUES (900, ?, ?, 3000000)"),
         {Firma, QDate(2024, 3, 20)});
    exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                        "VALUES (900, ?, 900, ?, 3000000, 0)"),
         {Firma, id.toInt()});
    bool otwarta = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        pozostalo = f->EPozostalo->text();
        f->CNie_Rozliczaj->click();
        // Clicked directly, since here the form is expected to stay open after the answer No; it
        // is then rejected so that EditRecord() can return false.
        f->BOK->click();
        otwarta = f->isVisible();
        f->QDialog::done(QDialog::Rejected);
    });
    {
        RecordingPresenter p({IDNO});
        EXPECT_FALSE(EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, id, true));
    }
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(pozostalo, FormatujKwote(Currency::fromGrosze(93000)));
    // The settlement inserted above is still there and the flag in the row is still 0, so the
    // refused save changed neither table.
    EXPECT_EQ(scalar(rozrachunki).toInt(), 1);
    EXPECT_EQ(pole(QStringLiteral("NIE_ROZLICZAJ"), QStringLiteral("ID = ") + id).toInt(), 0);
}

// Repeats the tests of the fixture for each database engine that engines() returns; GetParam()
// gives the engine of the current run.
INSTANTIATE_TEST_SUITE_P(Engines, EntryWindow, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_entry
} // namespace qx::test
