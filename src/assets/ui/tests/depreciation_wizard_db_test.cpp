// SPDX-License-Identifier: GPL-3.0-or-later
// The register's "Dzi&ałania": the refusals before the month's depreciation,
// the lump-sum path, the wizard with its internal document, the reversal,
// the enabling of the items, the renumbering, the modernisation and the
// write-off.
#include "app/registration_windows.h"
#include "assets/records.h"
#include "assets/depreciation_run.h"
#include "assets_ui/asset_register_window.h"
#include "book_browse/book_list/operations.h"
#include "assets_ui/depreciation_wizard.h"
#include "assets_ui/modernisation_wizard.h"
#include "assets_ui/write_off_form.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/date_edit.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "reports/results/wyniki.h"
#include "firms_ui/booking_parameters_window.h"
#include "vehicles_ui/internal_document_form.h"
#include "shell/month_question/month_question.h"
#include "reports/wybierz_wydruk.h"
#include "asset_window_fixture.h"
#include "register_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace qx::test {
namespace {

using assets_ui::TFSrodekTrwalyB;
using assets_ui::TFWizSTAmortyzacja;

class DepreciationOperations : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        qx::registerProgramWindows();
        AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
        // The firm's booking event of the depreciation, as a firm sets it.
        exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) VALUES (77, 'Amortyzacja', 13)"));
        exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ID_ZDARZENIA_AMORTYZACJA, TYP_KSIEGOWANIA_PLAC) "
                            "VALUES (1, 77, 1)"));
    }
    void TearDown() override
    {
        AktualnaFirma.IdRodzaju = 0;
        AktualnaFirma.PlatnikVAT = false;
        RegisterWindowTest::TearDown();
    }
    // An asset accepted on the date with its plan at 20 %.
    void srodek(int id, const char* nazwa, qlonglong zlotych, const QDate& przyjecie, int lp, int rodzaj = 1)
    {
        exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, STATUS, RODZAJ,"
                            " LICZBA_PORZADKOWA) VALUES (?, 1, ?, ?, 1, ?, ?)"),
             {id, QString::fromUtf8(nazwa), przyjecie, rodzaj, lp});
        exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI)"
                            " VALUES (?, ?, 1, ?)"),
             {id, przyjecie, zlotych * 10000});
        exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK)"
                            " VALUES (?, ?, 200000, 10000)"),
             {id, przyjecie});
        edit().exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny %1, '18991230'").arg(id));
    }
    qint64 liczba(const QString& sql) { return scalar(sql).toLongLong(); }
    qint64 zaksiegowane() { return liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ IN (3, 13)")); }
    QStringList teksty(const RecordingPresenter& p)
    {
        QStringList t;
        for (const auto& m : p.messages())
            if (!m.text.startsWith(QStringLiteral("Nie można zapisać pliku ustawień")))
                t << m.text;
        return t;
    }
};

const QString kBrakRat = QStringLiteral("Nie masz żadnych planowanych do zaksięgowania rat amortyzacyjnych w tym miesiącu.");

TEST_P(DepreciationOperations, AnAssetNeedingANewPlanStopsTheRunAndNothingIsWritten)
{
    srodek(1, "Koparka", 12000, {2024, 2, 5}, 1);
    exec(QStringLiteral("INSERT INTO RV_KOMUNIKATY_OBIEKTOW (ID_TYPU_OBIEKTU, ID_OBIEKTU, ID_KOMUNIKATU) VALUES (31, 1, 1)"));
    RecordingPresenter presenter;
    assets_ui::WykonajAmortyzacje(nullptr);
    const QStringList t = teksty(presenter);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Nie można uruchomić operacji amortyzacji w tym miesiącu"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Koparka")));
    EXPECT_EQ(zaksiegowane(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), 0);
}

