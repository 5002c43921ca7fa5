// SPDX-License-Identifier: GPL-3.0-or-later
// "Poz&ycje VAT", "Kwota do rozrachunków" and "Zaawansowane" of the
// book-entry window as the program opens it, on both engines: the grid of
// an entry's positions, "&Usun" inside the opener's transaction and undone
// by cancel, the chosen amount to settle written as WARTOSC, and the car-cost
// split writing D and N that a cancel takes away again.
#include "entry_window_fixture.h"
#include "book/entry_form/positions/vat_positions.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/vat_line_frame.h"
#include "framework/frames/select_clear_frame.h"
#include "vehicles_ui/advanced_postings_dialog.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace window_positions {
namespace {

using namespace qx::book_ui;
using qx::book::numbering_test::dodajFirme;
using qx::book::numbering_test::dodajRejestr;
using entry_window_fixture::wpiszTekst;
using entry_window_fixture::wybierzTekst;
using entry_window_fixture::zapiszFormularz;

// Ids that SetUp and the tests insert themselves, so that SQL and expected values can bind them
// without reading them back.
constexpr int Firma = 3;
constexpr int Zakupy = 11;
constexpr int Samochod = 7;

// Amounts as the book stores them, in 1/10000.
qlonglong r(const char* kwota)
{
    // The text must parse, since the result is dereferenced unchecked. The raw integer makes
    // comparisons with a stored column exact: "100.01" becomes 1000100.
    return Currency::parse(QString::fromLatin1(kwota))->raw();
}

// Shared ground of the tests, run once per engine. Each test arms a callback with gdyOtwarte
// before it calls dodaj() or popraw(), because those calls block while the form is open and the
// callback acts as the user inside it. What the callback sees is copied into locals and checked
// after the call returns, when the form may already be gone.
class EntryPositions : public entry_window_fixture::OknoZapisuDbTest {
protected:
    // The rows come first, then the session records that point at them: PrepareForm of the entry
    // window takes the firm, its VAT status, its settlement flags, the user's right and the
    // working month from these globals and not from the database. A test that needs another firm
    // has to change both sides.
    void SetUp() override
    {
        // The base must run first, since polaczenie() asks it for the open database.
        OknoZapisuDbTest::SetUp();
        auto& c = polaczenie();
        dodajFirme(c, Firma, 1, 1, 1, 2024);
        dodajRejestr(c, 10, Firma, 1, 1, 1, QStringLiteral("Sprzedaż"));
        dodajRejestr(c, Zakupy, Firma, 2, 1, 1, QStringLiteral("Zakupy"));
        exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = ? WHERE ID = ?"), {1, 10});
        exec(QStringLiteral("UPDATE RV_REJESTR_VAT SET PRZENIESIENIE_ZAPISU = ?, TRYB_ODLICZENIA = ? WHERE ID = ?"),
             {6, 7, Zakupy});
        AktualnaFirma.Id = Firma;
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.PlatnikVAT = true;
        AktualnaFirma.Rozliczanie = 63;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        // The positions written by pozycja() are dated 15 and 16 March 2024, so they fall within
        // this working month.
        UstawOkresRoboczy(QDate(2024, 3, 1));
    }
    // The tests ask this connection whether the opener's transaction is open while the form is
    // shown and whether it is closed afterwards.
    qx::db::Connection& polaczenie() { return db().connection(qx::db::LogicalConnection::Edit); }
    // The condition is pasted into the statement as it stands, so values belong in p, where they
    // are bound in the order of the question marks.
    qlonglong liczba(const QString& warunek, const QVariantList& p = {})
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ") + warunek, p).toLongLong();
    }
    // A position is a row of the same table as the entry, tied to it by the parent's id. Counts
    // and sums over RV_ZAPIS therefore cover entries and positions together.
    qlonglong pozycji(int id) { return liczba(QStringLiteral("IDDOKUMENTUNADRZEDNEGO = ?"), {id}); }
    // A sale of 1 000.00 net at 23 % typed into a new form.
    static void sprzedaz(TFZapisKPVat* f)
    {
        // The rate is chosen before the net is typed, so the gross follows from it: 1000.00 at 23
        // % gives 230.00 VAT and 1230.00 gross, which the test of the amount to settle relies on.
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FV/1"));
        wybierzTekst(f->CKolumna, f->CKolumna->itemText(0));
        wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("1000"));
    }
    // "Zapisz"; a form left open fails the test and is closed.
    static void zatwierdz(TFZapisKPVat* f)
    {
        // The callback runs inside the form's modal loop, so a refused save would leave the test
        // waiting. QDialog::done is called by its class name to pass by any override in the form.
        f->BOK->click();
        if (f->isVisible()) {
            ADD_FAILURE() << "the form stayed open";
            f->QDialog::done(QDialog::Rejected);
        }
    }
    // Returns the new entry's id as text. The callers treat an empty text, or 0 after toInt(), as
    // an entry that was not saved.
    QString dodaj() { return AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true); }
    // Opens the stored entry in the same window; the callers expect false when the form was left
    // by cancel.
    bool popraw(int id) { return EditRecord(*dm, 8, nullptr, &dm->EditCommand, true, QString::number(id), true); }
    // A saved sale made a domestic purchase of 100.01 net, 23.00 VAT, into
    // the column of other costs; its id.
    int zakup()
    {
        // The entry is first saved through the form, which gives a complete row, and SQL then
        // turns it into a purchase. The net of 100.01 is odd on purpose of the split test: it
        // cannot be halved in whole grosze, so one half gets 50.00 and the other 50.01.
        gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
            sprzedaz(f);
            zatwierdz(f);
        });
        // Stands in for the message boxes during the save, so that none of them waits for a click.
        qx::RecordingPresenter p;
        const int id = dodaj().toInt();
        EXPECT_GT(id, 0);
        exec(QStringLiteral("UPDATE RV_ZAPIS SET KIERUNEK = 2, KOLUMNA = 14, TYP_VAT = 4, ID_REJESTRU_VAT = ?, "
                            "N23 = ?, V23 = ?, WARTOSC_NETTO = ?, WARTOSC_VAT = ?, KWOTA_ZAPISU = ?, WARTOSC = ?, "
                            "NR_DOKUMENTU = ? WHERE ID = ?"),
             {Zakupy, r("100.01"), r("23.00"), r("100.01"), r("23.00"), r("100.01"), r("123.01"),
              QStringLiteral("FZ/7"), id});
        return id;
    }
    // A position of the entry as the register form writes one.
    void pozycja(int id, int rodzic, int nr, const char* stawka, const char* netto, const char* vat,
                 const char* doNadrzednego)
    {
        // The rate code names the columns as well: "%1" is replaced in both places, so "23" writes
        // N23 and V23 and "8" writes N8 and V8. Net and VAT are bound twice, for the rate's
        // columns and for the totals, and the last amount goes to both WARTOSC and
        // KWOTADONADRZEDNEGO. The id is given by the caller so that a test can address the row.
        const QString s = QString::fromLatin1(stawka);
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_NALICZENIA_VAT, KIERUNEK, "
                            "ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, TYP_VAT, ODLICZENIE_VAT, KOD_STAWKI, N%1, V%1, "
                            "WARTOSC_NETTO, WARTOSC_VAT, WARTOSC, IDDOKUMENTUNADRZEDNEGO, KWOTADONADRZEDNEGO, "
                            "RODZAJKWOTYROZRACH) VALUES (?, ?, ?, ?, 2, ?, ?, 4, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1)")
                 .arg(s),
             {id, Firma, QDate(2024, 3, 15), QDate(2024, 3, 16), Zakupy, nr, s, r(netto), r(vat), r(netto), r(vat),
              r(doNadrzednego), rodzic, r(doNadrzednego)});
    }
};

