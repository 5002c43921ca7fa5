// SPDX-License-Identifier: GPL-3.0-or-later
// The statement invoice form (type 77) through the record operations, on
// each engine: what each kind of firm sees and saves of the lump-sum kinds,
// the kind a stored split selects, the split cleared by a net change and
// refused until it adds up, the VAT lines by booking date, the questions
// of the number and the tax id, and "<Auto>" until "Zapisz".
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "statements_ui_fixture.h"
#include "shell/context/working_period.h"
#include "support/screenshots.h"
#include "support/qt_printers.h"
#include "support/when_modal.h"
#include "vat_ui/statements/statement_invoice_form.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace qx::test {
namespace statement_invoice_form {
namespace {

using vat_ui::TFFakturaSprzedazy;

// Turns a literal such as "123.00" into an amount. The parse result is dereferenced unchecked, so
// the text must be one that Currency::parse accepts. The database holds the same amounts as
// integers of 1/10000 zł: 100.00 is stored as 1000000.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// The form's picture for the documentation, when QX_SCREENSHOT_DIR names
// a folder.
void zdjecie(TFFakturaSprzedazy* f, QWidget* zakladka)
{
    if (ScreenshotFolder().isEmpty())
        return;
    // The tab shown before is put back after the picture. Otherwise the picture itself would leave
    // the rates tab in front, and the later check that a refused save turns to that tab would
    // prove nothing.
    QWidget* byla = f->pcFaktura->currentWidget();
    f->pcFaktura->setCurrentWidget(zakladka);
    SaveScreenshot(*f, QStringLiteral("vat-faktura-ryczalt.png"));
    f->pcFaktura->setCurrentWidget(byla);
}

// Opens the real form through AddRecord and EditRecord and drives it with a list of steps. Each
// test first sets AktualnaFirma.IdRodzaju, which decides what the form offers for the lump-sum
// kinds; dodaj or popraw then leaves the parameters in the global list, registers the steps and
// starts the operation. The steps run inside the open form and have to end it, with Zatwierdz for
// a save or reject for leaving. What was saved is read back from RV_FAKTURY by wiersz.
class StatementInvoiceForm : public statements_ui::StatementsUiDbTest {
protected:
    void SetUp() override
    {
        wejdz(QDate(2024, 3, 1));
        // StawkiRyczaltu is global and outlives the fixture, so its old values are kept here for
        // TearDown to put back.
        zapiszStawki = StawkiRyczaltu;
        // The position is what ties a rate to its kind: index 2 is 3, which the form lists as
        // "Handel      -  3.00 %". The arrays given to faktura follow the same order.
        StawkiRyczaltu = {8.5, 5.5, 3, 17, 20, 10};
        // Statement 1 of firm 3 is the parent of the invoices in these tests: parametry passes its
        // ID to the form and faktura writes it into ID_ZAPISU.
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED) "
                            "values (1, 3, 1, 'Z/1', '2024-03-31', 1)"));
    }
    void TearDown() override
    {
        StawkiRyczaltu = zapiszStawki;
        StatementsUiDbTest::TearDown();
    }
    // The booking date goes to the form as a parameter of its own and leaves the statement row at
    // 2024-03-31, so a test can move the date without touching the database.
    void parametry(const QDate& data = QDate(2024, 3, 31))
    {
        TListaParametrow::Dodaj(QStringLiteral("IDZapisu"), 1);
        TListaParametrow::Dodaj(QStringLiteral("DataKsiegowania"), data);
    }
    // Adds through the form; returns the new id or 0.
    int dodaj(std::function<void(TFFakturaSprzedazy*)> kroki, const QDate& data = QDate(2024, 3, 31))
    {
        parametry(data);
        // The steps are registered before AddRecord is called, because by the time it returns the
        // id the form has already been closed.
        gdyOtwarte<TFFakturaSprzedazy>([kroki](TFFakturaSprzedazy* f) { kroki(f); });
        // A form left without saving yields a value that converts to 0, which the tests compare
        // with.
        return AddRecord(*dm, 77, nullptr, &dm->EditCommand, true, true).toInt();
    }
    bool popraw(int id, std::function<void(TFFakturaSprzedazy*)> kroki, const QDate& data = QDate(2024, 3, 31))
    {
        parametry(data);
        gdyOtwarte<TFFakturaSprzedazy>([kroki](TFFakturaSprzedazy* f) { kroki(f); });
        // Returns whether the edit was saved. Tests that only look at the form and reject it
        // ignore the result.
        return EditRecord(*dm, 77, nullptr, &dm->EditCommand, true, QString::number(id), true);
    }
    // Gives the named columns as one line, such as "N0=400000 USLUGI=0", so a single comparison
    // covers them and a failure shows each name with its value. The column names are pasted into
    // the SQL text, so they must be literals of the tests; only the id is bound.
    QString wiersz(int id, const QString& kolumny)
    {
        QStringList t;
        const QStringList k = kolumny.split(u' ');
        for (const QString& c : k)
            t << c + u'=' + scalar(QStringLiteral("select ") + c + QStringLiteral(" from RV_FAKTURY where ID = ?"), {id})
                               .toString();
        return t.join(u' ');
    }
    // Inserts an invoice past the form. The array fills USLUGI, PRODUKCJA, HANDEL, ZALACZNIK_2,
    // WOLNYZAWOD and DZIESIECPROCENT in that order, and {} makes them all 0. Each row also gets
    // net 5.00 at 12 % and 7.00 at 5 %, with VAT of 0.60 and 0.42, so its net total is 12.00 more
    // than n23 alone.
    int faktura(const char* numer, std::array<qint64, 6> ryczalt, qint64 n23 = 0, qint64 v23 = 0)
    {
        exec(QStringLiteral("insert into RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, N23, V23, N12, V12, N5, V5, "
                            "USLUGI, PRODUKCJA, HANDEL, ZALACZNIK_2, WOLNYZAWOD, DZIESIECPROCENT) "
                            "values (1, 3, ?, ?, ?, 50000, 6000, 70000, 4200, ?, ?, ?, ?, ?, ?)"),
             {QString::fromLatin1(numer), n23, v23, ryczalt[0], ryczalt[1], ryczalt[2], ryczalt[3], ryczalt[4],
              ryczalt[5]});
        // The highest ID is the row just inserted as long as the table numbers its rows upwards.
        return scalar(QStringLiteral("select max(ID) from RV_FAKTURY")).toInt();
    }
    std::array<double, 6> zapiszStawki{};
};

