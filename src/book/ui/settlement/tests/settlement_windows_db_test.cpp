// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/document_rules.h"
#include "finance/financial_documents.h"
#include "app/registration_windows.h"
#include "book/settlement/browsers.h"
#include "book/settlement/payment_term.h"
#include "book/settlement/settlement.h"
#include "book_ui/settlement/settlement_windows.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/settlement_reports.h"
#include "rights_windows_fixture.h"
#include "search_ui/list_properties.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace qx::test {
namespace settlement_windows {
namespace {

using namespace qx::book_ui;

class SettlementWindows : public qx::test::RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Firma 3')"));
        // The payees and accounts a transfer of the settlement needs.
        exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA) values "
                            "(5, 3, 'K5', 'Kontrahent 5'), (6, 3, 'K6', 'Kontrahent 6')"));
        exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_RACHUNKU, ID_KONTRAHENTA, NUMER_RACHUNKU) values "
                            "(1, 5, '11-5'), (2, 6, '11-6')"));
        exec(QStringLiteral("insert into RACHUNEK_FIRMY (ID_RACHUNKU, ID_FIRMY, NUMER_RACHUNKU) values (1, 3, '22-3')"));
        AktualnaFirma.Id = 3;
        AktualnaFirma.IdRodzaju = 1;
        AktualnyRok = 2024;
        book::StanRozliczen = {};
        finance::NowyDokumentFinansowy = {};
    }
    void TearDown() override
    {
        RightsWindowsDbTest::TearDown();
    }
    void zapis(int id, int kierunek, qlonglong wartosc, int kontrahent, const QString& numer, int nieRozliczaj = 0)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, WARTOSC, "
                            "ID_KONTRAHENTA, TYP_KONTRAHENTA, KONTRAHENT_NAZWA, NIE_ROZLICZAJ, DATA_WYSTAWIENIA_FAKTURY, "
                            "DATA_PLATNOSCI, KOLUMNA) values (?, 3, ?, ?, ?, ?, ?, 'K', ?, ?, ?, ?, 10)"),
             {id, QDate(2024, 1, 15), numer, kierunek, wartosc, kontrahent, QStringLiteral("Kontrahent %1").arg(kontrahent),
              nieRozliczaj, QDate(2024, 1, 15), QDate(2024, 2, 14)});
        exec(QStringLiteral("exec RV_AktualizujPozostalo ?"), {id});
    }
    qlonglong liczba(const QString& sql)
    {
        auto r = db().connection(qx::db::LogicalConnection::Edit).exec(sql);
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    TFZapisRozliczeniaB* lista()
    {
        auto* o = dynamic_cast<TFZapisRozliczeniaB*>(OpenBrowser(112, 0, nullptr, 0));
        if (o)
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        return o;
    }
    // The settle dialog accepts `kwota`; the document form saves.
    void zatwierdzRozliczenie(const QString& kwota, const QString& zdjecie = {})
    {
        gdyOtwarte<TFRozlicz>([this, kwota, zdjecie](TFRozlicz* d) {
            zaproponowano = d->ERozlicz->text();
            if (!zdjecie.isEmpty() && GetParam() == qx::db::Engine::SQLite)
                SaveScreenshot(*d, zdjecie);
            gdyOtwarte<TFFormatkaEdit>([](TFFormatkaEdit* f) { f->BOK->click(); });
            d->ERozlicz->setText(kwota);
            d->BOKClick();
        });
    }
    QString zaproponowano;
};

TEST_P(SettlementWindows, SettleDialogMakesTheDocumentThatSettlesTheMarkedEntries)
{
    zapis(1, 2, 1000000, 5, QStringLiteral("FZ/1"));
    zapis(2, 2, 500000, 5, QStringLiteral("FZ/2"));
    zapis(3, 1, 700000, 6, QStringLiteral("FS/1"));
    TFZapisRozliczeniaB* okno = lista();
    ASSERT_TRUE(okno);
    okno->DBGrid->SetMarkedIds({1, 2});
    zatwierdzRozliczenie(QStringLiteral("120,00"), QStringLiteral("book-settle-rozlicz.png"));
    {
        // "Rozlicz" of the list: after the document, the marks go on Yes.
        RecordingPresenter p({IDYES});
        okno->BRozliczClick();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"));
        EXPECT_EQ(okno->DBGrid->MarkedCount(), 0);
    }
    EXPECT_EQ(zaproponowano, FormatujKwote(Currency::fromRaw(1500000)));
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 1")), 0);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 2")), 300000);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY where ID_TYPU = 1 and KWOTA = 1200000 "
                                    "and POZOSTALO = 0 and TYTULEM = 'Rozliczenie dokumentów : FZ/1, FZ/2'")),
              1);

    // The list with its panels: the settlements of the current entry, the sum.
    okno->DBGrid->RefreshIt();
    okno->DBGrid->LocateId(1);
    okno->BPeep->setChecked(true);
    okno->BShowSum->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno->LSum->text(), FormatujKwote(Currency::fromRaw(2200000)));
    EXPECT_EQ(okno->PeepGrid->rowCount(), 1);
    if (GetParam() == qx::db::Engine::SQLite) {
        okno->resize(1200, 600);
        QCoreApplication::processEvents();
        EXPECT_TRUE(SavedIfAsked(*okno, QStringLiteral("book-settle-lista112.png")));
    }
    okno->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The panels open again as they were left.
    TFZapisRozliczeniaB* znowu = lista();
    ASSERT_TRUE(znowu);
    EXPECT_TRUE(znowu->BShowSum->isChecked());
    EXPECT_TRUE(znowu->PSum->isVisibleTo(znowu));
    EXPECT_TRUE(znowu->BPeep->isChecked());
    znowu->close();
}