TEST_P(DepreciationOperations, OverdueInstalmentsAreReportedAndStopTheRun)
{
    srodek(1, "Koparka", 12000, {2023, 12, 5}, 1);
    QString raport, tytul;
    QTimer::singleShot(0, [&] {
        raport = Wyniki().Memo->toPlainText();
        tytul = Wyniki().windowTitle();
        Wyniki().reject();
    });
    RecordingPresenter presenter;
    assets_ui::WykonajAmortyzacje(nullptr);
    EXPECT_EQ(teksty(presenter),
              QStringList{QStringLiteral("Niektóre środki trwałe posiadają niezaksięgowane zaległe raty amortyzacyjne")});
    EXPECT_EQ(tytul, QStringLiteral("Niezamortyzowane środki trwałe"));
    EXPECT_TRUE(raport.contains(QStringLiteral(" Koparka                                           styczeń 2024     -200,00")))
        << raport.toStdString();
    EXPECT_EQ(zaksiegowane(), 0);
}

TEST_P(DepreciationOperations, ALumpSumFirmBooksTheMonthWithoutADocument)
{
    srodek(1, "Koparka", 12000, {2024, 2, 5}, 1);
    AktualnaFirma.IdRodzaju = 3;
    RecordingPresenter presenter;
    assets_ui::WykonajAmortyzacje(nullptr);
    EXPECT_EQ(teksty(presenter), QStringList{QStringLiteral("Wykonano amortyzację środków trwałych")});
    EXPECT_EQ(zaksiegowane(), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), 0);
}

TEST_P(DepreciationOperations, TheWizardBooksTheDocumentAndTheMonthAndACancelLeavesNothing)
{
    srodek(1, "Biurko", 12000, {2024, 2, 5}, 2);
    srodek(2, "Auto", 60000, {2024, 2, 20}, 1);
    for (const bool zakoncz : {false, true}) {
        SCOPED_TRACE(zakoncz ? "finished" : "cancelled");
        QString opis;
        QStringList pozycje;
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&](vehicles_ui::TFDowodWewnetrzny* f) {
            opis = f->EOpis1->text();
            for (int i = 0; i < f->DBGrid->rowCount(); ++i)
                pozycje << f->DBGrid->item(i, 0)->text();
            f->CKsieguj->setChecked(false);
            f->ENumer->setText(QStringLiteral("ST 1/2024"));
            f->BOK->click();
        });
        auto* k = new TFWizSTAmortyzacja;
        QTimer::singleShot(0, [k, zakoncz] {
            zachowajObraz(k, QStringLiteral("depreciation_wizard_start.png"));
            k->BNext->click();
            EXPECT_GT(k->IdDowodu, 0);
            EXPECT_EQ(k->EWartosc->Kwota(), Currency::fromWhole(1200));
            EXPECT_EQ(k->ENrDokumentu->text(), QStringLiteral("ST 1/2024"));
            zachowajObraz(k, QStringLiteral("depreciation_wizard_document.png"));
            if (zakoncz)
                k->BNext->click();
            if (k->isVisible())
                k->reject();
        });
        RecordingPresenter presenter;
        EXPECT_EQ(k->Uruchom(), !zakoncz);
        EXPECT_EQ(opis, QStringLiteral("Amortyzacja środków trwałych za okres marzec 2024"));
        EXPECT_EQ(pozycje, (QStringList{QStringLiteral("Auto"), QStringLiteral("Biurko")}));
        EXPECT_EQ(zaksiegowane(), zakoncz ? 2 : 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), zakoncz ? 1 : 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COALESCE(SUM(KWOTA_DW), 0) FROM RV_ST_OPERACJA")), zakoncz ? 12000000 : 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_SRODKA IN (1, 2)")),
                  zakoncz ? 2 : 0);
    }
    // The register's reversal asks, takes the month back with its document
    // and reports.
    RecordingPresenter presenter({IDYES});
    assets_ui::CofnijAmortyzacjeZRejestru();
    const QStringList t = teksty(presenter);
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Ta operacja spowoduje cofnięcie amortyzacji")));
    EXPECT_EQ(t[1], QStringLiteral("Amortyzacja za marzec 2024 została pomyślnie cofnięta."));
    EXPECT_EQ(zaksiegowane(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), 0);
}

