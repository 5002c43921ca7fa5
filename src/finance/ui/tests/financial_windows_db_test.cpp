// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "finance/document_rules.h"
#include "finance/document_settlement.h"
#include "finance/financial_documents.h"
#include "finance/list_conditions.h"
#include "finance/transfer_print.h"
#include "finance_ui/financial_document_form.h"
#include "finance_ui/financial_documents_list.h"
#include "finance_ui/transfer_print_ui.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/filter_node.h"
#include "framework/filters/sql_info.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "reports/drukowanie.h"
#include "reports/wybierz_wydruk.h"
#include "rights_windows_fixture.h"
#include "search_ui/properties_frame.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace qx::test {
namespace financial_windows {
namespace {

using namespace qx::finance;
using namespace qx::finance_ui;

// Exercises the document form, the list and the prints against a real database, once for each
// engine. A typical test fills the global presets or saves a document, arms gdyOtwarte with what
// to do in the window, and only then makes the blocking call that opens it. Values seen inside the
// window are copied out and checked with the database afterwards. Printed pages are checked by
// reading the text back from a PDF. Amounts are raw Currency units, 10000 to a whole one, so
// zl(1234) + 5600 is 1234.56.
qlonglong zl(qlonglong z)
{
    return z * 10000;
}

QString tekstPdf(const QString& pdf)
{
    QProcess p;
    // The -layout switch keeps the words where they stand on the page, which the checks on
    // separate boxes rely on, and the final dash sends the text to standard output. If the tool
    // cannot run, the result is empty and the text checks fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Seeds fixed ids that the tests use directly: firm 3 with account 3, contractor 5 with account 1,
// and tax office 9 with account 2.
class FinancialWindows : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it is tested
        // here before the tables are filled.
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP) values (3, 'Firma 3', 'Firma Trzecia', "
                            "'111-222-33-44')"));
        exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, KOD_POCZTOWY, "
                            "MIEJSCOWOSC, ULICA_LOKAL) values (5, 3, 'K5', 'Kontrahent 5', '00-001', 'Warszawa', 'Polna 1')"));
        // The account numbers contain a dash on purpose: the print tests check how it is turned
        // into spacing.
        exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_RACHUNKU, ID_KONTRAHENTA, NUMER_RACHUNKU) values "
                            "(1, 5, '11112222-3333')"));
        exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, KOD_POCZTOWY, MIEJSCOWOSC) values (9, 'Urząd Skarbowy', "
                            "'30-001', 'Kraków')"));
        exec(QStringLiteral("insert into RACHUNEK_URZEDU (ID_RACHUNKU, ID_URZEDU, NUMER_RACHUNKU) values (2, 9, '55556666-7777')"));
        exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) values (3, 3, '99990000-1111')"));
        enterFirm(3);
        // The windows read these globals for the firm, the month and the year. March 2024 is where
        // the tax period fields get their 24 and 03 from.
        AktualnaFirma.Id = 3;
        AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia");
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyRok = 2024;
        // The presets outlive a test, so they are cleared to keep one test's values out of the
        // next one's form.
        NowyDokumentFinansowy = {};
    }
    qlonglong liczba(const QString& sql)
    {
        auto r = db().connection(qx::db::LogicalConnection::Edit).exec(sql);
        // No row gives -1, which cannot be mistaken for a count of 0.
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    QString tekst(const QString& sql)
    {
        auto r = db().connection(qx::db::LogicalConnection::Edit).exec(sql);
        // A missing row, a null and an empty string give three different texts, so a test can
        // require a real null in the column.
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).isNull() ? QStringLiteral("<null>") : r.value(0).toString();
    }
    // Opens the form and blocks until it closes, so the gdyOtwarte action must be armed first.
    // Returns the new id as text, or an empty string when the add was cancelled.
    QString dodaj() { return AddRecordSimple(*dm, TypDokumentuFinansowego, nullptr, &dm->EditCommand, false, 0, true); }
    void zapis(int id, qlonglong wartosc)
    {
        // The amount left starts equal to the value, so a new entry is wholly unsettled. Its
        // number follows the id: entry 1 is FZ/1.
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, WARTOSC, POZOSTALO, "
                            "ID_KONTRAHENTA, TYP_KONTRAHENTA, KOLUMNA) values (?, 3, ?, ?, 2, ?, ?, 5, 'K', 10)"),
             {id, QDate(2024, 1, 15), QStringLiteral("FZ/%1").arg(id), wartosc, wartosc});
    }
    // A saved transfer of the firm: kind, amount, payee K 5.
    int dokument(int typ, qlonglong kwota, int dzien = 1)
    {
        auto& c = db().connection(qx::db::LogicalConnection::Edit);
        // Goes the same way as a real add: a row is reserved first, then read, filled in and saved
        // under the id it already has.
        TDokumentFinansowy d = WczytajDokument(c, DodajDokument(c, 3));
        d.IdTypu = typ;
        d.Kwota = Currency::fromRaw(kwota);
        d.Data = QDate(2024, 2, dzien);
        d.TypPlatnika = QStringLiteral("K");
        d.IdPlatnika = 5;
        d.NazwaPlatnika = QStringLiteral("Kontrahent 5");
        d.NrRachunkuPlatnika = QStringLiteral("11112222-3333");
        d.IdRachunku = 3;
        d.Tytulem = QStringLiteral("Zapłata");
        ZapiszDokument(c, d);
        return d.Id;
    }
};