// The "i" toggle shows the current entry's properties beside the grid and
// follows the current row; the toggle and the categories are kept for the
// next opening.
TEST_P(SettlementWindows, ThePropertiesFrameShowsTheCurrentEntryAndIsKept)
{
    zapis(1, 2, 1000000, 5, QStringLiteral("FZ/1"));
    zapis(2, 2, 500000, 5, QStringLiteral("FZ/2"));
    TFZapisRozliczeniaB* okno = lista();
    ASSERT_TRUE(okno);
    ASSERT_TRUE(okno->Wlasciwosci);
    search_ui::TFrWlasciwosciObiektu* ramka = okno->Wlasciwosci->Ramka;
    EXPECT_FALSE(ramka->isVisible());
    ASSERT_TRUE(okno->BWlasciwosciObiektu->isVisible());
    ASSERT_TRUE(okno->DBGrid->LocateId(2));
    okno->BWlasciwosciObiektu->setChecked(true);
    EXPECT_TRUE(ramka->isVisible());
    EXPECT_EQ(ramka->TypObiektu(), 8);
    EXPECT_EQ(ramka->IdObiektu(), 2);
    const auto pokazuje = [ramka](const QString& numer) {
        return !ramka->Drzewo->findItems(numer, Qt::MatchRecursive, 1).isEmpty();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return pokazuje(QStringLiteral("FZ/2")); }, 5000));
    ASSERT_TRUE(okno->DBGrid->LocateId(1));
    EXPECT_EQ(ramka->IdObiektu(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pokazuje(QStringLiteral("FZ/1")); }, 5000));
    const QString sekcja = okno->SekcjaPozycjiOkna();
    const QString stan = ramka->PobierzStanKategorii();
    okno->close();
    delete okno;
    EXPECT_EQ(UserIni.ReadString(sekcja, QStringLiteral("BWlasciwosciObiektu"), QString()), QStringLiteral("1"));
    EXPECT_EQ(UserIni.ReadString(sekcja, QStringLiteral("ExpandedState"), QString()), stan);
    TFZapisRozliczeniaB* znowu = lista();
    ASSERT_TRUE(znowu);
    EXPECT_TRUE(znowu->BWlasciwosciObiektu->isChecked());
    znowu->close();
    delete znowu;
}

TEST_P(SettlementWindows, TheDocumentPicksOpenEntriesOfItsPayerForWhatIsLeft)
{
    zapis(1, 2, 1000000, 5, QStringLiteral("FZ/1"));
    zapis(2, 2, 500000, 5, QStringLiteral("FZ/2"));
    zapis(3, 2, 500000, 6, QStringLiteral("FZ/3"));
    exec(QStringLiteral("update RV_ZAPIS set KOLUMNA = 7 where ID = 3"));
    zapis(4, 1, 500000, 5, QStringLiteral("FS/4"));
    exec(QStringLiteral("update RV_ZAPIS set KOLUMNA = 7 where ID = 4"));
    // A payment that needs no accounts, so that the document saves.
    finance::NowyDokumentFinansowy.Kwota = Currency::fromRaw(1200000);
    finance::NowyDokumentFinansowy.IdTypu = finance::PlatnoscWychodzaca;
    finance::NowyDokumentFinansowy.TypPlatnika = QStringLiteral("K");
    finance::NowyDokumentFinansowy.IdPlatnika = 5;
    finance::NowyDokumentFinansowy.Tytulem = QStringLiteral("Zapłata");
    int wierszy = -1;
    QString pozostalo;
    gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* f) {
        auto* wybierz = f->findChild<QPushButton*>(QStringLiteral("BWybierz"));
        ASSERT_TRUE(wybierz);
        gdyOtwarte<TFZapisRozrachunekB>([&](TFZapisRozrachunekB* p) {
            EXPECT_TRUE(QTest::qWaitFor([p] { return p->DBGrid->Active(); }, 5000));
            wierszy = p->DBGrid->Model()->rowCount();
            p->DBGrid->SetMarkedIds({1, 2});
            p->PrzeliczPozostalo();
            pozostalo = p->EPozostalo->text();
            p->BSelectClick();
        });
        wybierz->click();
        f->BOK->click();
    });
    const QString id = AddRecordSimple(*dm, 36, nullptr, &dm->EditCommand, false, 0, true);
    EXPECT_FALSE(id.isEmpty());
    // Only the payer's open cost entries; both marked leave -30.00.
    EXPECT_EQ(wierszy, 2);
    EXPECT_EQ(pozostalo, FormatujKwote(Currency::fromRaw(-300000)));
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 1")), 0);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 2")), 300000);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_ZAPISU in (3, 4)")), 0);
}