// A firm without the event: at the wizard's start the message, then the
// booking parameters as the configuration menu opens them (before the run
// holds the firm's row); the document takes the event chosen there.
TEST_P(DepreciationOperations, AMissingEventOpensTheBookingParametersForTheDocument)
{
    exec(QStringLiteral("UPDATE RV_DANE_FIRMY SET ID_ZDARZENIA_AMORTYZACJA = 0 WHERE ID = 1"));
    srodek(1, "Biurko", 12000, {2024, 2, 5}, 1);
    bool parametry = false;
    int zdarzenie = -1;
    gdyOtwarte<firms_ui::TFDaneFirmy>([&](firms_ui::TFDaneFirmy* f) {
        parametry = true;
        EXPECT_EQ(f->Wartosci[3], 0);
        f->Wartosci[3] = 77;
        f->Zatwierdz();
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&](vehicles_ui::TFDowodWewnetrzny* d) {
            zdarzenie = KontekstNowegoDW.IdZdarzenia;
            d->CKsieguj->setChecked(false);
            d->ENumer->setText(QStringLiteral("ST 1/2024"));
            d->BOK->click();
        });
    });
    RecordingPresenter presenter;
    auto* k = new TFWizSTAmortyzacja;
    EXPECT_TRUE(parametry) << teksty(presenter).join(u'|').toStdString();
    QTimer::singleShot(0, [k] {
        k->BNext->click();
        EXPECT_GT(k->IdDowodu, 0);
        k->BNext->click();
        if (k->isVisible())
            k->reject();
    });
    k->Uruchom();
    EXPECT_EQ(zdarzenie, 77);
    // Said once.
    EXPECT_EQ(teksty(presenter),
              QStringList{QStringLiteral("Zdefiniuj zdarzenie dla księgowania amortyzacji w konfiguracji !")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID_ZDARZENIA_AMORTYZACJA FROM RV_DANE_FIRMY WHERE ID = 1")), 77);
    EXPECT_EQ(liczba(QStringLiteral("SELECT ID_ZDARZENIA FROM RV_DOWOD_WEWNETRZNY")), 77);
}

// Deleting the document's book entry from the book list takes the month
// back quietly: the instalment is planned again, the item and the
// document go.
TEST_P(DepreciationOperations, DeletingThePostedEntryReversesTheMonthQuietly)
{
    srodek(1, "Biurko", 12000, {2024, 2, 5}, 1);
    auto& c = edit();
    assets::PrzygotujPozycjeAmortyzacji(c, 1, QDate(2024, 3, 1));
    assets::AmortyzacjaMiesiacaST(c, 1, QDate(2024, 3, 31));
    exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, KWOTA) VALUES (7, 1, 3, ?, 2000000)"),
         {QDate(2024, 3, 31)});
    exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_SRODKA)"
                        " VALUES (7, 'Biurko', 2000000, 1)"));
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, IDDWROZLICZAJACEGO, STATUS) VALUES (70, 1, ?, 7, 64)"),
         {QDate(2024, 3, 31)});
    RecordingPresenter presenter;
    book_browse::UsunZapisyKsiegi(*dm, 1, {70});
    EXPECT_TRUE(teksty(presenter).isEmpty()) << teksty(presenter).join(u'|').toStdString();
    EXPECT_EQ(zaksiegowane(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 4 AND KWOTA_DW = 0"
                                    " AND DATA_OPERACJI = '2024-03-31'")),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), 0);
}