TEST_P(FinancialWindows, AnOfficeTransferSavesItsTaxStringAndAContractorsLeavesItUnset)
{
    // Only the payee's kind and id are preset; the name and account expected below must be looked
    // up from the seeded office.
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("U");
    NowyDokumentFinansowy.IdPlatnika = 9;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Kwota = Currency::fromRaw(zl(120));
    NowyDokumentFinansowy.Tytulem = QStringLiteral("VAT za luty");
    bool zakladka = false;
    int tryb = -1;
    // The action runs while the dialog is open inside dodaj(), which is why the results are kept
    // in variables outside it.
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        zakladka = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabPodatkowy));
        tryb = f->ETypOperacji->count();
        EXPECT_EQ(f->EPlatnik->text(), QStringLiteral("Urząd Skarbowy"));
        EXPECT_EQ(f->ERachunekPlatnika->text(), QStringLiteral("55556666-7777"));
        EXPECT_EQ(f->ERachunek->text(), QStringLiteral("99990000-1111"));
        // Year and month come from the current month set in SetUp(), March 2024.
        EXPECT_EQ(f->EOkres1->text(), QStringLiteral("24"));
        EXPECT_EQ(f->EOkres3->text(), QStringLiteral("03"));
        // A picture is written only when a path for it has been configured; the checks do not
        // depend on it.
        if (const QString z = ScreenshotPath(QStringLiteral("finance-document-form.png")); !z.isEmpty())
            f->grab().save(z);
        f->BOK->click();
    });
    const QString id = dodaj();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(zakladka);
    EXPECT_EQ(tryb, 5);   // a preset kind keeps the list to its direction
    // The tax string has a fixed length, so 49 characters are expected although few of its fields
    // were filled in.
    EXPECT_EQ(tekst(QStringLiteral("select CIAG_PODATKOWY from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = ") + id)
                  .size(),
              49);
    // OK turns the reserved, hidden row into a visible one.
    EXPECT_EQ(liczba(QStringLiteral("select UKRYTY from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = ") + id), 0);

    // The presets are filled in again because the first form used them up.
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("K");
    NowyDokumentFinansowy.IdPlatnika = 5;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Kwota = Currency::fromRaw(zl(10));
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Faktura");
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        // The variable still holds true from the office transfer, so the false expected below can
        // only come from this second form.
        zakladka = f->PageControl->isTabVisible(f->PageControl->indexOf(f->TabPodatkowy));
        EXPECT_EQ(f->EAdresPlatnika->text(), QStringLiteral("00-001 Warszawa, Polna 1"));
        f->BOK->click();
    });
    const QString drugi = dodaj();
    ASSERT_FALSE(drugi.isEmpty());
    EXPECT_FALSE(zakladka);
    // Requires a null and not merely an empty text, which tekst() tells apart.
    EXPECT_EQ(tekst(QStringLiteral("select CIAG_PODATKOWY from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = ")
                    + drugi),
              QStringLiteral("<null>"));
    EXPECT_EQ(tekst(QStringLiteral("select NR_RACHUNKU_PLATNIKA from RV_DOKUMENT_FINANSOWY where "
                                   "ID_DOKUMENTU_FINANSOWEGO = ")
                    + drugi),
              QStringLiteral("11112222-3333"));
}

