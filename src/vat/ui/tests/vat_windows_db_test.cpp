// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT windows on both engines: the dated settings' forms through the
// record operations, the per-rate summary frame, and the VAT status of a
// real context switch.
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/record_operations.h"
#include "framework/object_type_registry.h"
#include "platform/db/procedures.h"
#include "shell_fixture.h"
#include "support/qt_printers.h"
#include "vat/rate_summary.h"
#include "vat/vat_period.h"
#include "vat_ui/rate_summary_frame.h"
#include "vat_ui/registration.h"
#include "vat_ui/vat_line_frame.h"
#include "vat_ui/vat_settings_forms.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace qx::test {
namespace {

using vat_ui::TFHistoriaMP;
using vat_ui::TFrPodsumowaniaWStawkach;
using vat_ui::TFSkladanieVATUE;

// Fills the form that opens next.
void nastepnaFormatka(const std::function<void(QWidget*)>& wypelnij)
{
    // The timer fires only once an event loop runs again, which here is the loop of the modal
    // form. So this must be called before AddRecord or EditRecord, as those return only after the
    // form has closed. The filler is captured by value because the caller's function object may be
    // gone by then.
    QTimer::singleShot(0, [wypelnij] {
        auto* w = QApplication::activeModalWidget();
        // A failed ASSERT here leaves only this lambda, not the test that queued it.
        ASSERT_TRUE(w);
        wypelnij(w);
    });
}

// Keeps the order in which the messages were shown, so a test can compare a run of refusals as one
// list.
QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

// Each test starts logged in, with the VAT forms registered and firm 5 as the window context. Rows
// meant for the forms therefore carry firm id 5.
class VatWindows : public ShellContextDbTest {
protected:
    void SetUp() override
    {
        ShellContextDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        vat_ui::registerObjectTypes(ObjectTypeRegistry::instance());
        vat::ZainstalujUslugiKontekstuVAT();
        // The forms take the firm from this global, both when they check a new row and when they
        // fill in its firm parameter.
        KontekstOkna = 5;
    }
    // Writes a method row straight to the table, past the form's checks. The flags mp and kw are
    // read together: 0, 0 is monthly and 0, 1 is quarterly.
    void metoda(int firma, const QDate& od, int mp, int kw)
    {
        exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (?, ?, ?, ?)"),
             {firma, od, mp, kw});
    }
    int wierszy(const QString& tabela)
    {
        // The table name is joined into the SQL text, as a name can't be bound as a parameter;
        // pass fixed names only.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
};

TEST_P(VatWindows, MethodRowOfTheSecondQuarterOf2004StartsInMay)
{
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<TFHistoriaMP*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie zmiany sposobu rozliczania VAT"));
        EXPECT_TRUE(f->CMiesieczne->isChecked());
        f->ERok->setText(QStringLiteral("2004"));
        // The second quarter of 2004 is the special case: its row must start on 1 May, not on 1
        // April.
        f->CII->setChecked(true);
        f->CKasowe->setChecked(true);
        f->Zatwierdz();
    });
    const QString id = AddRecord(*dm, 64, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT rv_data_od FROM HistoriaMP WHERE id_historiamp = ?"), {id.toInt()})
                  .toString().left(10),
              QStringLiteral("2004-05-01"));
    // Packs both flags into one number: the cash method stores mp = 1 and kwartalny_vat = 1, so 1
    // * 10 + 1 = 11.
    EXPECT_EQ(scalar(QStringLiteral("SELECT mp * 10 + kwartalny_vat FROM HistoriaMP WHERE id_firmy = 5")).toInt(), 11);

    // A row of 1 April 2004 is shown as the first quarter; the edit to its
    // neighbour's method is saved without checks.
    metoda(5, QDate(2004, 4, 1), 0, 0);
    // The firm now has two rows for 2004, so the id is looked up by the date, which tells the
    // April row from the May one.
    const int kwiecien = scalar(QStringLiteral("SELECT id_historiamp FROM HistoriaMP WHERE rv_data_od = ?"),
                                {QDate(2004, 4, 1)}).toInt();
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<TFHistoriaMP*>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Aktualizacja sposobu rozliczania VAT"));
        EXPECT_TRUE(f->CI->isChecked());
        EXPECT_EQ(f->ERok->text(), QStringLiteral("2004"));
        EXPECT_TRUE(f->CMiesieczne->isChecked());
        // The May row already holds the cash method. An insert would compare the two, but an edit
        // passes with only its year checked.
        f->CKasowe->setChecked(true);
        f->Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 64, nullptr, &dm->EditCommand, true, QString::number(kwiecien), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT mp FROM HistoriaMP WHERE id_historiamp = ?"), {kwiecien}).toInt(), 1);
}