TEST_P(DepreciationOperations, ACancelledDocumentAsksForOneAtTheFinish)
{
    srodek(1, "Biurko", 12000, {2024, 2, 5}, 1);
    gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([](vehicles_ui::TFDowodWewnetrzny* f) { f->reject(); });
    auto* k = new TFWizSTAmortyzacja;
    QStringList przedZakonczeniem;
    RecordingPresenter presenter;
    QTimer::singleShot(0, [&] {
        k->BNext->click();
        EXPECT_EQ(k->IdDowodu, -1);
        EXPECT_TRUE(k->SaRaty);
        // "Powtórz" opens the document again.
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([](vehicles_ui::TFDowodWewnetrzny* f) { f->reject(); });
        k->BRejVATAgain->click();
        EXPECT_EQ(k->IdDowodu, -1);
        presenter.clear();
        k->SaRaty = false;
        k->Zakoncz();
        przedZakonczeniem = teksty(presenter);
        k->reject();
    });
    k->Uruchom();
    EXPECT_EQ(przedZakonczeniem, QStringList{QStringLiteral("Musisz utworzyć dowód wewnętrzny !")});
    // A month with nothing planned says so.
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = 0 WHERE RODZAJ = 4"));
    auto* drugi = new TFWizSTAmortyzacja;
    QStringList brak;
    QTimer::singleShot(0, [&] {
        presenter.clear();
        drugi->BNext->click();
        brak = teksty(presenter);
        drugi->reject();
    });
    drugi->Uruchom();
    EXPECT_EQ(brak, QStringList{kBrakRat});
}

TEST_P(DepreciationOperations, TheMenuEnablesByTheMonthAndTheAsset)
{
    srodek(1, "Koparka", 12000, {2024, 3, 5}, 1);
    srodek(2, "Licencja", 12000, {2024, 3, 5}, 2, assets::RodzajWartoscNiematerialna);
    TFSrodekTrwalyB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    struct Przypadek {
        int id;
        const char* nazwa;
        bool zaczynaSie;
        bool operacje;
    } przypadki[] = {{1, "Koparka", false, true}, {2, "Licencja", false, false}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        okno.DBGrid->LocateId(p.id);
        okno.BOperacjeClick();
        okno.OperacjeMenu->close();
        EXPECT_FALSE(okno.mAmortyzacja->isEnabled()) << "no instalments in March";
        // The greyed command says why: depreciation starts the month after
        // the acceptance.
        EXPECT_EQ(okno.mAmortyzacja->text(), QStringLiteral("Amo&rtyzacja (pierwsza rata: kwiecień 2024)"));
        EXPECT_TRUE(okno.mAmortyzacja->toolTip().startsWith(
            QStringLiteral("Plan amortyzacji nie ma rat za marzec 2024: pierwsza rata do zaksięgowania przypada na "
                           "kwiecień 2024. Odpisów dokonuje się od miesiąca następującego po miesiącu")))
            << okno.mAmortyzacja->toolTip().toStdString();
        EXPECT_TRUE(okno.OperacjeMenu->toolTipsVisible());
        EXPECT_FALSE(okno.mCofniecieAmortyzacji->isEnabled());
        EXPECT_EQ(okno.mModernizacja->isEnabled(), p.operacje);
        EXPECT_EQ(okno.mWykreslenie->isEnabled(), p.operacje);
        EXPECT_EQ(okno.mModernizacja->text(), QStringLiteral("&Modernizacja  : ") + QString::fromUtf8(p.nazwa));
        EXPECT_EQ(okno.mWykreslenie->text(), QStringLiteral("&Wykreślenie   : ") + QString::fromUtf8(p.nazwa));
    }
    AktualnyMiesiac = QDate(2024, 4, 1);
    okno.BOperacjeClick();
    okno.OperacjeMenu->close();
    EXPECT_TRUE(okno.mAmortyzacja->isEnabled());
    EXPECT_EQ(okno.mAmortyzacja->text(), QStringLiteral("Amo&rtyzacja"));
    EXPECT_TRUE(okno.mAmortyzacja->statusTip().isEmpty());
    // April booked: the command says so; a firm with no instalments left
    // says where the plan is made.
    assets::AmortyzacjaMiesiacaST(edit(), 1, QDate(2024, 4, 1));
    okno.BOperacjeClick();
    okno.OperacjeMenu->close();
    EXPECT_FALSE(okno.mAmortyzacja->isEnabled());
    EXPECT_EQ(okno.mAmortyzacja->text(), QStringLiteral("Amo&rtyzacja (wykonana za kwiecień 2024)"));
    EXPECT_TRUE(okno.mCofniecieAmortyzacji->isEnabled());
    exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE RODZAJ IN (4, 6)"));
    AktualnyMiesiac = QDate(2024, 5, 1);
    okno.BOperacjeClick();
    okno.OperacjeMenu->close();
    EXPECT_EQ(okno.mAmortyzacja->text(), QStringLiteral("Amo&rtyzacja (brak rat w planie)"));
    EXPECT_TRUE(okno.mAmortyzacja->toolTip().contains(QStringLiteral("wygeneruj plan w karcie środka")));
    AktualnyMiesiac = QDate(2024, 4, 1);
    RecordingPresenter presenter;
    okno.mRenumeracjaLP->trigger();
    EXPECT_EQ(teksty(presenter),
              QStringList{QStringLiteral("Renumeracja liczby porządkowej środków trwałych zakończona pomyślnie")});
}