// Ctrl+D on the form prints what the screen holds, saved or not; a save of
// a monitored type writes its history entry, an unmonitored one none.
TEST_P(FinancialWindows, TheHiddenPrintTakesTheScreenAndASaveWritesItsHistory)
{
    // The options are global, so the whole array is copied here and put back before the last
    // comparison.
    const auto monit = OpcjeProgramu.Monit;
    // The monitoring switch sits at the same position in Monit as the type has in
    // TypyMonitorowane. A type that is not found gives the array's size, which the assertion below
    // catches before the index is used.
    const std::size_t typ36 =
        std::size_t(std::find(TypyMonitorowane.begin(), TypyMonitorowane.end(), TypDokumentuFinansowego) -
                    TypyMonitorowane.begin());
    ASSERT_LT(typ36, TypyMonitorowane.size());
    // The history row stores the firm's short name, which SetUp() leaves unset.
    AktualnaFirma.Nazwa = QStringLiteral("Firma 3");
    // Gives one text per history row in the order written: operation, number, owner's id and
    // owner's name, for example 1 P/7 3 Firma 3.
    const auto historia = [this](const QString& id) {
        QStringList w;
        for (auto r = db().connection(qx::db::LogicalConnection::Edit)
                          .exec(QStringLiteral("select TypOperacji, NrDokumentu, IDWlasciciela, NazwaWlasciciela from "
                                               "RV_HISTORIA where IDTypu = 36 and IDOryginalu = ? order by ID"),
                                qx::db::Params(QVariantList{id.toInt()}));
             !r.eof(); r.next())
            w << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                   r.value(3).toString());
        return w;
    };

    // With monitoring off for this type the save must succeed and still leave the history empty.
    OpcjeProgramu.Monit[typ36] = 0;
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("K");
    NowyDokumentFinansowy.IdPlatnika = 5;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Kwota = Currency::fromRaw(zl(10));
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Bez historii");
    gdyOtwarte<TFDokumentFinansowy>([](TFDokumentFinansowy* f) { f->BOK->click(); });
    const QString bez = dodaj();
    ASSERT_FALSE(bez.isEmpty());
    EXPECT_TRUE(historia(bez).isEmpty());

    OpcjeProgramu.Monit[typ36] = 1;
    // The print dialog is one shared object, so the mode and the file chooser set here have to be
    // reset after the print.
    TFDrukowanie& dialog = Drukowanie();
    const QString pdf = folder.filePath(QStringLiteral("z_ekranu.pdf"));
    dialog.TrybWydruku = TFDrukowanie::TrybPlikPdf;
    dialog.WyslijEmail = false;
    // Stands in for the file chooser and answers with the fixed path, but only when a PDF is asked
    // for.
    dialog.WybierzPlik = [pdf](QWidget*, bool jakoPdf) { return jakoPdf ? pdf : QString(); };
    // The form took the presets whole: a second caller sets them again.
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("K");
    NowyDokumentFinansowy.IdPlatnika = 5;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Faktura");
    bool wydrukowany = false;
    // No amount is preset this time, so the 321 found in the print can only come from the field on
    // the screen.
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        f->ENumer->setText(QStringLiteral("P/7"));
        f->ETytulem->setText(QStringLiteral("Tytuł z ekranu"));
        f->EKwota->UstawKwote(Currency::fromRaw(zl(321)));
        f->activateWindow();
        // Key presses reach a shortcut only in the active window, so the test waits for the
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
        // Looked up before OK is pressed, which proves that the print did not need a saved
        // document.
        wydrukowany = QFile::exists(pdf);
        f->BOK->click();
    });
    const QString id = dodaj();
    // Puts the shared dialog back before the assertions, which may leave the test early.
    dialog.WybierzPlik = {};
    dialog.TrybWydruku = TFDrukowanie::TrybDruk;
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(wydrukowany);
    // Before the save: the typed title and amount, the payee the receiver,
    // both accounts by the dash rule.
    const QString t = tekstPdf(pdf);
    // The form is printed in two copies, so each text must appear at least twice. The dash in the
    // accounts becomes a space: 11112222-3333 is printed as 11112222 3333.
    for (const QString& w : {QStringLiteral("Tytuł z ekranu"), FormatujKwote(Currency::fromRaw(zl(321))),
                             QStringLiteral("Kontrahent 5"), QStringLiteral("11112222 3333"),
                             QStringLiteral("99990000 1111"), QStringLiteral("Firma Trzecia")})
        EXPECT_GE(t.count(w), 2) << w.toStdString() << "\n" << t.toStdString();

    // Changing only the number lets the history show that the second entry took the new value
    // while the first kept the old one.
    gdyOtwarte<TFDokumentFinansowy>([](TFDokumentFinansowy* f) {
        f->ENumer->setText(QStringLiteral("P/7a"));
        f->BOK->click();
    });
    EXPECT_TRUE(EditRecord(*dm, TypDokumentuFinansowego, nullptr, &dm->EditCommand, true, id, false));
    OpcjeProgramu.Monit = monit;
    // The add (1) and the edit (0), each with the number it was saved with.
    EXPECT_EQ(historia(id), (QStringList{QStringLiteral("1 P/7 3 Firma 3"), QStringLiteral("0 P/7a 3 Firma 3")}));
}