TEST_P(StatementInvoiceForm, ABookFirmSeesTheSingleColumnAndSavesTheKindsAsZero)
{
    AktualnaFirma.IdRodzaju = 1;
    const int id = dodaj([](TFFakturaSprzedazy* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie faktury sprzedaży"));
        EXPECT_EQ(f->LKolumna->text(), QStringLiteral("Kolumna"));
        EXPECT_EQ(f->CKolumna->count(), 1);
        EXPECT_EQ(f->CKolumna->currentText(), QStringLiteral("7   - sprzedaż towarów i usług"));
        EXPECT_FALSE(f->CKolumna->isEnabled());
        EXPECT_FALSE(f->pcFaktura->isTabVisible(f->pcFaktura->indexOf(f->tbStawkiRyczaltu)));
        f->ENumerFaktury->setText(QStringLiteral("F/1"));
        // The label has to follow the number as it is entered, before any save.
        EXPECT_EQ(f->LabelName->text(), QStringLiteral("F/1"));
        // The amounts go in as gross, VAT, net. With the exempt 5.00 the totals become 100.00 +
        // 5.00 = 105.00 net and 123.00 + 5.00 = 128.00 gross.
        f->FrLiniaVat23->UstawKwoty(zl("123.00"), zl("23.00"), zl("100.00"));
        f->EZW->UstawKwote(zl("5.00"));
        EXPECT_EQ(f->ENettoRazem->Kwota(), zl("105.00"));
        EXPECT_EQ(f->EBruttoRazem->Kwota(), zl("128.00"));
        f->wfcbFiskalny->setChecked(true);
        f->Zatwierdz();
    });
    ASSERT_GT(id, 0);
    // Amounts come back in 1/10000 zł, so the gross of 128.00 reads 1280000. The lump-sum columns
    // must hold 0 and not null, which would not print as "USLUGI=0".
    EXPECT_EQ(wiersz(id, QStringLiteral("NR_DOKUMENTU ID_ZAPISU ID_FIRMY N23 V23 NZW FISKALNY POCZATEK_KONIEC "
                                        "USLUGI HANDEL WARTOSC_BRUTTO")),
              QStringLiteral("NR_DOKUMENTU=F/1 ID_ZAPISU=1 ID_FIRMY=3 N23=1000000 V23=230000 NZW=50000 FISKALNY=1 "
                             "POCZATEK_KONIEC=0 USLUGI=0 HANDEL=0 WARTOSC_BRUTTO=1280000"));
}