// "Grafika" of a year with nothing booked (an asset accepted on 10.12.2024
// is depreciated from January): the chart says there is no data instead of
// bare axes; with January 2025 booked the note is gone.
TEST_P(DepreciationOperations, TheChartSaysWhenTheYearHasNoDepreciation)
{
    srodek(1, "Koparka", 12000, {2024, 12, 10}, 1);
    const int rok = AktualnyRok;
    TFSrodekTrwalyB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    for (const bool zaksiegowana : {false, true}) {
        SCOPED_TRACE(zaksiegowana);
        AktualnyRok = zaksiegowana ? 2025 : 2024;
        if (zaksiegowana)
            assets::AmortyzacjaMiesiacaST(edit(), 1, QDate(2025, 1, 1));
        bool wykres = false;
        QString brak;
        // Each window's step sets up the next one's: the months, the
        // chooser, the chart.
        const std::function<void(QDialog*)> naWykres = [&](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("FWykres"));
            wykres = d->objectName() == QStringLiteral("FWykres");
            if (auto* l = d->findChild<QLabel*>(QStringLiteral("LBrakDanych")))
                brak = l->text();
        };
        gdyOtwarte<TFMonthQuestion>([&](TFMonthQuestion* m) {
            for (int i = 0; i < 12; ++i)
                m->Miesiac(i)->setChecked(true);
            gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* w) {
                gdyOtwarte<QDialog>(naWykres);
                w->accept();
            });
            m->accept();
        });
        okno.BGrafikaClick();
        EXPECT_TRUE(wykres);
        EXPECT_EQ(brak, zaksiegowana ? QString()
                                     : QStringLiteral("Brak danych do wykresu: w wybranych miesiącach roku 2024 nie ma "
                                                      "żadnych kwot."));
    }
    AktualnyRok = rok;
}