// The form's print of an office transfer without a NIP: every field of the
// tax string in its own box (the 14 blanks of the NIP kept).
TEST_P(FinancialWindows, TheFormsPrintOfATaxTransferWithoutANipKeepsEachFieldInItsBox)
{
    TFDrukowanie& dialog = Drukowanie();
    const QString pdf = folder.filePath(QStringLiteral("podatkowy.pdf"));
    dialog.TrybWydruku = TFDrukowanie::TrybPlikPdf;
    dialog.WyslijEmail = false;
    dialog.WybierzPlik = [pdf](QWidget*, bool jakoPdf) { return jakoPdf ? pdf : QString(); };
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("U");
    NowyDokumentFinansowy.IdPlatnika = 9;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Kwota = Currency::fromRaw(zl(120));
    NowyDokumentFinansowy.Tytulem = QStringLiteral("VAT za luty");
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        // Typed in rather than preset, since the print must take the tax fields from the screen.
        f->ESymbol->setCurrentText(QStringLiteral("VAT7"));
        // The empty NIP is the point of the test: if its place were dropped from the string, the
        // fields after it would move into the wrong boxes.
        f->ENIP->clear();
        f->ETyp->setText(QStringLiteral("N"));
        // Completes the period: year 24, the letter M and month 03 must be printed together as
        // 24M03.
        f->EOkres2->setCurrentText(QStringLiteral("M"));
        f->EIdentyfikacja->setText(QStringLiteral("zobowiazanie1"));
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
        // Cancelled after printing, so the result of dodaj() is of no interest here.
        f->BAnuluj->click();
    });
    dodaj();
    dialog.WybierzPlik = {};
    dialog.TrybWydruku = TFDrukowanie::TrybDruk;
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = tekstPdf(pdf);
    // Both copies: the identification and the period in their boxes, the
    // symbol apart from them.
    EXPECT_EQ(t.count(QStringLiteral("zobowiazanie1")), 2) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("24M03")), 2) << t.toStdString();
    // Had the fields run together, the symbol would follow the period directly in the page text.
    EXPECT_FALSE(t.contains(QStringLiteral("24M03 VAT7"))) << t.toStdString();
}

TEST_P(FinancialWindows, ACancelledAddLeavesNoRowAndACancelledEditWritesNothing)
{
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Porzucony");
    gdyOtwarte<TFDokumentFinansowy>([](TFDokumentFinansowy* f) { f->BAnuluj->click(); });
    EXPECT_TRUE(dodaj().isEmpty());
    // Counts hidden rows too, so the reserved row itself must be gone and not just unlisted.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY")), 0);
    const int id = dokument(PrzelewWychodzacy, zl(50));
    gdyOtwarte<TFDokumentFinansowy>([](TFDokumentFinansowy* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Zmiana danych na dokumencie finansowym"));
        EXPECT_EQ(f->EPlatnik->text(), QStringLiteral("Kontrahent 5"));
        f->ETytulem->setText(QStringLiteral("Zmieniony"));
        f->EKwota->UstawKwote(Currency::fromRaw(zl(70)));
        f->BAnuluj->click();
    });
    // A question raised during the edit gets the answer No instead of waiting for a user.
    RecordingPresenter p({IDNO});
    EXPECT_FALSE(EditRecord(*dm, TypDokumentuFinansowego, nullptr, &dm->EditCommand, true, QString::number(id), false));
    // No condition is needed: the cancelled add left nothing, so the edited document is the only
    // row.
    EXPECT_EQ(tekst(QStringLiteral("select TYTULEM from RV_DOKUMENT_FINANSOWY")), QStringLiteral("Zapłata"));
    EXPECT_EQ(liczba(QStringLiteral("select KWOTA from RV_DOKUMENT_FINANSOWY")), zl(50));
}

TEST_P(FinancialWindows, AnEditKeepsItsFirmAndTheAccountsItHolds)
{
    const int id = dokument(PrzelewWychodzacy, zl(50));
    auto& c = db().connection(qx::db::LogicalConnection::Edit);
    // An office's transfer of the firm's buffer, to an account other than
    // the office's default.
    TDokumentFinansowy d = WczytajDokument(c, id);
    // The sign matters: the current firm is 3, and a form that wrote the current firm's id would
    // turn -3 into 3.
    d.IdFirmy = -3;
    d.TypPlatnika = QStringLiteral("U");
    d.IdPlatnika = 9;
    // Differs from the seeded 55556666-7777, so a form that looked up the office's account again
    // on opening would be noticed.
    d.NrRachunkuPlatnika = QStringLiteral("12-34");
    d.CiagPodatkowy = TCiagPodatkowy().Zbuduj();
    ZapiszDokument(c, d);
    gdyOtwarte<TFDokumentFinansowy>([](TFDokumentFinansowy* f) {
        EXPECT_EQ(f->ERachunekPlatnika->text(), QStringLiteral("12-34"));
        EXPECT_EQ(f->EPlatnik->text(), QStringLiteral("Urząd Skarbowy"));
        // Only the title is changed; the firm and both accounts must come through the save as they
        // were.
        f->ETytulem->setText(QStringLiteral("Zmieniony"));
        f->BOK->click();
    });
    EXPECT_TRUE(EditRecord(*dm, TypDokumentuFinansowego, nullptr, &dm->EditCommand, true, QString::number(id), false));
    d = WczytajDokument(c, id);
    EXPECT_EQ(d.IdFirmy, -3);
    EXPECT_EQ(d.NrRachunkuPlatnika, QStringLiteral("12-34"));
    EXPECT_EQ(d.IdRachunku, 3);
    EXPECT_EQ(d.Tytulem, QStringLiteral("Zmieniony"));
}

