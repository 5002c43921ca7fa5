// SPDX-License-Identifier: GPL-3.0-or-later
// "Księgowanie detalu" as the menu runs it, on each engine: a quarterly
// book firm reads the quarter's purchases from the book, the split is shown
// and "Zaksięguj" opens the new book entry prefilled (23 % and 8 % lines,
// the month's last day, the description) which then saves; a lump-sum firm
// without a qualifying register is told so and nothing is booked; a
// missing amount only informs.
#include "app/registration_windows.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/dialogs/choose.h"
#include "framework/forms/date_edit.h"
#include "reports/results/wyniki.h"
#include "shell/context/working_period.h"
#include "shell/menu/menu_commands.h"
#include "statements_ui_fixture.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/statements/retail_window.h"
#include "vat_ui/vat_line_frame.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace qx::test {
namespace retail_window {
namespace {

using vat_ui::TFDetal;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class RetailWindow : public statements_ui::StatementsUiDbTest {
protected:
    void SetUp() override
    {
        wejdz(QDate(2011, 5, 1));
        okres = OkresRoboczy.Data;
        UstawOkresRoboczy(QDate(2011, 5, 1));
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.PlatnikVAT = true;
        AktualnaFirma.KwartalnyVAT = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Alfa Sp. z o.o.");
        zakup(1, "2011-04-01", 100000, 23000, 0, 0);   // the quarter's first day
        zakup(2, "2011-06-30", 0, 0, 10000, 800);      // its last day
        zakup(3, "2011-07-01", 500000, 115000, 0, 0);  // the next quarter
    }
    void TearDown() override
    {
        UstawOkresRoboczy(okres);
        StatementsUiDbTest::TearDown();
    }
    // Purchases of goods in grosze.
    void zakup(int id, const char* data, qint64 n23, qint64 v23, qint64 n8, qint64 v8)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, KOLUMNA, DATA_ZAPISU, BEZ_VAT, N23, V23, N8, V8) "
                            "values (?, 3, 2, 10, ?, 0, ?, ?, ?, ?)"),
             {id, QDate::fromString(QString::fromLatin1(data), Qt::ISODate), n23 * 100, v23 * 100, n8 * 100, v8 * 100});
    }
    QDate okres;
};