// The car of 60 000,00 at 20 % from March 2024 written off on 15.06.2025:
// one document of the instalments from July 2025 to February 2029, June's
// instalment stays planned. A cancelled document keeps the form open
// without a message.
TEST_P(DepreciationOperations, TheWriteOffBooksTheRestInOneDocument)
{
    srodek(1, "Samochód", 60000, {2024, 2, 20}, 1);
    AktualnyMiesiac = QDate(2025, 6, 1);
    AktualnyKoniecMiesiaca = QDate(2025, 6, 30);
    exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET DATA_ZBYCIA = ? WHERE ID = 1"), {QDate(2020, 1, 1)});
    TFSrodekTrwalyB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    okno.DBGrid->LocateId(1);
    QDate dataNaStart;
    QString opis, opis2;
    Currency kwota;
    QStringList komunikatyPoAnulowaniu;
    RecordingPresenter presenter;
    gdyOtwarte<assets_ui::TFWykreslenieST>([&](assets_ui::TFWykreslenieST* f) {
        dataNaStart = f->EData_Zbycia->Data();
        EXPECT_TRUE(f->cbZaliczWKoszty->isChecked());
        f->BOK->click();
        EXPECT_EQ(teksty(presenter), QStringList{QStringLiteral("Wybierz przyczynę wykreślenia")});
        presenter.clear();
        f->EPrzyczynaLikwidacji->setEditText(QStringLiteral("zniszczenie w pożarze"));
        f->EData_Zbycia->UstawDate(QDate(2025, 6, 15));
        zachowajObraz(f, QStringLiteral("write_off_form.png"));
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([](vehicles_ui::TFDowodWewnetrzny* d) { d->reject(); });
        f->BOK->click();
        EXPECT_TRUE(f->isVisible()) << "a cancelled document keeps the form";
        komunikatyPoAnulowaniu = teksty(presenter);
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&](vehicles_ui::TFDowodWewnetrzny* d) {
            opis = d->EOpis1->text();
            opis2 = d->EOpis2->text();
            kwota = d->Kwota();
            d->CKsieguj->setChecked(false);
            d->ENumer->setText(QStringLiteral("WK 1/2025"));
            d->BOK->click();
        });
        f->BOK->click();
    });
    okno.mWykreslenie->trigger();
    EXPECT_EQ(dataNaStart, QDate(2025, 6, 1));
    EXPECT_TRUE(komunikatyPoAnulowaniu.isEmpty()) << komunikatyPoAnulowaniu.join(u'|').toStdString();
    EXPECT_EQ(opis, QStringLiteral("Likwidacja środka trwałego: Samochód"));
    EXPECT_EQ(opis2, QStringLiteral("zniszczenie w pożarze"));
    EXPECT_EQ(kwota, Currency::fromWhole(44000));
    EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM RV_SRODEK_TRWALY WHERE ID = 1")), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PRZYCZYNA_LIKWIDACJI FROM RV_SRODEK_TRWALY WHERE ID = 1")).toString(),
              QStringLiteral("zniszczenie w pożarze"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_ZBYCIA FROM RV_SRODEK_TRWALY WHERE ID = 1")).toDate(), QDate(2025, 6, 15));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE KWOTA = 440000000")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 4 AND DATA_OPERACJI = '2025-06-30'")), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT KWOTA_DW FROM RV_ST_OPERACJA WHERE RODZAJ = 3 AND DATA_OPERACJI = '2025-06-15'")),
              440000000);
}

TEST_P(DepreciationOperations, TheWriteOffRefusesLaterOperations)
{
    srodek(1, "Samochód", 60000, {2024, 2, 20}, 1);
    exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3 WHERE RODZAJ = 4 AND DATA_OPERACJI = '2025-07-31'"));
    AktualnyMiesiac = QDate(2025, 6, 1);
    TFSrodekTrwalyB okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    RecordingPresenter presenter;
    gdyOtwarte<assets_ui::TFWykreslenieST>([&](assets_ui::TFWykreslenieST* f) {
        f->EPrzyczynaLikwidacji->setCurrentIndex(0);
        f->EData_Zbycia->UstawDate(QDate(2025, 6, 15));
        f->BOK->click();
        EXPECT_EQ(teksty(presenter),
                  QStringList{QStringLiteral("W planie amortyzacyjnym po dniu 15.06.2025 znaleziono operacje nie będące"
                                             " planowanymi ratami amortyzacji,\nco uniemożliwia przeprowadzenie"
                                             " likwidacji środka trwałego z dniem 15.06.2025")});
        presenter.clear();
        // Later in July itself: the write-off of July passes, nothing to charge.
        f->EData_Zbycia->UstawDate(QDate(2025, 7, 10));
        f->cbZaliczWKoszty->setChecked(false);
        f->BOK->click();
        EXPECT_TRUE(teksty(presenter).isEmpty());
    });
    okno.mWykreslenie->trigger();
    EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM RV_SRODEK_TRWALY WHERE ID = 1")), 3);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 4 AND DATA_OPERACJI > '2025-07-31'")),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")), 0);
}