TEST_P(FinancialWindows, SettlementRowsLockPayeeAmountAndKindUntilTheLastGoes)
{
    // The entries of 30 and 40 together exceed the document's 50, so both get a settlement row and
    // nothing is left.
    zapis(1, zl(30));
    zapis(2, zl(40));
    NowyDokumentFinansowy.TypPlatnika = QStringLiteral("K");
    NowyDokumentFinansowy.IdPlatnika = 5;
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;
    NowyDokumentFinansowy.Kwota = Currency::fromRaw(zl(50));
    NowyDokumentFinansowy.Tytulem = QStringLiteral("Rozliczenie");
    NowyDokumentFinansowy.ZapisyDoRozliczenia = {2, 1};
    QStringList przed, po;
    // Sums up four controls in one list, naming those that are enabled and putting a dash for the
    // others, so a failure shows which one differs.
    auto stan = [](TFDokumentFinansowy* f) {
        return QStringList{f->EKwota->isEnabled() ? "kwota" : "-", f->BPlatnik->isEnabled() ? "platnik" : "-",
                           f->ETypOperacji->isEnabled() ? "rodzaj" : "-", f->BTyp[1]->isEnabled() ? "typ" : "-"};
    };
    int wierszy = 0;
    QString pozostalo;
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        wierszy = f->GridRozrachunki->rowCount();
        przed = stan(f);
        f->PageControl->setCurrentWidget(f->TabRozrachunki);
        pozostalo = f->LPozostalo->text();
        {
            // Nothing is left: "Wybierz" says so.
            RecordingPresenter p;
            f->BWybierzClick();
            ASSERT_EQ(p.messages().size(), 1);
            EXPECT_EQ(p.messages()[0].text, QStringLiteral("Kwota 'pozostało do rozliczenia' jest równa zero"));
        }
        // The two rows are removed in two ways, the first with the button and the second with the
        // keyboard.
        f->GridRozrachunki->setCurrentCell(0, 0);
        f->BUsun->click();
        // The last by Del in the grid, as "&Usun" is pressed.
        f->GridRozrachunki->setCurrentCell(0, 0);
        f->GridRozrachunki->setFocus();
        // The Del key works as a shortcut here, so the window must be active before it is sent.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->GridRozrachunki, Qt::Key_Delete);
        // A shortcut presses its button the way a click does, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->GridRozrachunki->rowCount() == 0; }, 3000));
        po = stan(f);
        // The removals are cancelled together with the add, and the checks below look at the
        // tables after both.
        f->BAnuluj->click();
    });
    dodaj();
    EXPECT_EQ(wierszy, 2);
    EXPECT_EQ(przed, (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(po, (QStringList{"kwota", "platnik", "rodzaj", "typ"}));
    EXPECT_EQ(pozostalo, FormatujKwote(Currency()));
    // Everything went with the cancelled add's transaction.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK")), 0);
    // Entry 1 has its full 30 left again, so the reduction made by the settlement was undone too.
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 1")), zl(30));
}

TEST_P(FinancialWindows, TheIncomeTaxModeAsksForTheOwnersAccount)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (7, 'Nowak', 'Jan')"));
    // The owner's row has no account, which is what should leave the account field empty and bring
    // up the message.
    AktualnyUdzialowiec.Id = 7;
    NowyDokumentFinansowy.KontekstWyboru = QStringLiteral("PIT");
    NowyDokumentFinansowy.IdTypu = PrzelewWychodzacy;   // the firm's account may be picked
    // Starts with a question mark so that the empty text expected below must have been read from
    // the form.
    QString rachunek = QStringLiteral("?");
    QList<RecordedMessage> komunikaty;
    gdyOtwarte<TFDokumentFinansowy>([&](TFDokumentFinansowy* f) {
        rachunek = f->ERachunek->text();
        // Created inside the action, so it collects only the messages raised by the key press.
        RecordingPresenter p;
        // The space bar in the account field is its pick button.
        QTest::keyClick(f->ERachunek, Qt::Key_Space);
        komunikaty = p.messages();
        f->BAnuluj->click();
    });
    dodaj();
    // Another global shared by the tests, cleared as soon as the form has closed.
    AktualnyUdzialowiec = {};
    EXPECT_TRUE(rachunek.isEmpty());
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].text, QStringLiteral("Musisz wybrać rachunek do rozliczania podatku dochodowego z poziomu "
                                                 "edycji danych udziałowca."));
    EXPECT_EQ(komunikaty[0].caption, QStringLiteral("Uwaga"));
}