TEST_P(StatementInvoiceForm, ARentalFirmChoosesAKindButSavesZero)
{
    AktualnaFirma.IdRodzaju = 2;
    const int id = dodaj([](TFFakturaSprzedazy* f) {
        EXPECT_EQ(f->LKolumna->text(), QStringLiteral("Rodzaj przychodu"));
        ASSERT_EQ(f->CKolumna->count(), 7);
        EXPECT_EQ(f->CKolumna->itemText(2), QStringLiteral("Handel      -  3.00 %"));
        f->CKolumna->setCurrentIndex(2);
        f->ENumerFaktury->setText(QStringLiteral("F/2"));
        // The net amount shows up in EK10 while the form is open, yet the row below must have
        // HANDEL=0: for this kind of firm the choice is not saved.
        f->EN0->UstawKwote(zl("40.00"));
        EXPECT_EQ(f->EK10->Kwota(), zl("40.00"));
        f->Zatwierdz();
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(wiersz(id, QStringLiteral("N0 USLUGI PRODUKCJA HANDEL ZALACZNIK_2 WOLNYZAWOD DZIESIECPROCENT")),
              QStringLiteral("N0=400000 USLUGI=0 PRODUKCJA=0 HANDEL=0 ZALACZNIK_2=0 WOLNYZAWOD=0 DZIESIECPROCENT=0"));
}

TEST_P(StatementInvoiceForm, AStoredSplitSelectsItsKindOrManyRates)
{
    AktualnaFirma.IdRodzaju = 3;
    const struct {
        std::array<qint64, 6> ryczalt;
        int rodzaj;
    } cases[] = {
        {{0, 0, 1000000, 0, 0, 0}, 2},
        {{600000, 0, 400000, 0, 0, 0}, 6},
        {{0, 0, 0, 0, 0, 0}, 6},
    };
    for (const auto& c : cases) {
        const int id = faktura("F/3", c.ryczalt, 1000000, 230000);
        const int rodzaj = c.rodzaj;
        popraw(id, [rodzaj, c](TFFakturaSprzedazy* f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja faktury sprzedaży"));
            EXPECT_EQ(f->CKolumna->currentIndex(), rodzaj);
            EXPECT_EQ(f->pcFaktura->isTabVisible(f->pcFaktura->indexOf(f->tbStawkiRyczaltu)), rodzaj == 6);
            // Opening the form must show the stored split as it is. Selecting the kind while
            // loading may not recompute or clear the amounts.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(f->KwotyRyczaltu[size_t(i)]->Kwota(), Currency::fromRaw(c.ryczalt[size_t(i)])) << i;
            // Leaving without a save keeps the row unchanged and avoids the question about F/3, a
            // number that repeats from one case to the next.
            f->reject();
        });
    }
}

TEST_P(StatementInvoiceForm, ANetChangeClearsAManualSplitAndTheSaveRefusesUntilItAddsUp)
{
    AktualnaFirma.IdRodzaju = 3;
    // The stored split adds up: 70.00 + 42.00 = 112.00, the same as 100.00 + 5.00 + 7.00 net, so
    // nothing remains to be divided when the form opens.
    const int id = faktura("F/4", {700000, 0, 420000, 0, 0, 0}, 1000000, 230000);
    RecordingPresenter p;
    ASSERT_TRUE(popraw(id, [&p](TFFakturaSprzedazy* f) {
        ASSERT_EQ(f->CKolumna->currentText(), QStringLiteral("Wiele stawek"));
        zdjecie(f, f->tbStawkiRyczaltu);
        // The hidden 12 % and 6 % lines count: 100 + 5 + 7 net.
        EXPECT_EQ(f->EWartoscZVAT->Kwota(), zl("112.00"));
        EXPECT_EQ(f->EPozostalo2->Kwota(), zl("0.00"));
        // The new 0 % net lifts the total to 112.00 + 1234.50 = 1346.50. The old split no longer
        // fits, so all six amounts go to zero and the whole total remains to be divided.
        f->EN0->UstawKwote(zl("1234.50"));
        for (auto* e : f->KwotyRyczaltu)
            EXPECT_EQ(e->Kwota(), Currency());
        EXPECT_EQ(f->EPozostalo2->Kwota(), zl("1346.50"));
        // The first save has to be refused: the form stays open, turns to the rates tab and names
        // both sums, the net to divide and the 0.00 divided so far.
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->pcFaktura->currentWidget(), f->tbStawkiRyczaltu);
        EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Niewłaściwie rozdzielona kwota VAT (1 346,50 zł) pomiędzy "
                                                        "stawki podatku zryczałtowanego (0,00 zł)!")});
        // 1000.00 + 346.50 = 1346.50 uses up the remainder, so the second save goes through and
        // closes the form.
        f->EK7->UstawKwote(zl("1000.00"));
        f->EK12->UstawKwote(zl("346.50"));
        f->Zatwierdz();
    }));
    // The 12 % and 5 % columns keep their stored values although the form shows no line for them;
    // a save that wrote only the visible lines would lose them.
    EXPECT_EQ(wiersz(id, QStringLiteral("N0 USLUGI HANDEL WOLNYZAWOD N12 V12 N5 V5")),
              QStringLiteral("N0=12345000 USLUGI=10000000 HANDEL=0 WOLNYZAWOD=3465000 N12=50000 V12=6000 N5=70000 "
                             "V5=4200"));
}