// The same car modernised by 6 000,00 on 10.06.2025 by a firm that is no
// VAT payer: a date before the acceptance is refused and writes nothing, a
// second "Zakończ" writes the operation once and the new plan.
TEST_P(DepreciationOperations, TheModernisationWritesTheOperationAndTheNewPlan)
{
    srodek(1, "Samochód", 60000, {2024, 2, 20}, 1);
    AktualnyMiesiac = QDate(2025, 6, 1);
    AktualnaFirma.PlatnikVAT = false;
    auto* k = new assets_ui::TFWizSTModernizacja;
    QStringList odmowa;
    RecordingPresenter presenter;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(k->BNieKsieguj->isChecked());
        EXPECT_FALSE(k->BNieKsieguj->isVisible());
        EXPECT_EQ(k->EData->Data(), QDate(2025, 6, 1));
        k->BNext->click();
        k->EWartosc->UstawKwote(Currency::fromWhole(6000));
        k->ENrDokumentu->setText(QStringLiteral("FV 6/2025"));
        k->EData->UstawDate(QDate(2024, 2, 1));
        zachowajObraz(k, QStringLiteral("modernisation_wizard_value.png"));
        for (int i = 0; i < 3; ++i)
            k->BNext->click();
        EXPECT_EQ(k->WizPageControl->currentWidget(), k->TSTStop);
        EXPECT_FALSE(k->gbLimitAmortyzacji50kE->isVisibleTo(k)) << "a linear method";
        EXPECT_EQ(k->LStop->text(), QStringLiteral("Gratulacje! Wykonałeś wszystkie przewidziane czynności związane z"
                                                   " modernizacją środka trwałego"));
        presenter.clear();
        k->Zakoncz();
        odmowa = teksty(presenter);
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(k->Komenda->Connection->Physical()
                      .exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 2"))
                      .value(0)
                      .toInt(),
                  0);
        k->Data = QDate(2025, 6, 10);
        try {
            k->Zakoncz();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            k->reject();
        }
    });
    EXPECT_FALSE(k->UruchomDlaSrodka(1));
    EXPECT_EQ(odmowa, QStringList{QStringLiteral("Data wprowadzonej operacji modernizacji jest \nwcześniejsza niż data"
                                                 " przyjęcia środka trwałego.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 2 AND WARTOSC_OPERACJI = 60000000"
                                    " AND DATA_OPERACJI = '2025-06-10' AND NR_DOWODU = 'FV 6/2025'")),
              1);
    EXPECT_EQ(-liczba(QStringLiteral("SELECT SUM(WARTOSC_OPERACJI) FROM RV_ST_OPERACJA WHERE RODZAJ = 4")), 660000000);
    EXPECT_EQ(liczba(QStringLiteral("SELECT MIN(SALDO) FROM RV_ST_OPERACJA")), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT -WARTOSC_OPERACJI FROM RV_ST_OPERACJA WHERE RODZAJ = 4"
                                    " AND DATA_OPERACJI = '2025-07-31'")),
              11000000);
    // The plan the modernisation of the records' own golden cases gives.
    EXPECT_EQ(RatyPlanu(edit(), 1), QStringLiteral("2024-03 16x1000.00 2025-07 45x1100.00 2029-04 1x500.00"));
}

INSTANTIATE_TEST_SUITE_P(Db, DepreciationOperations, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