TEST_P(FinancialWindows, TheTransferPageAndTheKindsWithoutAPrint)
{
    // The amount 1234.56 has a fraction, so the voucher's amount in words must also show 56/100.
    const int id = dokument(PrzelewWychodzacy, zl(1234) + 5600);
    auto& c = db().connection(qx::db::LogicalConnection::Edit);
    TDokumentFinansowy d = WczytajDokument(c, id);
    // The transfer needs the firm's account 3; the cash voucher further down passes 0 for the
    // account because it prints none.
    const QVariantList s = BlokPrzelewu(d, StronaFirmy(c, 3, 3, d.Data), {d.Tytulem}, QString());
    const QString pdf = folder.filePath(QStringLiteral("przelew.pdf"));
    ASSERT_TRUE(ZapiszPrzelewPdf(pdf, 1, s));
    const QString t = tekstPdf(pdf);
    // 2024: the payee's account by the 2012 rule, the firm's by the dash.
    for (const QString& w : {QStringLiteral("Kontrahent 5"), QStringLiteral("11 11222233 33"),
                             QStringLiteral("99990000 1111"), QStringLiteral("Firma Trzecia"), QStringLiteral("Zapłata"),
                             FormatujKwote(Currency::fromRaw(zl(1234) + 5600)), QStringLiteral("nazwa odbiorcy")})
        EXPECT_EQ(t.count(w) >= 2, true) << w.toStdString() << "\n" << t.toStdString();
    // The same document is turned into a cash receipt in memory only; nothing is saved, since the
    // page is built from the record.
    d.IdTypu = DokumentKP;
    d.Numer = QStringLiteral("KP/1");
    const QString kasa = folder.filePath(QStringLiteral("kp.pdf"));
    ASSERT_TRUE(ZapiszPrzelewPdf(kasa, 2, BlokKasowy(d, StronaFirmy(c, 3, 0, d.Data), QString())));
    const QString k = tekstPdf(kasa);
    // Two copies, each with the amount in words and the cashier's box.
    EXPECT_EQ(k.count(QStringLiteral("KP nr KP/1")), 2) << k.toStdString();
    EXPECT_EQ(k.count(QStringLiteral("Kasa przyjęła")), 2);
    EXPECT_TRUE(k.contains(QStringLiteral("oryginał")) && k.contains(QStringLiteral("kopia")));
    EXPECT_EQ(k.count(QStringLiteral("jeden tysiąc dwieście trzydzieści cztery złote 56/100")), 2) << k.toStdString();
    EXPECT_EQ(k.count(QStringLiteral("Kasjer")), 2);
    EXPECT_EQ(k.count(QStringLiteral("Wpłacił")), 2);
    if (const QString z = ScreenshotPath(QStringLiteral("finance-przelew.png")); !z.isEmpty()) {
        QImage obraz(827, 1169, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        RysujPrzelew(p, QRectF(0, 0, 827, 1169), 1, s);
        p.end();
        obraz.save(z);
    }
    struct Case {
        // Kind of document, the message expected for it, and the icon part of the message box
        // flags.
        int typ;
        const char* komunikat;
        int ikona;
    };
    const Case cases[] = {{Kompensata, "Wydruk dla dokumentu kompensaty pojawi się w następnej wersji programu.", 64},
                          {KompensataPrzychodzaca, "Wydruk dla dokumentu kompensaty pojawi się w następnej wersji programu.", 64},
                          {PlatnoscWychodzaca, "Dla tego typu dokumentu nie przewidziano wydruku", 48},
                          {PlatnoscPrzychodzaca, "Dla tego typu dokumentu nie przewidziano wydruku", 48}};
    for (const Case& c : cases) {
        // A new presenter for each kind, so the single message counted below belongs to this kind
        // alone.
        RecordingPresenter p;
        d.IdTypu = c.typ;
        DrukujPrzelew(d);
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, QString::fromUtf8(c.komunikat));
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Uwaga !"));
        // The mask 0xF0 keeps the icon bits and drops the buttons: 64 is 0x40 and 48 is 0x30.
        EXPECT_EQ(p.messages()[0].flags & 0xF0, c.ikona);
    }
}