TEST_P(VatWindows, RefusedRowsKeepTheFormOpenAndACancelLeavesNoRow)
{
    // The row the form has to collide with: quarterly settlement from 1 July 2014.
    metoda(5, QDate(2014, 7, 1), 0, 1);
    RecordingPresenter presenter;
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<TFHistoriaMP*>(w);
        ASSERT_TRUE(f);
        // Year 20 is a valid beginning of a year, so only the range check on confirming can refuse
        // it.
        f->ERok->setText(QStringLiteral("20"));
        f->Zatwierdz();
        f->ERok->setText(QStringLiteral("2014"));
        // The third quarter of 2014 gives 1 July 2014, the date of the existing row. The method is
        // still the default monthly one, so the refusal comes from the date alone.
        f->CIII->setChecked(true);
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        // The fourth quarter is free, but the row before it is quarterly already, so a second
        // quarterly row would change nothing and is refused.
        f->CIV->setChecked(true);
        f->CKwartalne->setChecked(true);
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->reject();
    });
    // Cancelling yields an empty id, and the count below stays at the one row inserted by hand.
    EXPECT_TRUE(AddRecord(*dm, 64, nullptr, &dm->EditCommand, true, true).isEmpty());
    // The three refusals must come in the order of the three confirmations: year, taken period,
    // repeated method.
    EXPECT_EQ(teksty(presenter).mid(0, 3),
              (QStringList{QStringLiteral("Podaj rok z zakresu 1999 - 2100."),
                           QStringLiteral("Istnieje już wpis ustalający typ rozliczenia na ten okres !"),
                           QStringLiteral("Istnieje już wcześniejszy wpis ustalający ten typ rozliczenia VAT !")}));
    EXPECT_EQ(wierszy(QStringLiteral("HistoriaMP")), 1);

    // A quarterly VAT-UE rhythm (flag 0) from 1 March 2015, for the next form to clash with.
    exec(QStringLiteral("INSERT INTO RV_D_VATUE (IDFirmy, DataOd, KwartalMiesiac) VALUES (5, ?, 0)"), {QDate(2015, 3, 1)});
    nastepnaFormatka([](QWidget* w) {
        auto* f = dynamic_cast<TFSkladanieVATUE*>(w);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->rbKwartalny->isChecked());
        EXPECT_EQ(f->cbMiesiac->currentIndex(), QDate::currentDate().month() - 1);
        EXPECT_EQ(f->ERok->text(), QString::number(QDate::currentDate().year()));
        f->ERok->setText(QStringLiteral("2015"));
        // The list index is zero-based, so 2 is March and gives the taken date 1 March 2015; index
        // 3 below is April, which is free.
        f->cbMiesiac->setCurrentIndex(2);
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->cbMiesiac->setCurrentIndex(3);
        f->rbMiesieczny->setChecked(true);
        f->Zatwierdz();
    });
    EXPECT_FALSE(AddRecord(*dm, 114, nullptr, &dm->EditCommand, true, true).isEmpty());
    EXPECT_TRUE(teksty(presenter).contains(
        QStringLiteral("Istnieje już wpis ustalający typ składania informacji na ten okres !")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT KwartalMiesiac FROM RV_D_VATUE WHERE DataOd = ?"), {QDate(2015, 4, 1)}).toInt(), 1);
}

// Counts the frame's queries and answers as the real procedure.
int zapytania = 0;
qx::db::Result liczacaProcedura(qx::db::Connection& c, const QVariantList& a)
{
    // The counter is shared by the tests of this file, so a test that reads it sets it to zero
    // first.
    ++zapytania;
    return vat::RV_StawkiZapisu(c, a);
}

TEST_P(VatWindows, SummaryFrameQueriesOnceForAnUnchangedEntry)
{
    // The counting procedure gets a name of its own and then stands in for RV_StawkiZapisu, so the
    // frame's reads can be counted while the answers stay real.
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_StawkiZapisu"), liczacaProcedura);
    PodstawionaProcedura p(QStringLiteral("RV_StawkiZapisu"), QStringLiteral("QX_TEST_StawkiZapisu"));
    zapytania = 0;
    // Amounts are stored in ten-thousandths: N23 = 1000000 is 100,00 and V8 = 8000 is 0,80.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, N23, V23, N8, V8, TYP_VAT, NR_ZAPISU_KSIEGI) "
                        "VALUES (1, 5, 1000000, 230000, 100000, 8000, 0, 0)"));
    // Entry 2 has no amounts of its own. Entries 3 and 4 name it as their parent document and
    // carry 1,00 net each, at 23 % and 8 %.
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, TYP_VAT) VALUES (2, 5, 10)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, IDDOKUMENTUNADRZEDNEGO, N23, V23) VALUES (3, 5, 2, 10000, 2300)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, IDDOKUMENTUNADRZEDNEGO, N8, V8) VALUES (4, 5, 2, 10000, 800)"));
    AktualnaFirma.IdRodzaju = 1;
    QWidget okno;
    auto* f = new TFrPodsumowaniaWStawkach(&okno);
    (new QVBoxLayout(&okno))->addWidget(f);
    okno.show();
    f->PrzygotujKolumny(15);
    f->PokazNrKsiegi = true;

    f->UstawZapis(QString(), QStringLiteral("1"), false);
    EXPECT_TRUE(f->tmStawki->isActive());
    // The handler is called directly, so the test doesn't have to wait out the 450 ms interval.
    f->tmStawkiTimer();
    EXPECT_FALSE(f->tmStawki->isActive());
    EXPECT_EQ(f->tmStawki->interval(), 450);
    EXPECT_EQ(zapytania, 1);
    // The same entry again must not start the countdown; with the last argument true, as below, it
    // is read again all the same.
    f->UstawZapis(QString(), QStringLiteral("1"), false);
    EXPECT_FALSE(f->tmStawki->isActive());
    f->UstawZapis(QString(), QStringLiteral("1"), true);
    f->tmStawkiTimer();
    EXPECT_EQ(zapytania, 2);
    EXPECT_EQ(f->Naglowek(1), QStringLiteral("Razem"));
    EXPECT_EQ(f->Naglowek(2), QStringLiteral("23 %"));
    // The gross row of the total column: 100,00 + 23,00 + 10,00 + 0,80 = 133,80.
    EXPECT_EQ(f->Komorka(2, 1), QStringLiteral("133,80 "));
    EXPECT_EQ(f->Komorka(1, 3), QStringLiteral("0,80 "));
    // Only two rates have amounts, so the total and those rates take columns 1 to 3 and the next
    // one is hidden.
    EXPECT_TRUE(f->FTV->isColumnHidden(4));
    EXPECT_EQ(f->KolumnyStale, 2);
    EXPECT_EQ(f->lbEwidencja->text(), QStringLiteral(" Nr w KPiR: "));
    EXPECT_EQ(f->lbNazwaRejestru->text(), QStringLiteral("--"));
    EXPECT_TRUE(f->LMiesiacVAT->isHidden());

    // A document of two VAT positions.
    f->UstawZapis(QString(), QStringLiteral("2"), false);
    f->tmStawkiTimer();
    EXPECT_EQ(f->LBOdliczenieVAT->text(), QStringLiteral(" Ilość pozycji VAT :"));
    EXPECT_EQ(f->LOdliczenie->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->pnRejestrVAT->isHidden());

    // "Su&muj" sums the marked entries.
    f->sbZaznaczone->setChecked(true);
    // The marked list replaces the single entry: 110,00 net from entry 1 and 2,00 from the two
    // positions of entry 2 make 112,00.
    f->UstawZapis(QStringLiteral("1,2"), QStringLiteral("2"), false);
    f->tmStawkiTimer();
    EXPECT_EQ(f->Komorka(0, 1), QStringLiteral("112,00 "));

    // Entry id 0 hides the frame without a query.
    const int przed = zapytania;
    f->UstawZapis(QString(), QStringLiteral("0"), false);
    f->tmStawkiTimer();
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(zapytania, przed);
}