TEST_P(SettlementWindows, AnEntryHeldElsewhereIsToldInTime)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one writer on SQLite";
    zapis(1, 2, 1000000, 5, QStringLiteral("FZ/1"));
    auto inna = testDatabase().openSession();
    auto& c2 = inna->connection(qx::db::LogicalConnection::Edit);
    c2.begin();
    c2.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), 1, 5);
    TFZapisRozliczeniaB* okno = lista();
    ASSERT_TRUE(okno);
    okno->DBGrid->SetMarkedIds({1});
    RecordingPresenter p;
    gdyOtwarte<TFRozlicz>([](TFRozlicz* d) { d->BOKClick(); });
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(RozliczZaznaczoneDokumenty(&dm->EditCommand, okno->DBGrid));
    EXPECT_LT(t.elapsed(), 15000);
    ASSERT_FALSE(p.messages().isEmpty());
    EXPECT_EQ(p.messages().last().text, QStringLiteral("Przynajmniej jeden z zapisów jest w trakcie edycji"));
    c2.rollback();
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ROZRACHUNEK")), 0);
    okno->close();
}

TEST_P(SettlementWindows, PaymentTermFollowsTheIssueDateAndTermZeroSettlesAtOnce)
{
    zapis(4, 2, 400000, 5, QStringLiteral("FZ/4"), 1);
    bool otwarte = false;
    gdyOtwarte<TFRozliczenieZapisu>([&otwarte](TFRozliczenieZapisu* f) {
        otwarte = true;
        EXPECT_EQ(f->EData_Platnosci->date(), QDate::currentDate());
        EXPECT_EQ(f->ETermin->value(), std::clamp(int(QDate(2024, 1, 15).daysTo(QDate::currentDate())), 0, 1000));
        f->ETermin->setValue(30);
        EXPECT_EQ(f->EData_Platnosci->date(), QDate(2024, 2, 14));
        f->EData_Platnosci->setDate(QDate(2024, 2, 20));
        EXPECT_EQ(f->ETermin->value(), 36);
        f->ETermin->setValue(0);
        EXPECT_TRUE(f->PZaplacono->isVisibleTo(f));
        f->BOK->click();
    });
    ASSERT_TRUE(EditRecord(*dm, 140, nullptr, &dm->EditCommand, true, QStringLiteral("4"), false));
    EXPECT_TRUE(otwarte);
    EXPECT_TRUE(book::RozliczonoJednorazowo);
    EXPECT_EQ(liczba(QStringLiteral("select POZOSTALO from RV_ZAPIS where ID = 4")), 0);
    EXPECT_EQ(liczba(QStringLiteral("select NIE_ROZLICZAJ from RV_ZAPIS where ID = 4")), 0);
}

QString tekstPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_P(SettlementWindows, PrintoutsReadBackFromTheirPdf)
{
    zapis(1, 2, 1000000, 5, QStringLiteral("FZ/1"));
    zapis(2, 2, 500000, 6, QStringLiteral("FZ/2"));
    exec(QStringLiteral("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY) values (1, 'Działy', 3)"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_GRUPY_KLASYFIKACJI, NAZWA) values (10, 1, 'Handel')"));
    exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) values (1, 10)"));
    TFZapisRozliczeniaB* okno = lista();
    ASSERT_TRUE(okno);
    const QString sql = book::SQLDoWydruku(okno->BrowseDataSet.SelectWithoutOrder());
    struct Case {
        const char* raport;
        QList<int> kontrahenci;
        QStringList jest, brak;
    };
    const Case cases[] = {
        {"Rozrachunki", {}, {"FZ/1", "FZ/2", FormatujKwote(Currency::fromRaw(1500000))}, {}},
        {"Rozrachunki", {6}, {"FZ/2"}, {"FZ/1"}},
        {"RozrachunkiKK", {}, {"Działy / Handel", "Bez kategorii", "FZ/1", "FZ/2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raport);
        const QVariantList p = ParametryWydrukuRozrachunkow(sql, QString(), okno->BrowseDataSet.Parameters,
                                                            book::WarunekKontrahentowWydruku(c.kontrahenci));
        const ReportDefinition* r = Reports().find(QString::fromLatin1(c.raport));
        ASSERT_TRUE(r);
        QTextDocument doc;
        r->document(doc, 0, p);
        const QString pdf = folder.filePath(QStringLiteral("raport.pdf"));
        ASSERT_TRUE(ZapiszDokumentPdf(doc, pdf, QString::fromLatin1(c.raport)));
        const QString tekst = tekstPdf(pdf);
        for (const QString& s : c.jest)
            EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << "\n" << tekst.toStdString();
        for (const QString& s : c.brak)
            EXPECT_FALSE(tekst.contains(s)) << s.toStdString();
    }
    okno->close();
}

INSTANTIATE_TEST_SUITE_P(Db, SettlementWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace settlement_windows
} // namespace qx::test