TEST_P(RetailWindow, AQuarterlyBookFirmBooksTheSplitOfTheQuartersPurchases)
{
    RecordingPresenter p;
    gdyOtwarte<TFChoose>([](TFChoose* c) {
        EXPECT_EQ(c->Label2->text(), QStringLiteral("Wybierz źródło danych do obliczania procentowego udziału stawek VAT"));
        EXPECT_EQ(c->Button1->text(), QStringLiteral("Księga"));
        EXPECT_EQ(c->Button2->text(), QStringLiteral("Rejestry zakupu towarów"));
        c->Button1->click();
    });
    QString wynik;
    gdyOtwarte<TFDetal>(
        [&wynik](TFDetal* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Księgowanie detalu"));
            EXPECT_FALSE(d->BOK->isEnabled());
            EXPECT_EQ(d->BOK->text(), QStringLiteral("Zaksięguj"));
            EXPECT_EQ(d->Zakupy.Netto[0], zl("1000.00"));
            EXPECT_EQ(d->Zakupy.Netto[2], zl("100.00"));
            // Computed twice: the last split is the one booked.
            gdyOtwarte<TFWyniki>([](TFWyniki* w) { w->done(0); });
            d->EKwota->UstawKwote(zl("10.00"));
            d->BWyniki->click();
            EXPECT_EQ(d->Podzial.Brutto[0], zl("9.19"));
            gdyOtwarte<TFWyniki>([&wynik](TFWyniki* w) {
                EXPECT_EQ(w->windowTitle(), QStringLiteral("Sprzedaż detaliczna"));
                wynik = w->Memo->toPlainText();
                if (!ScreenshotFolder().isEmpty()) {
                    // The user's font decides in the program; the picture
                    // shows the fixed-width columns.
                    w->Memo->document()->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
                    w->resize(620, 760);
                    SaveScreenshot(*w, QStringLiteral("vat-detal.png"));
                }
                w->done(0);
            });
            d->EKwota->UstawKwote(zl("1338.00"));
            d->BWyniki->click();
            EXPECT_TRUE(d->BOK->isEnabled());
            gdyOtwarte<book_ui::TFZapisKPVat>([](book_ui::TFZapisKPVat* z) {
                EXPECT_EQ(z->EDataKsiegowania->Data(), QDate(2011, 5, 31));
                EXPECT_EQ(z->EOpis->text(), QStringLiteral("Sprzedaż nieudokumentowana za maj 2011"));
                EXPECT_EQ(z->CTypVAT->currentIndex(), 1);
                EXPECT_TRUE(z->ENumerDowodu->text().isEmpty());
                // 23, 22, 12, 8, ...: the 23 % and 8 % lines.
                EXPECT_EQ(z->LinieVAT[0]->Netto(), zl("1000.00"));
                EXPECT_EQ(z->LinieVAT[0]->Vat(), zl("230.00"));
                EXPECT_EQ(z->LinieVAT[0]->Brutto(), zl("1230.00"));
                EXPECT_EQ(z->LinieVAT[3]->Netto(), zl("100.00"));
                EXPECT_EQ(z->LinieVAT[3]->Vat(), zl("8.00"));
                EXPECT_EQ(z->LinieVAT[1]->Brutto(), Currency());
                EXPECT_EQ(z->EValueZW->Kwota(), Currency());
                z->reject();
            });
            d->BOK->click();
        },
        [](TFDetal* d) { return d->Aktywowano && !FChoose; });
    UruchomFunkcjeMenu(QStringLiteral("mKsiegowanieDetalu"));
    EXPECT_TRUE(wynik.contains(QStringLiteral(" 2 kw. 2011"))) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains(QStringLiteral("  23 %     91,928251    1 230,00    1 000,00      230,00")))
        << wynik.toStdString();
    EXPECT_TRUE(wynik.contains(QStringLiteral("             RAZEM :    1 338,00    1 100,00      238,00")))
        << wynik.toStdString();
    for (const auto& m : p.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// The prefilled entry saves with the split: the values reach the entry's
// model, not only its controls.
TEST_P(RetailWindow, ThePrefilledEntrySavesTheSplit)
{
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                        "PRZENIESIENIE_ZAPISU) values (10, 3, 'Sprzedaż', 1, 3, 1)"));
    // "Brak numeru dokumentu." answered Yes.
    RecordingPresenter p({IDYES});
    gdyOtwarte<TFChoose>([](TFChoose* c) { c->Button1->click(); });
    gdyOtwarte<TFDetal>(
        [](TFDetal* d) {
            gdyOtwarte<TFWyniki>([](TFWyniki* w) { w->done(0); });
            d->EKwota->UstawKwote(zl("1338.00"));
            d->BWyniki->click();
            gdyOtwarte<book_ui::TFZapisKPVat>([](book_ui::TFZapisKPVat* z) {
                z->Zatwierdz();
                if (z->isVisible())
                    z->reject();
            });
            d->BOK->click();
        },
        [](TFDetal* d) { return d->Aktywowano && !FChoose; });
    UruchomFunkcjeMenu(QStringLiteral("mKsiegowanieDetalu"));
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("Brak numeru dokumentu."))) << p.messages()[0].text.toStdString();
    const QString wiersz = QStringLiteral(" from RV_ZAPIS where OPIS_ZDARZENIA = 'Sprzedaż nieudokumentowana za maj 2011'");
    EXPECT_EQ(scalar(QStringLiteral("select count(*)") + wiersz).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select N23") + wiersz).toLongLong(), 10000000);
    EXPECT_EQ(scalar(QStringLiteral("select V23") + wiersz).toLongLong(), 2300000);
    EXPECT_EQ(scalar(QStringLiteral("select N8") + wiersz).toLongLong(), 1000000);
    EXPECT_EQ(scalar(QStringLiteral("select V8") + wiersz).toLongLong(), 80000);
    EXPECT_EQ(scalar(QStringLiteral("select KIERUNEK") + wiersz).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select KOLUMNA") + wiersz).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("select ID_REJESTRU_VAT") + wiersz).toInt(), 10);
    EXPECT_EQ(scalar(QStringLiteral("select DATA_ZAPISU") + wiersz).toDate(), QDate(2011, 5, 31));
}

TEST_P(RetailWindow, ALumpSumFirmWithoutAStructureRegisterIsToldSoAndNothingIsBooked)
{
    AktualnaFirma.IdRodzaju = 3;
    RecordingPresenter p({IDOK});
    const int zapisow = scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt();
    UruchomFunkcjeMenu(QStringLiteral("mKsiegowanieDetalu"));
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text,
              QStringLiteral("Firma musi mieć zdefiniowany rejestr VAT do obliczania struktury zakupów !"));
    EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(vat_ui::FDetal, nullptr);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ZAPIS")).toInt(), zapisow);
}

TEST_P(RetailWindow, AMissingAmountOnlyInforms)
{
    RecordingPresenter p({IDOK});
    gdyOtwarte<TFChoose>([](TFChoose* c) { c->Button2->click(); });
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, PRZENIESIENIE_ZAPISU) values (10, 3, 'Z', 2)"));
    gdyOtwarte<TFDetal>(
        [&p](TFDetal* d) {
            d->BWyniki->click();
            EXPECT_FALSE(d->BOK->isEnabled());
            ASSERT_EQ(p.messages().size(), 1);
            EXPECT_EQ(p.messages()[0].text, QStringLiteral("Musisz wpisać kwotę brutto sprzedaży nieudokumentowanej."));
            EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Informacja"));
            d->reject();
        },
        [](TFDetal* d) { return d->Aktywowano && !FChoose; });
    UruchomFunkcjeMenu(QStringLiteral("mKsiegowanieDetalu"));
}

INSTANTIATE_TEST_SUITE_P(Db, RetailWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace retail_window
} // namespace qx::test