TEST_P(VatWindows, SummaryFrameReadsOnlyForARealEntryWhileItsHostIsShown)
{
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_StawkiZapisu"), liczacaProcedura);
    PodstawionaProcedura p(QStringLiteral("RV_StawkiZapisu"), QStringLiteral("QX_TEST_StawkiZapisu"));
    zapytania = 0;
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, N23, V23, TYP_VAT) VALUES (1, 5, 1000000, 230000, 0)"));
    QWidget okno;
    auto* f = new TFrPodsumowaniaWStawkach(&okno);
    (new QVBoxLayout(&okno))->addWidget(f);
    f->PrzygotujKolumny(15);

    // Nothing is counted down before the host reports a row.
    EXPECT_FALSE(f->tmStawki->isActive());
    // The placeholder of no row reads nothing, shown or not.
    okno.show();
    // No entry has been set yet, so even a forced tick must end without a query and with the frame
    // hidden.
    f->tmStawkiTimer();
    EXPECT_EQ(zapytania, 0);
    EXPECT_TRUE(f->isHidden());

    // A real row in a hidden host waits for the host to be shown.
    okno.hide();
    // The entry is remembered, but a tick in a hidden host neither queries nor leaves the timer
    // running. Showing the host starts the countdown again.
    f->UstawZapis(QString(), QStringLiteral("1"), false);
    f->tmStawkiTimer();
    EXPECT_EQ(zapytania, 0);
    EXPECT_FALSE(f->tmStawki->isActive());
    okno.show();
    EXPECT_TRUE(f->tmStawki->isActive());
    f->tmStawkiTimer();
    EXPECT_EQ(zapytania, 1);
    EXPECT_EQ(f->Komorka(0, 1), QStringLiteral("100,00 "));
}