TEST_P(StatementInvoiceForm, TheBookingDateChoosesTheLinesOfItsRates)
{
    AktualnaFirma.IdRodzaju = 1;
    // The last day of the old rates and the first day of the new ones, so a limit that is off by
    // one day fails. Only the parameter differs between the two rounds.
    for (const QDate& d : {QDate(2010, 12, 31), QDate(2011, 1, 1)}) {
        const bool od2011 = d.year() == 2011;
        dodaj(
            [od2011](TFFakturaSprzedazy* f) {
                // isVisibleTo(f) also takes hidden parents below the form into account, so a line
                // inside a hidden panel counts as hidden.
                EXPECT_EQ(f->pnVAT2011->isVisibleTo(f), od2011);
                EXPECT_EQ(f->pnVAT2010->isVisibleTo(f), !od2011);
                EXPECT_EQ(f->FrLiniaVat22->isVisibleTo(f), !od2011);
                EXPECT_EQ(f->FrLiniaVat7->isVisibleTo(f), !od2011);
                EXPECT_EQ(f->FrLiniaVat3->isVisibleTo(f), !od2011);
                EXPECT_EQ(f->FrLiniaVat23->isVisibleTo(f), od2011);
                EXPECT_EQ(f->FrLiniaVat8->isVisibleTo(f), od2011);
                EXPECT_EQ(f->FrLiniaVat5n->isVisibleTo(f), od2011);
                // These two lines stay hidden on both dates. The 5 % line shown from 2011 is
                // FrLiniaVat5n, a separate widget from FrLiniaVat5.
                EXPECT_FALSE(f->FrLiniaVat12->isVisibleTo(f));
                EXPECT_FALSE(f->FrLiniaVat5->isVisibleTo(f));
                f->reject();
            },
            d);
    }
}

TEST_P(StatementInvoiceForm, AnEmptyTaxIdAsksNothingAndAWrongOneAsks)
{
    AktualnaFirma.IdRodzaju = 1;
    {
        RecordingPresenter p;
        EXPECT_GT(dodaj([](TFFakturaSprzedazy* f) {
                      f->ENumerFaktury->setText(QStringLiteral("F/5"));
                      f->Zatwierdz();
                  }),
                  0);
        EXPECT_TRUE(p.messages().isEmpty());
    }
    // No leaves the form open and the next save asks the same question again; Yes then saves. That
    // is why the text is expected twice.
    RecordingPresenter p({IDNO, IDYES});
    EXPECT_GT(dodaj([](TFFakturaSprzedazy* f) {
                  f->ENumerFaktury->setText(QStringLiteral("F/6"));
                  f->ENIP->setText(QStringLiteral("123"));
                  f->Zatwierdz();
                  EXPECT_TRUE(f->isVisible());
                  f->Zatwierdz();
              }),
              0);
    EXPECT_EQ(teksty(p), QStringList(2, QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?")));
}

TEST_P(StatementInvoiceForm, ATakenNumberAsksByKindAndYear)
{
    AktualnaFirma.IdRodzaju = 1;
    faktura("F/7", {});
    // An ordinary sale of the same firm, without ZEST_SPRZED, so its number can raise only the
    // question about invoices.
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU) "
                        "values (2, 3, 1, 'S/1', '2024-05-05')"));
    const QString zestawienia = QStringLiteral("W systemie już istnieje zestawienie o tym numerze. Czy chcesz "
                                               "zapisać mimo to ?");
    const QString faktury = QStringLiteral("Faktura o takim numerze została już wprowadzona. Czy na pewno chcesz "
                                           "zapisać?");
    const struct {
        const char* numer;
        QDate data;
        QStringList pytania;
    } cases[] = {
        {"F/7", QDate(2024, 3, 31), {zestawienia, faktury}},   // another statement invoice of the year
        {"S/1", QDate(2024, 3, 31), {faktury}},                // a sale of the year
        {"F/7", QDate(2025, 1, 31), {}},                       // the next year
        {"F/8", QDate(2024, 3, 31), {}},
    };
    // Each case really saves its invoice, so the rows pile up and later cases see them. A second
    // round with S/1 would find a statement invoice of that number as well.
    for (const auto& c : cases) {
        // Two Yes answers are ready for every case. How many questions were really asked, and in
        // which order, is checked by comparing the texts.
        RecordingPresenter p({IDYES, IDYES});
        const QString numer = QString::fromLatin1(c.numer);
        EXPECT_GT(dodaj(
                      [numer](TFFakturaSprzedazy* f) {
                          f->ENumerFaktury->setText(numer);
                          f->Zatwierdz();
                      },
                      c.data),
                  0)
            << c.numer;
        EXPECT_EQ(teksty(p), c.pytania) << c.numer;
    }
    // No to the first question keeps the form open and asks no further.
    RecordingPresenter p({IDNO});
    EXPECT_EQ(dodaj([](TFFakturaSprzedazy* f) {
                  f->ENumerFaktury->setText(QStringLiteral("F/7"));
                  f->Zatwierdz();
                  EXPECT_TRUE(f->isVisible());
                  f->reject();
              }),
              0);
    EXPECT_EQ(teksty(p), QStringList{zestawienia});
}