// Two positions of 123.00 and 10.80 make a dependent amount of 133.80. Removing the second leaves
// 123.00, removing the first as well unlocks the VAT type, and the cancel must bring both rows
// back.
TEST_P(EntryPositions, TheGridShowsThePositionsAndRemoveIsUndoneByCancel)
{
    const int id = zakup();
    // The entry's own amounts at 23 % are cleared, because with this VAT type the amounts sit in
    // the positions.
    exec(QStringLiteral("UPDATE RV_ZAPIS SET TYP_VAT = 10, N23 = NULL, V23 = NULL WHERE ID = ?"), {id});
    pozycja(9001, id, 41, "23", "100.00", "23.00", "123.00");
    pozycja(9002, id, 42, "8", "10.00", "0.80", "10.80");
    // The first position carries a car: "Samochód" names it.
    exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY) VALUES (?, ?, ?, ?)"),
         {Samochod, Firma, QStringLiteral("Skoda"), QStringLiteral("WE 12345")});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_SAMOCHODU = ? WHERE ID = 9001"), {Samochod});
    // The sum of all ids works as a fingerprint of the table: a lost or an added row changes it.
    const QString przed = scalar(QStringLiteral("SELECT SUM(ID) FROM RV_ZAPIS")).toString();

    QString samochod;
    QStringList tytuly, numery, netto;
    QString zalezna, zaleznaPo, typ;
    // The flags start as the opposite of what is expected below, and the counts at -1, so a
    // callback that did not run fails the test.
    bool typDostepny = true, usunDostepne = false, typPoUsunieciu = false, wTransakcji = false;
    int wierszePo = -1;
    qlonglong pozycjiPo = -1;
    QList<RecordedMessage> komunikaty, info;
    QList<bool> infoPrzed, infoPo;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        QTableWidget* g = f->dbgPozycjeVAT;
        for (int k = 0; k < g->columnCount(); ++k)
            tytuly << g->horizontalHeaderItem(k)->text();
        for (int w = 0; w < g->rowCount(); ++w) {
            numery << g->item(w, 0)->text();
            netto << g->item(w, 3)->text();
        }
        typ = f->CTypVAT->currentText();
        // An empty text stands for a hidden box, so one comparison checks both that the box is
        // shown and what it says.
        samochod = f->gbKosztySamochodu->isHidden() ? QString() : f->lbOpisSamochodu->text();
        typDostepny = f->CTypVAT->isEnabled();
        usunDostepne = f->btUsunVAT->isEnabled();
        zalezna = f->EKwotaZalezne->text();
        // isHidden() reads the widget's own flag. isVisible() would also be false for a button on
        // a tab that is not the current one.
        for (QToolButton* b : {f->BInfoTypVAT, f->BInfoKsiega, f->BInfoZdarzenie})
            infoPrzed << !b->isHidden();
        {
            // A recorder of its own keeps the message of this one click apart from the later
            // confirmations.
            qx::RecordingPresenter p;
            f->BInfoTypVAT->click();
            info = p.messages();
        }
        f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
        if (GetParam() == qx::db::Engine::SQLite)
            SaveScreenshot(*f, QStringLiteral("winpos-positions-grid.png"));
        // Row 1 is the second position, register number 42.
        g->setCurrentCell(1, 0);
        {
            // Removing asks for confirmation first; the recorder answers the question with yes.
            qx::RecordingPresenter p({IDYES});
            f->btUsunVAT->click();
            komunikaty = p.messages();
        }
        wierszePo = g->rowCount();
        // The row is already deleted in the database while the form is open. Only the opener's
        // transaction, checked next, lets the cancel bring it back.
        pozycjiPo = pozycji(id);
        wTransakcji = polaczenie().inTransaction();
        zaleznaPo = f->EKwotaZalezne->text();
        // The last position removed as well: the VAT type is free again.
        {
            // No row is selected again here: the test relies on the grid keeping a current row
            // after the first removal.
            qx::RecordingPresenter p({IDYES});
            f->btUsunVAT->click();
        }
        typPoUsunieciu = f->CTypVAT->isEnabled();
        for (QToolButton* b : {f->BInfoTypVAT, f->BInfoKsiega, f->BInfoZdarzenie})
            infoPo << !b->isHidden();
        // Leaves the form as a cancel would, without any question about unsaved changes that the
        // form's own close path might ask.
        f->QDialog::done(QDialog::Rejected);
    });
    EXPECT_FALSE(popraw(id));
    EXPECT_EQ(tytuly, qx::book::TytulyKolumnPozycjiVAT());
    // The titles come from the same function the window may use, so the fixed count catches a
    // column dropped from both.
    EXPECT_EQ(tytuly.size(), 9);
    EXPECT_EQ(numery, (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
    EXPECT_EQ(netto, (QStringList{FormatujKwote(Currency::fromWhole(100)), FormatujKwote(Currency::fromWhole(10))}));
    EXPECT_EQ(typ, QStringLiteral("Wiele pozycji VAT"));
    EXPECT_EQ(samochod, QStringLiteral("Skoda WE 12345"));
    EXPECT_FALSE(typDostepny);
    EXPECT_TRUE(usunDostepne);
    // 123.00 and 10.80 together.
    EXPECT_EQ(zalezna, FormatujKwote(*Currency::parse(QStringLiteral("133.80"))));
    ASSERT_FALSE(komunikaty.isEmpty());
    EXPECT_TRUE(komunikaty[0].text.startsWith(QStringLiteral("Czy potwierdzasz")));
    EXPECT_EQ(wierszePo, 1);
    EXPECT_EQ(pozycjiPo, 1);
    EXPECT_TRUE(wTransakcji);
    EXPECT_EQ(zaleznaPo, FormatujKwote(*Currency::parse(QStringLiteral("123.00"))));
    EXPECT_TRUE(typPoUsunieciu);
    // The info buttons say why while there are positions.
    EXPECT_EQ(infoPrzed, (QList<bool>{true, true, true}));
    EXPECT_EQ(infoPo, (QList<bool>{false, false, false}));
    ASSERT_EQ(info.size(), 1);
    // Text and caption are joined, so the checks below hold whichever of the two carries a phrase.
    const QString tekst = info[0].text + info[0].caption;
    EXPECT_TRUE(tekst.contains(QStringLiteral("Aby móc zmienić typ VAT należy najpierw usunąć wszystkie pozycje")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zmiana typu VAT jest zablokowana"))) << tekst.toStdString();
    // Cancel: both positions are back, nothing else changed.
    EXPECT_EQ(pozycji(id), 2);
    EXPECT_EQ(liczba(QStringLiteral("ID = 9002")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(ID) FROM RV_ZAPIS")).toString(), przed);
    // No level of the transaction may stay open for the next edit.
    EXPECT_EQ(polaczenie().transactionDepth(), 0);
}

// The first position brings 123.00. A new one of 10.00 net adds 10.00 and makes 133.00; editing
// the first to 50.00 net makes 60.00. The dependent amount thus takes the net of a position saved
// through the form, while the amount to settle takes its gross.
TEST_P(EntryPositions, AddAndChangeThroughTheRegisterFormRefreshTheGridAndTheSums)
{
    const int id = zakup();
    exec(QStringLiteral("UPDATE RV_ZAPIS SET TYP_VAT = 10, N23 = NULL, V23 = NULL WHERE ID = ?"), {id});
    pozycja(9001, id, 41, "23", "100.00", "23.00", "123.00");
    // The register form, as the user fills it: 10.00 net at 23 % for a new
    // position, 50.00 net for the one edited; what it was handed is noted.
    QStringList odczytane;
    // Arms the answer for one opening of the register form, so it is called before each click that
    // opens one. The form opens on top of the entry form, inside the outer callback. The amount is
    // kept as a pointer, which is fine for the string literals passed here.
    const auto rejestr = [&odczytane](const char* netto) {
        gdyOtwarte<vat_ui::TFZapisRejestr>([&odczytane, netto](vat_ui::TFZapisRejestr* r) {
            // The parameters are filed under the form's own number, so they are read while that
            // form is still open.
            odczytane << TListaParametrow::Pobierz(QStringLiteral("IDDokumentuNadrzednego"), r->NumerFormatki).toString()
                             + u'/'
                             + TListaParametrow::Pobierz(QStringLiteral("PoprzedniTypVATPodrzednego"), r->NumerFormatki)
                                   .toString();
            wybierzTekst(r->CStawkaVAT, QStringLiteral("23 %"));
            wpiszTekst(r->FrMainLiniaVAT->ENetto, QString::fromLatin1(netto));
            r->BOK->click();
            if (r->isVisible()) {
                ADD_FAILURE() << "the register form stayed open";
                r->QDialog::done(QDialog::Rejected);
            }
        });
    };
    int poDodaniu = -1;
    QString zaleznaPoDodaniu, zaleznaPoPoprawie, rozrachunkiPoPoprawie, wartoscPoPoprawie;
    QList<RecordedMessage> komunikaty;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        // One recorder covers the whole run. Neither operation should say anything, and each
        // message is reported below as a failure.
        qx::RecordingPresenter p;
        f->PageControl->setCurrentWidget(f->TabPozycjeVAT);
        rejestr("10");
        f->btDodajVAT->click();
        poDodaniu = f->dbgPozycjeVAT->rowCount();
        zaleznaPoDodaniu = f->EKwotaZalezne->text();
        // The first position, register number 41.
        for (int w = 0; w < f->dbgPozycjeVAT->rowCount(); ++w)
            if (f->dbgPozycjeVAT->item(w, 0)->text() == QStringLiteral("41"))
                f->dbgPozycjeVAT->setCurrentCell(w, 0);
        rejestr("50");
        f->btPoprawVAT->click();
        zaleznaPoPoprawie = f->EKwotaZalezne->text();
        rozrachunkiPoPoprawie = f->EKwotaRozrachunkow->text();
        wartoscPoPoprawie = f->EWartoscDokumentu->text();
        komunikaty = p.messages();
        f->QDialog::done(QDialog::Rejected);
    });
    EXPECT_FALSE(popraw(id));
    for (const RecordedMessage& m : komunikaty)
        ADD_FAILURE() << m.text.toStdString();
    // Both runs are told the entry and the current position's VAT type.
    const QString oczekiwane = QString::number(id) + QStringLiteral("/4");
    // The 4 is the TYP_VAT that pozycja() writes, also for the second run, where the position with
    // number 41 is current.
    EXPECT_EQ(odczytane, (QStringList{oczekiwane, oczekiwane}));
    EXPECT_EQ(poDodaniu, 2);
    EXPECT_EQ(zaleznaPoDodaniu, FormatujKwote(*Currency::parse(QStringLiteral("133.00"))));
    EXPECT_EQ(zaleznaPoPoprawie, FormatujKwote(*Currency::parse(QStringLiteral("60.00"))));
    // "Wiele pozycji VAT" settles what its positions settle: 61.50 and 12.30.
    EXPECT_EQ(rozrachunkiPoPoprawie, FormatujKwote(*Currency::parse(QStringLiteral("73.80"))));
    EXPECT_EQ(wartoscPoPoprawie, rozrachunkiPoPoprawie);
    // Cancelled: the new position is gone, the edited one as it was.
    EXPECT_EQ(pozycji(id), 1);
    // While the form was open this amount stood at 50.00.
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTADONADRZEDNEGO FROM RV_ZAPIS WHERE ID = 9001")).toLongLong(),
              r("123.00"));
}

// Each case enters the same sale of 1000.00 net and 230.00 VAT, so a difference in WARTOSC can
// come from the chosen button alone.
TEST_P(EntryPositions, TheChosenAmountToSettleIsWhatTheSaveWrites)
{
    // One row per button. The index of the button is also the value expected in
    // RODZAJKWOTYROZRACH.
    struct Przypadek {
        int rodzaj;              // "Netto", "Brutto", "Inna"
        const char* wpisana;     // typed under "Inna"
        const char* wartosc;     // WARTOSC written
        bool dostepna;           // EWartoscDokumentu editable
    } const przypadki[] = {
        {0, nullptr, "1000.00", false},
        {1, nullptr, "1230.00", false},
        {2, "500,01", "500.01", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        // Each case starts from an empty table, so no earlier entry with the number FV/1 is
        // around.
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        QString pokazana;
        // Starts as the wrong answer, so the comparison fails if the callback does not set it.
        bool dostepna = !p.dostepna;
        gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
            sprzedaz(f);
            // The button is clicked after the amounts are in, so the shown value must follow from
            // amounts already entered.
            f->BKwotaRozrachunku[std::size_t(p.rodzaj)]->click();
            dostepna = f->EWartoscDokumentu->isEnabled();
            // Typing is possible under the third choice alone; there the comma form "500,01" has
            // to arrive as 500.01.
            if (p.wpisana)
                wpiszTekst(f->EWartoscDokumentu, QString::fromLatin1(p.wpisana));
            pokazana = f->EWartoscDokumentu->text();
            zatwierdz(f);
        });
        qx::RecordingPresenter komunikaty;
        const QString id = dodaj();
        // Without an id the queries below would have no row to read, so the test stops here.
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(dostepna, p.dostepna);
        EXPECT_EQ(pokazana, FormatujKwote(*Currency::parse(QString::fromLatin1(p.wartosc))));
        EXPECT_EQ(scalar(QStringLiteral("SELECT WARTOSC FROM RV_ZAPIS WHERE ID = ?"), {id.toInt()}).toLongLong(),
                  r(p.wartosc));
        EXPECT_EQ(scalar(QStringLiteral("SELECT RODZAJKWOTYROZRACH FROM RV_ZAPIS WHERE ID = ?"), {id.toInt()}).toInt(),
                  p.rodzaj);
        // The net stays the net: only the amount to settle follows the choice.
        EXPECT_EQ(scalar(QStringLiteral("SELECT N23 FROM RV_ZAPIS WHERE ID = ?"), {id.toInt()}).toLongLong(),
                  r("1000.00"));
    }
}

// The entry of 100.01 net and 23.00 VAT is split by the dialog into two positions, which are read
// back while the form is open. After the cancel the entry must stand alone with its old type and
// amounts.
TEST_P(EntryPositions, AdvancedSplitsIntoDAndNAndCancelRemovesThem)
{
    const int id = zakup();
    // Half of the car's VAT is deductible.
    exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, PROCODLVAT) "
                        "VALUES (?, ?, ?, ?, 500000)"),
         {Samochod, Firma, QStringLiteral("Skoda"), QStringLiteral("WE 12345")});
    QString kolumna, typPo, samochodPo;
    bool samochodPrzed = true;
    bool widoczny = false, dostepnyPo = true, typDostepnyPo = true;
    int wiersze = -1;
    QList<QVariantList> pozycjePo;
    QList<RecordedMessage> komunikaty;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        qx::RecordingPresenter p;
        kolumna = f->CKolumna->currentText();
        widoczny = !f->BZaawansowane->isHidden();
        samochodPrzed = !f->gbKosztySamochodu->isHidden();
        // The dialog opens during the click below, so its callback is armed first. It picks the
        // car and the register by id and accepts; if the dialog refuses, its reason is reported
        // and it is closed, since it would otherwise block the run.
        gdyOtwarte<qx::vehicles_ui::TFKsiegowaniaRozszerzone>([](qx::vehicles_ui::TFKsiegowaniaRozszerzone* o) {
            o->WybierzUsunSamochodKoszty->UstawId(QString::number(Samochod));
            o->WybierzUsunRejestrVATKoszty->UstawId(QString::number(Zakupy));
            o->rbArt23Tak->setChecked(true);
            o->accept();
            if (o->isVisible()) {
                ADD_FAILURE() << o->OstatniaOdmowa.toStdString();
                o->reject();
            }
        });
        f->BZaawansowane->click();
        // Read before the cancel, while the rows exist inside the transaction. The order by
        // ODLICZENIE_VAT puts the row with 1 before the row with 4, which fixes the places in the
        // list.
        for (auto w = polaczenie().exec(QStringLiteral("SELECT ODLICZENIE_VAT, N23, V23, ID_SAMOCHODU FROM RV_ZAPIS "
                                                       "WHERE IDDOKUMENTUNADRZEDNEGO = ? ORDER BY ODLICZENIE_VAT"),
                                        qx::db::Params(QVariantList{id}));
             !w.eof(); w.next())
            pozycjePo.append({w.value(0).toInt(), w.value(1).toLongLong(), w.value(2).toLongLong(), w.value(3).toInt()});
        wiersze = f->dbgPozycjeVAT->rowCount();
        typPo = f->CTypVAT->currentText();
        typDostepnyPo = f->CTypVAT->isEnabled();
        dostepnyPo = f->BZaawansowane->isEnabled();
        samochodPo = f->gbKosztySamochodu->isHidden() ? QString() : f->lbOpisSamochodu->text();
        komunikaty = p.messages();
        f->QDialog::done(QDialog::Rejected);
    });
    EXPECT_FALSE(popraw(id));
    for (const RecordedMessage& m : komunikaty)
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_TRUE(kolumna.contains(QStringLiteral("pozostałe koszty"))) << kolumna.toStdString();
    EXPECT_TRUE(widoczny);
    // D deducts half, N takes the odd grosz; VAT 11.50 each.
    ASSERT_EQ(pozycjePo.size(), 2);
    // The halves add up again: 50.00 and 50.01 make 100.01, 11.50 twice makes 23.00.
    EXPECT_EQ(pozycjePo[0], (QVariantList{1, r("50.00"), r("11.50"), Samochod}));
    EXPECT_EQ(pozycjePo[1], (QVariantList{4, r("50.01"), r("11.50"), Samochod}));
    EXPECT_EQ(wiersze, 2);
    EXPECT_EQ(typPo, QStringLiteral("Wiele pozycji VAT"));
    EXPECT_FALSE(typDostepnyPo);
    EXPECT_FALSE(dostepnyPo);   // once per editing
    // The car's box was hidden before the split and names the car after it.
    EXPECT_FALSE(samochodPrzed);
    EXPECT_EQ(samochodPo, QStringLiteral("Skoda WE 12345"));
    // Cancel: no position, the entry as it was.
    EXPECT_EQ(pozycji(id), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYP_VAT FROM RV_ZAPIS WHERE ID = ?"), {id}).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT N23 FROM RV_ZAPIS WHERE ID = ?"), {id}).toLongLong(), r("100.01"));
    // The condition is true for each row, so this counts the whole table: the entry alone is left.
    EXPECT_EQ(liczba(QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(polaczenie().transactionDepth(), 0);
}

// Runs each test above once for every engine that engines() returns, named by engineName.
INSTANTIATE_TEST_SUITE_P(Engines, EntryPositions, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_positions
} // namespace qx::test