TEST_P(VatWindows, QuarterlyFirmShowsItsVatPeriodAcrossAMonthChange)
{
    firma(5, QStringLiteral("Alfa"), QDate(2015, 3, 1), 1);
    firma(6, QStringLiteral("Beta"), QDate(2015, 3, 1), 1);
    // Quarterly from January and monthly from April, so moving from March to April crosses the
    // change.
    metoda(5, QDate(2015, 1, 1), 0, 1);
    metoda(5, QDate(2015, 4, 1), 0, 0);
    // The VAT-UE rhythm has a row only from April. In March none is in force, and the quarterly
    // VAT method is expected to give a quarterly VAT-UE too.
    exec(QStringLiteral("INSERT INTO RV_D_VATUE (IDFirmy, DataOd, KwartalMiesiac) VALUES (5, ?, 1)"), {QDate(2015, 4, 1)});
    exec(QStringLiteral("INSERT INTO RV_STAWKI_VAT_AKTYWNOSC (IDFirmy, IDStawki, Pierwotne, Korygujace) VALUES (5, 4, 1, 0)"));
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 5, false));
    EXPECT_EQ(widok.panele[2], QStringLiteral("VAT - Kwartalny"));
    EXPECT_EQ(widok.szerokosci[2], 140);
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mVAT7")), QStringLiteral("VAT-7 za aktualny kwartał"));
    EXPECT_EQ(widok.podpowiedzi.value(QStringLiteral("BVAT7")), QStringLiteral("VAT-7 za aktualny kwartał"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mVATUE")), QStringLiteral("VAT-UE za aktualny kwartał"));
    EXPECT_EQ(AktualnaFirma.KwartalnyVAT, 1);
    EXPECT_EQ(AktualnaFirma.KwartalnyVATUE, 1);
    EXPECT_TRUE(vat::StawkiVAT.ZnajdzPoId(4)->AktywnaPierwotne);   // the firm loader's rate activity

    // April brings both new rows into force, so the panel, the menu texts, the hints and the
    // session flags must all switch together.
    kontekst->WybierzMiesiac(4);
    EXPECT_EQ(widok.panele[2], QStringLiteral("VAT - Miesięczny"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mVAT7")), QStringLiteral("VAT-7 za aktualny miesiąc"));
    EXPECT_EQ(widok.podpowiedzi.value(QStringLiteral("mVAT7")), QStringLiteral("VAT-7 za aktualny miesiąc"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mVATUEK")), QStringLiteral("VAT-UEK za aktualny miesiąc"));
    EXPECT_EQ(AktualnaFirma.KwartalnyVAT, 0);
    EXPECT_EQ(AktualnaFirma.KwartalnyVATUE, 0);

    // A firm without rows is monthly after the quarterly one.
    kontekst->WybierzMiesiac(3);
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 6, false));
    EXPECT_EQ(widok.panele[2], QStringLiteral("VAT - Miesięczny"));
    EXPECT_EQ(widok.opisy.value(QStringLiteral("mVAT7")), QStringLiteral("VAT-7 za aktualny miesiąc"));
    // Firm 6 has no activity rows, so the activity set for firm 5 must not survive the switch.
    EXPECT_FALSE(vat::StawkiVAT.ZnajdzPoId(4)->AktywnaPierwotne);
    // The rate table is global and outlives the test, so its starting state is put back for
    // whatever runs next.
    vat::StawkiVAT.PrzywrocAktywnoscPoczatkowa();

    // Not a VAT payer: no text, a hidden panel.
    firma(7, QStringLiteral("Gamma"), QDate(2015, 3, 1), 1, 2000, false);
    // The last argument above makes the firm no VAT payer; the panel then loses both its text and
    // its width.
    ASSERT_TRUE(kontekst->ZmienKontekst(8, 7, false));
    EXPECT_EQ(widok.panele[2], QString());
    EXPECT_EQ(widok.szerokosci[2], 0);
}

// Runs each test of the fixture once for every engine that engines() returns.
INSTANTIATE_TEST_SUITE_P(Db, VatWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