TEST_P(StatementInvoiceForm, AnAutomaticNumberIsDrawnOnlyOnSave)
{
    AktualnaFirma.IdRodzaju = 1;
    // The row belongs to firm 3. PF_AUTO turns automatic numbers on, and the template FS/#/$$$$
    // gives FS/1/2024: # becomes the counter and $$$$ the year.
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, PF_AUTO, PF_SZABLON) values (3, 1, 'FS/#/$$$$')"));
    const int id = dodaj([this](TFFakturaSprzedazy* f) {
        EXPECT_EQ(f->ENumerFaktury->text(), QStringLiteral("<Auto>"));
        EXPECT_FALSE(f->ENumerFaktury->isEnabled());
        // No counter row exists while the form is open, so opening it does not use up a number.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_NUMERACJA")).toInt(), 0);
        f->Zatwierdz();
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(wiersz(id, QStringLiteral("NR_DOKUMENTU")), QStringLiteral("NR_DOKUMENTU=FS/1/2024"));
}

TEST_P(StatementInvoiceForm, ADrawnNumberAnsweredNoStaysInTheEnabledField)
{
    AktualnaFirma.IdRodzaju = 1;
    // The number is inserted directly and does not pass through the counter, which therefore still
    // offers 1 and runs into this invoice.
    faktura("FS/1/2024", {});
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, PF_AUTO, PF_SZABLON) values (3, 1, 'FS/#/$$$$')"));
    // The counter's first number is taken: "&Zapisz" keeps it, then No to
    // the invoice question keeps the form open with it.
    RecordingPresenter p({IDNO});
    UstawPokazInformacjeNumeracji([](const TPytanieNumeracji&) { return WynikB2; });
    EXPECT_EQ(dodaj([](TFFakturaSprzedazy* f) {
                  f->Zatwierdz();
                  EXPECT_TRUE(f->isVisible());
                  EXPECT_EQ(f->ENumerFaktury->text(), QStringLiteral("FS/1/2024"));
                  EXPECT_TRUE(f->ENumerFaktury->isEnabled());
                  f->reject();
              }),
              0);
    // The replacement handler is global, so it is removed before the test ends; later tests would
    // otherwise get its answer too.
    UstawPokazInformacjeNumeracji({});
    // Only the invoice question follows. A typed number already used by a statement invoice of the
    // year also raises the statement question, as F/7 does above.
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Faktura o takim numerze została już wprowadzona. Czy na pewno "
                                                    "chcesz zapisać?")});
}

TEST_P(StatementInvoiceForm, AMissingNumberIsRefused)
{
    AktualnaFirma.IdRodzaju = 1;
    // Firm 3 has no numbering settings here, so the number field starts without "<Auto>" and the
    // save must stop at the empty number before anything is written.
    RecordingPresenter p;
    EXPECT_EQ(dodaj([](TFFakturaSprzedazy* f) {
                  f->Zatwierdz();
                  EXPECT_TRUE(f->isVisible());
                  f->reject();
              }),
              0);
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Wpisz numer faktury VAT!")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_FAKTURY")).toInt(), 0);
}

// Every test runs once for each engine that engines() returns, with the engine's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Db, StatementInvoiceForm, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace statement_invoice_form
} // namespace qx::test