TEST_P(FinancialWindows, ASavedTransferPrintsWhereThePrintDialogLastSentReports)
{
    const int id = dokument(PrzelewWychodzacy, zl(75));
    TFDrukowanie& dialog = Drukowanie();
    const QString pdf = folder.filePath(QStringLiteral("zapisany.pdf"));
    dialog.TrybWydruku = TFDrukowanie::TrybPlikPdf;
    dialog.WyslijEmail = false;
    dialog.WybierzPlik = [pdf](QWidget*, bool jakoPdf) { return jakoPdf ? pdf : QString(); };
    // Takes only the id, so the payee and amount found in the PDF must have been read from the
    // database.
    DrukujDokumentFinansowy(id);
    dialog.WybierzPlik = {};
    dialog.TrybWydruku = TFDrukowanie::TrybDruk;
    const QString t = tekstPdf(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Kontrahent 5"))) << t.toStdString();
    EXPECT_TRUE(t.contains(FormatujKwote(Currency::fromRaw(zl(75)))));
}

// The list's rows under one condition value, read by the list's statement.
QList<qint64> wiersze(TFDokumentFinansowyB* okno, TFilterComponent& warunek, int wartosc, qx::db::Connection& c)
{
    SQLInfo info;
    // The condition writes its SQL text and its own parameters into info, and both are needed for
    // the query.
    warunek.WarunekSQL(nullptr, wartosc, info);
    // Works on a copy, so the window's own parameters are not changed by the added condition.
    QVariantMap p = okno->BrowseDataSet.Parameters;
    p.insert(info.Parametry);
    QList<qint64> id;
    for (auto r = c.exec(okno->BrowseDataSet.SqlSource + QStringLiteral(" where ") + okno->BrowseDataSet.SqlMainFilter
                             + QStringLiteral(" and ") + info.Where + QStringLiteral(" order by id_dokumentu_finansowego"),
                         qx::db::Params(p));
         !r.eof(); r.next())
        id << r.value(0).toLongLong();
    return id;
}

TEST_P(FinancialWindows, TheListItsConditionsPrintsAndElectronicLine)
{
    // Three documents that differ in kind, direction and day, so each filter below picks a
    // different set of them.
    const int przelew = dokument(PrzelewWychodzacy, zl(100), 1);
    const int przychodzacy = dokument(PrzelewPrzychodzacy, zl(1234) + 5600, 2);
    const int kompensata = dokument(Kompensata, zl(30), 3);
    zapis(1, zl(40));
    {
        auto& c = db().connection(qx::db::LogicalConnection::Edit);
        // The settlement is made in a committed transaction of its own, so the list can see it
        // through its own connection.
        qx::db::Transaction t(c);
        // Settles the entry of 40 against the transfer of 100, which leaves that document partly
        // settled and the other two untouched.
        RozliczZapisy(c, {przelew, 3, PrzelewWychodzacy, {}, Currency::fromRaw(zl(100)), Currency::fromRaw(zl(100))}, {1},
                      false, 5);
        t.commit();
        DodajDokument(c, 3);   // a reserved row
    }
    auto* okno = dynamic_cast<TFDokumentFinansowyB*>(OpenBrowser(TypDokumentuFinansowego, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    // The list may not be loaded when OpenBrowser() returns, so the test waits up to five seconds
    // for it.
    EXPECT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
    // Four rows are in the table, but the reserved one is hidden and must not be listed.
    EXPECT_EQ(okno->DBGrid->Model()->rowCount(), 3);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Dokumenty finansowe"));
    auto& c = db().connection(qx::db::LogicalConnection::Browse);
    TFCDFTypDokumentu typ(&okno->Filtry);
    // Value 1 selects transfers of both directions and leaves out the compensation.
    EXPECT_EQ(wiersze(okno, typ, 1, c), (QList<qint64>{przelew, przychodzacy}));
    TFCRozliczanie stan(&okno->Filtry);
    // Value 2 finds the partly settled transfer; value 1 on the next check finds the two documents
    // with no settlement.
    EXPECT_EQ(wiersze(okno, stan, 2, c), QList<qint64>{przelew});
    EXPECT_EQ(wiersze(okno, stan, 1, c), (QList<qint64>{przychodzacy, kompensata}));
    TFCDFKierunek kierunek(&okno->Filtry);
    EXPECT_EQ(wiersze(okno, kierunek, 2, c), QList<qint64>{przychodzacy});

    // The cells of a document with nothing settled stay empty.
    okno->DBGrid->LocateId(przychodzacy);
    // The incoming transfer has nothing settled, so its percentage is 100 and all three special
    // columns should be blank when drawn.
    const QModelIndex wiersz = okno->DBGrid->currentIndex();
    for (int k = 0; k < okno->DBGrid->model()->columnCount(); ++k) {
        const QString naglowek = okno->DBGrid->model()->headerData(k, Qt::Horizontal).toString();
        if (naglowek != u"Pozostało" && naglowek != u"Pozost. [%]" && naglowek != u"TD")
            continue;
        QString t = okno->DBGrid->model()->index(wiersz.row(), k).data().toString();
        // The model must hold a text at first, otherwise the empty result below would not prove
        // that the drawing handler cleared it.
        EXPECT_FALSE(t.isEmpty());
        // The handler is called directly with a null painter: it draws nothing but still decides
        // the text.
        okno->DBGrid->OnDrawCell(okno->DBGrid->model()->index(wiersz.row(), k), nullptr, QRect(), t);
        EXPECT_TRUE(t.isEmpty()) << naglowek.toStdString();
    }

    // The electronic line: 1234.56 in grosze.
    const QString linia = okno->TekstElektroniczny({przychodzacy});
    EXPECT_TRUE(linia.startsWith(QStringLiteral("110,20240202,123456,99990000,0,\"99990000-1111\",\"11112222-3333\",")))
        << linia.toStdString();
    EXPECT_TRUE(linia.endsWith(QStringLiteral(",\"\",\"51\"\r\n")));

    // The third print only for a document with rows.
    int pozycji = -1;
    // The order matters: the loop ends on the outgoing transfer, which stays current and is the
    // document the Ctrl+R check below expects.
    for (const int dok : {przychodzacy, przelew}) {
        okno->DBGrid->LocateId(dok);
        gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* w) {
            pozycji = w->Drzewo()->topLevelItemCount();
            if (pozycji == 3)
                EXPECT_EQ(w->Drzewo()->topLevelItem(2)->text(0), QStringLiteral("Zestawienie rozliczanych dokumentów"));
            // Rejecting the choice ends BDrukujClick() before any right is checked or report
            // printed.
            w->reject();
        });
        okno->BDrukujClick();
        EXPECT_EQ(pozycji, dok == przelew ? 3 : 2);
    }
    // Ctrl+R reaches the hidden electronic button: the ids, then the lines.
    okno->show();
    okno->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
    // The key is sent to the grid, which shows that the window catches the shortcut even when a
    // child has the focus.
    okno->DBGrid->setFocus();
    {
        RecordingPresenter r;
        QTest::keyClick(okno->DBGrid, Qt::Key_R, Qt::ControlModifier);
        // Nothing is marked, so both messages concern the current row: its id alone, then its line
        // with 100.00 written as 10000.
        ASSERT_EQ(r.messages().size(), 2);
        EXPECT_EQ(r.messages()[0].text, QString::number(przelew));
        EXPECT_TRUE(r.messages()[1].text.startsWith(QStringLiteral("110,20240201,10000,")))
            << r.messages()[1].text.toStdString();
    }
    // The properties frame shows the current document while its button is down.
    okno->BWlasciwosciObiektu->setChecked(true);
    EXPECT_TRUE(okno->FrWlasciwosciObiektu->isVisible());
    // The frame's tree may fill a moment later, so its second column is searched repeatedly for up
    // to three seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !okno->FrWlasciwosciObiektu->Drzewo->findItems(QStringLiteral("przelew wychodzący"), Qt::MatchRecursive, 1)
                    .isEmpty();
    }, 3000));
    okno->BWlasciwosciObiektu->setChecked(false);
    if (const QString z = ScreenshotPath(QStringLiteral("finance-documents-list.png")); !z.isEmpty()) {
        okno->resize(1200, 500);
        QCoreApplication::processEvents();
        okno->grab().save(z);
    }

    // A locked month refuses the delete for a user who may not change it.
    addUser(1000002, {2});
    login(1000002);
    // Locks February 2024 for firm 3, the month in which all three documents are dated.
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, ?)"), {QDate(2024, 2, 1)});
    okno->DBGrid->LocateId(przelew);
    RecordingPresenter p;
    // Wrapped as the button's handler is, so the exception from the lock check arrives as a
    // message.
    WykonajZKomunikatem([okno] { okno->BDelClick(); });
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym"));
    // All three visible documents are still there; the hidden reserved row is left out of the
    // count.
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where UKRYTY = 0")), 3);
    // Nor may that user print the transfer of a document just saved.
    p.clear();
    EXPECT_FALSE(WykonajZKomunikatem([przelew] { DrukujDokumentFinansowy(przelew); }));
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, KomunikatOdmowy(QStringLiteral("RV.Rap.DokFin.Przel")));
    okno->close();
}

// Repeats every test above for each database engine that engines() returns, with the engine in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Db, FinancialWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace financial_windows
} // namespace qx::test
