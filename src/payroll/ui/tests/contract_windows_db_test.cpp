// SPDX-License-Identifier: GPL-3.0-or-later
// Contracts and bills on each engine: the card with its schedule and drawn
// number, a cancelled card, the bill form's computation and preview, and
// the booking dialog's refusals.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "core/settings/ini_options.h"
#include "shell/context/working_period.h"
#include "vehicles_ui/internal_document_form.h"
#include "core/ui/application_exception.h"
#include "firms_ui/booking_parameters_window.h"
#include "reports/wybierz_wydruk.h"
#include "core/messages/emess_out.h"
#include "core/numbering/numbering.h"
#include "platform/db/database.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/forms/widgets.h"
#include "framework/filters/filter_node.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "payroll/contracts.h"
#include "payroll_ui/contract_windows.h"
#include "payroll_windows_fixture.h"
#include "support/captions.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace qx::test {
namespace contract_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class ContractWindows : public PayrollWindowsTest {
protected:
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        AktualnyMiesiac = QDate(2024, 3, 1);
        payroll::BiezaceStawkiZUS = {};
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                            "values (5, 3, '1', 'Kowalski', 'Jan')"));
        exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                            "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, FP, FGSP) values "
                            "('2024-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 24500, 1000)"));
        exec(QStringLiteral("insert into RV_STAWKA_PD (ROK, WARTOSC_OD, STAWKA) values (2024, 0, 120000)"));
    }
    void TearDown() override
    {
        payroll::BiezaceStawkiZUS = {};
        payroll::KontekstRachunkuUmowy = {};
        PayrollWindowsTest::TearDown();
    }
    // Contract 7/2024 with one bill of 1000.00 on 15 March 2024.
    void umowaZRachunkiem(bool zaksiegowany = false)
    {
        exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, OKRES_OD, ID_PRACOWNIKA, "
                            "RODZAJ_UMOWY, STAWKA_PODATKOWA, KOSZTY_UZYSKANIA, KWOTA, EMERYTALNE, RENTOWE, CHOROBOWE, "
                            "WYPADKOWE, ZDROWOTNE) values (7, 3, '7/2024', '2024-03-01', '2024-03-01', 5, 1, 120000, "
                            "200000, 10000000, 1, 1, 1, 1, 1)"));
        payroll::TUmowaHarmonogramu u;
        u.IdUmowy = 7;
        u.IdPracownika = 5;
        u.Ubezpieczenia = {true, true, true, true, true};
        u.ProcentKosztow = zl("20");
        u.StawkaPodatku = zl("12");
        payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 3, 15});
        payroll::TRachunekUmowy r = payroll::RachunekRaty(
            u, {zl("1000"), {}, {2024, 3, 15}, QStringLiteral("7/2024/01")}, payroll::BiezaceStawkiZUS);
        r.Id = 70;
        r.Zaksiegowany = zaksiegowany;
        payroll::WstawRachunek(dm->EditConnection.Physical(), r);
    }
};

TEST_P(ContractWindows, NewContractWithScheduleTakesTheDrawnNumber)
{
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, UZ_Auto, UZ_Szablon) values (3, 1, '#/$$$$')"));
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    int id = 0;
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        id = f->PobierzIdObiektu();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowej umowy"));
        EXPECT_EQ(f->ENumer->text(), QStringLiteral("<Auto>"));
        EXPECT_FALSE(f->ENumer->isEnabled());
        EXPECT_EQ(f->EStawka_Podatkowa->Kwota(), zl("12"));
        f->Id_Pracownika = 5;
        f->PokazZleceniobiorce();
        EXPECT_EQ(f->EPracownik->text(), QStringLiteral("Kowalski Jan"));
        for (QCheckBox* c : {f->CEmerytalne, f->CRentowe, f->CChorobowe, f->CWypadkowe, f->CZdrowotne})
            c->setChecked(true);
        f->EKwota->UstawKwote(zl("1000"));
        f->EIlosc_Rat->setValue(3);
        f->BGeneruj->click();
        EXPECT_EQ(kolumna(f->FrRachunki->DBGrid, "RACHUNEK_NUMER"),
                  (QStringList{QStringLiteral("<Auto>/01"), QStringLiteral("<Auto>/02"), QStringLiteral("<Auto>/03")}));
        f->Strony->setCurrentWidget(f->TabHarmonogram);
        zdjecie(f, QStringLiteral("contract-card-schedule.png"));
        // A bill renamed by hand keeps its number.
        f->Polecenie->Connection->Physical().exec(
            QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_NUMER = 'R-2' where RACHUNEK_NUMER = '<Auto>/02'"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_TRUE(teksty(p).isEmpty()) << teksty(p).join(u'|').toStdString();
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("select NUMER from RV_UMOWA where ID = ?"), {id}).toString(), QStringLiteral("1/2024"));
    QStringList numery;
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select RACHUNEK_NUMER, ID_PRACOWNIKA, PLACA_ZASADNICZA from RV_POZYCJA_LISTY_PLAC where "
                       "TYP_NAGLOWKA = 2 and ID_NAGLOWKA = ? order by RACHUNEK_DATA"),
        qx::db::Params(QVariantList{id}));
    qlonglong suma = 0;
    for (; !r.eof(); r.next()) {
        numery << r.value(0).toString();
        EXPECT_EQ(r.value(1).toInt(), 5);
        suma += r.value(2).toLongLong();
    }
    EXPECT_EQ(numery, (QStringList{QStringLiteral("1/2024/01"), QStringLiteral("R-2"), QStringLiteral("1/2024/03")}));
    EXPECT_EQ(suma, 10000000);
}

TEST_P(ContractWindows, CancelledCardLeavesNoContractAndNoBill)
{
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p({IDNO});
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        f->ENumer->setText(QStringLiteral("O'Brien/1"));
        f->Id_Pracownika = 5;
        f->EKwota->UstawKwote(zl("600"));
        f->EIlosc_Rat->setValue(2);
        f->BGeneruj->click();
        EXPECT_EQ(kolumna(f->FrRachunki->DBGrid, "RACHUNEK_NUMER").size(), 2);
        f->done(mrCancel);
    });
    lista->BInsert->click();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_UMOWA")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC")), 0);
}

TEST_P(ContractWindows, SaveChecksInOrder)
{
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    // Yes to "no bills", then the work contract without an end date.
    RecordingPresenter p({IDOK, IDYES});
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        f->ENumer->setText(QStringLiteral("O'Brien/1"));
        f->Id_Pracownika = 5;
        f->PokazZleceniobiorce();
        f->CDzielo->setChecked(true);
        f->CZakres_Do->setChecked(false);
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->CZakres_Do->isChecked());
        f->Zatwierdz();
    });
    lista->BInsert->click();
    const QStringList t = teksty(p);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("Umowy o dzieło muszą mieć określony termin wykonania natomiast termin rozpoczęcia "
                                   "nie jest wymagany"));
    EXPECT_EQ(t[1], QStringLiteral("Nie utworzono żadnego rachunku dla umowy.\n Czy chcesz zapisać ?"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_UMOWA where NUMER = ? and RODZAJ_UMOWY = 2"),
                  {QStringLiteral("O'Brien/1")}),
              1);
}

TEST_P(ContractWindows, CostsFollowTheKindOfIncomeAndTheFlatTax)
{
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p({IDNO});
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        EXPECT_EQ(f->EKoszty->Kwota(), zl("20"));
        f->EKoszty->UstawKwote(Currency());
        f->CDzialalnosc_Artystyczna->click();
        EXPECT_EQ(f->EKoszty->Kwota(), zl("50"));
        f->EKoszty->UstawKwote(zl("20"));
        f->CPrzekazanie_Praw->click();
        EXPECT_EQ(f->EKoszty->Kwota(), zl("20"));
        f->CPodatek_Zryczaltowany->setChecked(true);
        EXPECT_EQ(f->EKoszty->Kwota(), Currency());
        EXPECT_FALSE(f->EKoszty->isEnabled() || f->EKoszty_Kwota->isEnabled() || f->rgKosztyKwota->isEnabled());
        BrowseModel* m = f->FrRachunki->DBGrid->Model();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->headerData(m->ColumnIndex(QStringLiteral("ZALICZKA_NA_PODATEK")), Qt::Horizontal).toString(),
                  QStringLiteral("PIT-8A"));
        f->CPodatek_Zryczaltowany->setChecked(false);
        EXPECT_TRUE(f->EKoszty->isEnabled());
        f->done(mrCancel);
    });
    lista->BInsert->click();
}

TEST_P(ContractWindows, PropertiesFrameComesBackAsItWasLeft)
{
    for (int typ : {49, 121}) {
        auto* lista = dynamic_cast<TFBrowserTree*>(OpenBrowser(typ, 0, nullptr, 0));
        ASSERT_NE(lista, nullptr);
        EXPECT_FALSE(lista->BWlasciwosciObiektu->isChecked());
        lista->BWlasciwosciObiektu->setChecked(true);
        lista->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* znowu = dynamic_cast<TFBrowserTree*>(OpenBrowser(typ, 0, nullptr, 0));
        ASSERT_NE(znowu, nullptr);
        EXPECT_TRUE(znowu->BWlasciwosciObiektu->isChecked()) << typ;
        // Shown as it opens, the frame keeps a width of its own beside the tree and the grid.
        QCoreApplication::processEvents();
        EXPECT_EQ(UcieteNapisy(znowu).join(u'\n'), QString()) << typ;
        znowu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ContractWindows, BookingIsOfferedToFirmsKeepingTheBook)
{
    for (int rodzaj : {1, 2, 3}) {
        AktualnaFirma.IdRodzaju = rodzaj;
        TFRachunekUZB rachunki;
        TFUmowaB umowy;
        EXPECT_EQ(rachunki.BKsieguj->isEnabled(), rodzaj == 1) << rodzaj;
        EXPECT_EQ(umowy.BKsieguj->isEnabled(), rodzaj == 1) << rodzaj;
    }
    AktualnaFirma.IdRodzaju = 0;
}

TEST_P(ContractWindows, BillFormComputesAtOnceAndKeepsItsRates)
{
    umowaZRachunkiem();
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p({IDYES});
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        f->Strony->setCurrentWidget(f->TabHarmonogram);
        gdyOtwarte<TFRachunekUmowy>([&](TFRachunekUmowy* r) {
            EXPECT_EQ(r->windowTitle(), QStringLiteral("Edycja rachunku"));
            EXPECT_EQ(r->ENaleznosc->Kwota(), zl("702.24"));
            r->EEkwiwalent->UstawKwote(zl("50"));
            r->EPotracenia->UstawKwote(zl("20"));
            emit r->EPotracenia->textEdited(r->EPotracenia->text());
            EXPECT_EQ(r->ENaleznosc->Kwota(), zl("732.24"));
            EXPECT_EQ(r->Rachunek.ZUSU(), zl("137.10"));
            r->CChorobowe->click();
            EXPECT_EQ(r->Rachunek.SCU, Currency());
            zdjecie(r, QStringLiteral("contract-bill-form.png"));
            r->Zatwierdz();
        });
        f->FrRachunki->BUpdate->click();
        f->Zatwierdz();
    });
    lista->DBGrid->LocateId(7);
    lista->BUpdate->click();
    const auto b = payroll::WczytajRachunek(dm->EditConnection.Physical(), 70);
    EXPECT_EQ(b.Ekwiwalent, zl("50"));
    EXPECT_EQ(b.SCU, Currency());
    EXPECT_EQ(b.Stawki.Emerytalne, zl("19.52"));
}

TEST_P(ContractWindows, PreviewFromTheBillsListShowsTheBillOnly)
{
    umowaZRachunkiem();
    auto* lista = otworzListe<TFRachunekUZB>(121);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(kolumna(lista->DBGrid, "RODZAJ_UMOWY_NAZWA"), QStringList{QStringLiteral("Zlecenie")});
    // The persons' and contracts' conditions offer those with bills.
    for (int komponent : {706, 707}) {
        TFilterNode* grupa = lista->Filtry.DrzewoFiltrow.Wszystkie();
        const int przed = int(grupa->Children().size());
        lista->ZnajdzKomponent(komponent)->DodajWezlyWartosci(lista->Filtry, grupa, 0);
        EXPECT_EQ(int(grupa->Children().size()), przed + 1) << komponent;
    }
    zdjecie(lista, QStringLiteral("contract-bills-list.png"));
    QString naglowek;
    bool zapisz = true;
    gdyOtwarte<TFRachunekUmowy>([&](TFRachunekUmowy* r) {
        naglowek = r->LName->text();
        zapisz = r->BOK->isVisible();
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Podgląd rachunku"));
        r->done(mrCancel);
    });
    RecordingPresenter p({IDNO});
    lista->BUpdate->click();
    EXPECT_EQ(naglowek, QStringLiteral(" Rach. 7/2024/01 umowy 7/2024; zleceniob. Kowalski Jan"));
    EXPECT_FALSE(zapisz);
    EXPECT_FALSE(payroll::TrybPodgladuRachunku);
}

TEST_P(ContractWindows, BookingRefusesBillsOfOtherRatesAndAsksBeforeBookingAgain)
{
    umowaZRachunkiem(true);
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (9, 'Rachunki', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI) values (3, 9)"));
    TFRachunkiKsiegowanie okno;
    EXPECT_EQ(okno.lbPodsumowanie->text(),
              QStringLiteral("Wartość rachunków zaksięgowanych + niezaksięgowanych : 1 000,00 + 0,00 = 1 000,00 zł"));
    EXPECT_EQ(okno.LName->text(), QStringLiteral("marzec 2024"));
    okno.show();
    zdjecie(&okno, QStringLiteral("contract-bills-booking.png"));
    {
        RecordingPresenter p({IDNO});
        payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 3, 1});
        EXPECT_FALSE(okno.ZaksiegujRachunki(70));
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text,
                  QStringLiteral("Ten rachunek został już zaksięgowany.\r\n Czy chcesz go zaksięgować ponownie ?"));
        EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
    }
    exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_ZAKSIEGOWANY = 0, RACHUNEK_RP = 65001 where ID = 70"));
    {
        RecordingPresenter p;
        EXPECT_FALSE(okno.ZaksiegujRachunki(70));
        EXPECT_FALSE(okno.ZaksiegujRachunki(0));
        const QStringList t = teksty(p);
        ASSERT_EQ(t.size(), 2);
        EXPECT_TRUE(t[0].startsWith(QStringLiteral("Rachunek o numerze :\n7/2024/01\n")));
        EXPECT_TRUE(t[1].startsWith(QStringLiteral("Rachunki o numerach :\r\n7/2024/01\r\n")));
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where RACHUNEK_ZAKSIEGOWANY = 1")), 0);
}

// No bills event: the message, then the firm's booking parameters as the
// configuration menu opens them; closed as they were nothing is booked, the
// event set there books the bill.
TEST_P(ContractWindows, AMissingEventOpensTheBookingParametersAndTheBookingGoesOn)
{
    umowaZRachunkiem();
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (9, 'Rachunki', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI, TYP_KSIEGOWANIA_PLAC) values (3, 0, 1)"));
    TFRachunkiKsiegowanie okno;
    payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 3, 1});
    const QString brak = QStringLiteral("Zdefiniuj zdarzenie dla księgowania rachunków w konfiguracji !");
    {
        RecordingPresenter p;
        bool parametry = false;
        gdyOtwarte<firms_ui::TFDaneFirmy>([&](firms_ui::TFDaneFirmy* f) {
            parametry = true;
            f->reject();
        });
        EXPECT_FALSE(okno.ZaksiegujRachunki(70));
        EXPECT_TRUE(parametry);
        EXPECT_EQ(teksty(p), QStringList{brak});
        EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
    }
    RecordingPresenter p({IDOK, IDNO, IDNO, IDNO});
    bool wpis = false;
    gdyOtwarte<firms_ui::TFDaneFirmy>([&](firms_ui::TFDaneFirmy* f) {
        f->Wartosci[1] = 9;
        f->Zatwierdz();
        gdyOtwarte<TFFormatkaEdit>(
            [&](TFFormatkaEdit* e) {
                wpis = true;
                e->done(mrCancel);
            },
            [](TFFormatkaEdit* e) { return !dynamic_cast<firms_ui::TFDaneFirmy*>(e); });
    });
    EXPECT_TRUE(okno.ZaksiegujRachunki(70));
    EXPECT_TRUE(wpis);
    EXPECT_EQ(teksty(p).first(), brak);
    EXPECT_EQ(ile(QStringLiteral("select ID_ZDARZENIA_RACHUNKI from RV_DANE_FIRMY where ID = 3")), 9);
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
}

// A cancelled book entry leaves the bill unbooked and no lock behind; with
// every bill booked the question offers all or the booked ones, and a
// cancelled internal document marks nothing.
TEST_P(ContractWindows, CancelledBookingsChangeNothing)
{
    umowaZRachunkiem();
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA) values (9, 'Rachunki', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI) values (3, 9)"));
    TFRachunkiKsiegowanie okno;
    payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 3, 1});
    RecordingPresenter p({IDNO, IDNO, IDNO});
    bool wpis = false;
    gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* f) {
        wpis = true;
        f->done(mrCancel);
    });
    EXPECT_TRUE(okno.ZaksiegujRachunki(70));
    EXPECT_TRUE(wpis);
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where RACHUNEK_ZAKSIEGOWANY = 1")), 0);

    exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_ZAKSIEGOWANY = 1 where ID = 70"));
    // "Już za&księgowane", then the internal document cancelled.
    RecordingPresenter p2({IDNO, IDNO, IDNO});
    bool dowod = false;
    gdyOtwarte<TFFormatkaEdit>([&](TFFormatkaEdit* f) {
        dowod = true;
        f->done(mrCancel);
    });
    EXPECT_TRUE(okno.ZaksiegujRachunki(0));
    EXPECT_TRUE(dowod);
    ASSERT_FALSE(p2.messages().isEmpty());
    EXPECT_TRUE(p2.messages()[0].text.contains(
        QStringLiteral("Ilość rachunków zaksięgowanych w bieżącym miesiącu : 1.\r\nIlość rachunków niezaksięgowanych "
                       "w bieżącym miesiącu : 0.\r\nW tej sytuacji zaksięguj : ")))
        << p2.messages()[0].text.toStdString();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_HISTORIA where IDTypu = 121")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")), 0);
}

// A new contract has no end until "Do" is ticked; a copy of a contract
// takes the working month's dates unless the user keeps the template's
// ("DodanieKopiujeDaty"), and the template's "Do" either way.
TEST_P(ContractWindows, ANewContractHasNoEndAndACopyKeepsItsDatesOnlyWhenAsked)
{
    exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, OKRES_OD, OKRES_DO, DATA_STARTOWA, "
                        "ID_PRACOWNIKA, RODZAJ_UMOWY, SPOSOB_PLATNOSCI, DO_UMOWY) values (7, 3, '7/2024', '2024-01-05', "
                        "'2024-01-05', '2024-02-20', '2024-01-05', 5, 1, 1, 1)"));
    const bool kopiuje = OpcjeIni.DodanieKopiuje;
    const bool kopiujeDaty = OpcjeIni.DodanieKopiujeDaty;
    struct Przypadek {
        const char* nazwa;
        bool kopia;
        bool daty;
        QDate umowa, od, doDnia;   // doDnia invalid: "Do" unticked, no end stored
    };
    const QDate marzec(2024, 3, 1);
    const QList<Przypadek> przypadki{
        {"new", false, false, marzec, marzec, {}},
        {"new, the dates option on", false, true, marzec, marzec, {}},
        {"copy", true, false, marzec, marzec, QDate(2024, 3, 31)},
        {"copy keeping the dates", true, true, QDate(2024, 1, 5), QDate(2024, 1, 5), QDate(2024, 2, 20)},
    };
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    int numer = 0;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        OpcjeIni.DodanieKopiuje = p.kopia;
        OpcjeIni.DodanieKopiujeDaty = p.daty;
        ASSERT_TRUE(lista->DBGrid->LocateId(7));
        const QString nr = QStringLiteral("K/%1").arg(++numer);
        bool doZaznaczone = true, doDostepne = true;
        QDate koniecPokazany;
        gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
            doZaznaczone = f->CZakres_Do->isChecked();
            doDostepne = f->EZakres_Do->isEnabled();
            koniecPokazany = f->EZakres_Do->date();
            f->ENumer->setText(nr);
            f->Id_Pracownika = 5;
            f->Zatwierdz();
            if (f->isVisible()) {
                ADD_FAILURE() << "the card stayed open";
                f->done(mrCancel);
            }
        });
        RecordingPresenter tak({IDYES, IDYES, IDYES});
        lista->BInsert->click();
        EXPECT_EQ(doZaznaczone, p.doDnia.isValid());
        EXPECT_EQ(doDostepne, p.doDnia.isValid());
        EXPECT_EQ(koniecPokazany, p.doDnia.isValid() ? p.doDnia : QDate(2024, 3, 31));
        auto r = dm->EditConnection.Physical().exec(
            QStringLiteral("select DATA_UMOWY, OKRES_OD, OKRES_DO from RV_UMOWA where NUMER = ?"),
            qx::db::Params(QVariantList{nr}));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).toDate(), p.umowa);
        EXPECT_EQ(r.value(1).toDate(), p.od);
        EXPECT_EQ(r.value(2).isNull(), !p.doDnia.isValid());
        EXPECT_EQ(r.value(2).toDate(), p.doDnia);
    }
    OpcjeIni.DodanieKopiuje = kopiuje;
    OpcjeIni.DodanieKopiujeDaty = kopiujeDaty;
}

// "Księguj wszystkie" through the program's internal-document and
// book-entry forms: the document, its entry and the bills' marks commit
// together. A failure in the marks, after the document and its entry are
// written, leaves none of them, so the next run books the bills once.
TEST_P(ContractWindows, BookingAllBillsCommitsTheDocumentItsEntryAndTheMarksTogether)
{
    umowaZRachunkiem();
    exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA) values (9, 3, 'Rachunki', 13)"));
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI) values (3, 9)"));
    exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 3, 2024, 1)"));
    AktualnaFirma.IdRodzaju = 1;
    AktualnyUzytkownik.OperacjeBezposrednie = true;
    UstawOkresRoboczy(QDate(2024, 3, 1));
    struct Przywroc {
        ~Przywroc()
        {
            UstawOkresRoboczy({});
            AktualnyUzytkownik.OperacjeBezposrednie = false;
        }
    } przywroc;
    const bool sqlite = GetParam() == qx::db::Engine::SQLite;
    const auto awaria = [&](bool wlacz) {
        if (sqlite)
            exec(wlacz ? QStringLiteral("CREATE TRIGGER QX_TEST_AWARIA_OZNACZENIA BEFORE UPDATE OF RACHUNEK_ZAKSIEGOWANY "
                                        "ON RV_POZYCJA_LISTY_PLAC WHEN NEW.RACHUNEK_ZAKSIEGOWANY = 1 BEGIN "
                                        "SELECT RAISE(ABORT, 'awaria oznaczenia'); END")
                       : QStringLiteral("DROP TRIGGER QX_TEST_AWARIA_OZNACZENIA"));
        else if (wlacz) {
            exec(QStringLiteral("CREATE FUNCTION qx_test_awaria_oznaczenia() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN RAISE EXCEPTION 'awaria oznaczenia'; END $$"));
            exec(QStringLiteral("CREATE TRIGGER qx_test_awaria_oznaczenia BEFORE UPDATE OF RACHUNEK_ZAKSIEGOWANY ON "
                                "RV_POZYCJA_LISTY_PLAC FOR EACH ROW WHEN (NEW.RACHUNEK_ZAKSIEGOWANY = 1) "
                                "EXECUTE FUNCTION qx_test_awaria_oznaczenia()"));
        } else {
            exec(QStringLiteral("DROP TRIGGER qx_test_awaria_oznaczenia ON RV_POZYCJA_LISTY_PLAC"));
            exec(QStringLiteral("DROP FUNCTION qx_test_awaria_oznaczenia()"));
        }
    };
    TFRachunkiKsiegowanie okno;
    payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 3, 1});
    // The document of the month's bills and its book entry, both saved.
    const auto ksieguj = [&] {
        bool wpis = false;
        gdyOtwarte<vehicles_ui::TFDowodWewnetrzny>([&wpis](vehicles_ui::TFDowodWewnetrzny* d) {
            d->ENumer->setEnabled(true);
            d->ENumer->setText(QStringLiteral("DW 1/2024"));
            gdyOtwarte<book_ui::TFZapisKPVat>([&wpis](book_ui::TFZapisKPVat* f) {
                wpis = true;
                f->Zatwierdz();
                if (f->isVisible()) {
                    ADD_FAILURE() << "the entry stayed open";
                    f->reject();
                }
            });
            d->Zatwierdz();
            if (d->isVisible()) {
                ADD_FAILURE() << "the document stayed open";
                d->reject();
            }
        });
        RecordingPresenter p({IDYES, IDYES, IDYES, IDYES});
        WykonajZKomunikatem([&okno] { okno.ZaksiegujRachunki(0); });
        EXPECT_TRUE(wpis);
        return teksty(p);
    };
    const auto stan = [this] {
        return QList<int>{ile(QStringLiteral("select count(*) from RV_DOWOD_WEWNETRZNY")),
                          ile(QStringLiteral("select count(*) from RV_ZAPIS")),
                          ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where RACHUNEK_ZAKSIEGOWANY = 1"))};
    };
    awaria(true);
    const QStringList bledy = ksieguj();
    EXPECT_TRUE(bledy.join(u'|').contains(QStringLiteral("awaria oznaczenia"))) << bledy.join(u'|').toStdString();
    EXPECT_EQ(stan(), (QList<int>{0, 0, 0})) << "nothing of the run is kept";
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
    awaria(false);

    ksieguj();
    EXPECT_EQ(stan(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(ile(QStringLiteral("select ZAKSIEGOWANY from RV_DOWOD_WEWNETRZNY")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select KWOTA_ZAPISU from RV_ZAPIS")).toLongLong(), zl("1000").raw());
    EXPECT_EQ(scalar(QStringLiteral("select NR_DOKUMENTU from RV_ZAPIS")).toString(), QStringLiteral("DW 1/2024"));
    // Booked now: "&Anuluj" in the question books nothing again.
    RecordingPresenter anuluj({IDCANCEL});
    EXPECT_FALSE(okno.ZaksiegujRachunki(0));
    EXPECT_EQ(stan(), (QList<int>{1, 1, 1}));
}

// Another session draws from the counter and writes its contract while this card
// is open: the card's save draws the next number, not the same one.
TEST_P(ContractWindows, TwoSessionsDrawDistinctContractNumbers)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program holds an embedded database";
    exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, UZ_Auto, UZ_Szablon) values (3, 1, '#/$$$$')"));
    const auto sesja = testDatabase().openSession();
    auto& c2 = sesja->connection(qx::db::LogicalConnection::Edit);
    auto& liczniki2 = sesja->connection(qx::db::LogicalConnection::MaxValues);
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    QString numerDrugiej;
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        f->Id_Pracownika = 5;
        f->PokazZleceniobiorce();
        f->EKwota->UstawKwote(zl("1000"));
        f->BGeneruj->click();
        qx::db::Transaction t2(c2);
        numerDrugiej = NumerWgSzablonu(QStringLiteral("#/$$$$"), 0, 2024,
                                       PobierzWartoscLicznika(liczniki2, 3, -2, 2024, 0));
        c2.exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY) values (900, 3, ?, '2024-03-01')"),
                qx::db::Params(QVariantList{numerDrugiej}));
        f->Zatwierdz();
        t2.commit();
    });
    lista->BInsert->click();
    EXPECT_TRUE(teksty(p).isEmpty()) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(numerDrugiej, QStringLiteral("1/2024"));
    EXPECT_EQ(wiersze(QStringLiteral("select NUMER from RV_UMOWA order by NUMER")),
              (QStringList{QStringLiteral("1/2024"), QStringLiteral("2/2024")}));
    EXPECT_EQ(scalar(QStringLiteral("select RACHUNEK_NUMER from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2")).toString(),
              QStringLiteral("2/2024/01"));
}

// Two marked contracts, one dated in a locked month: neither goes, nor any
// bill; the open month's one alone goes with its bill.
TEST_P(ContractWindows, MarkedContractsInALockedMonthAreNotDeleted)
{
    umowaZRachunkiem();
    exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA) values "
                        "(8, 3, '8/2024', '2024-04-10', 5)"));
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, RACHUNEK_NUMER, "
                        "RACHUNEK_DATA) values (80, 8, 2, 5, '8/2024/01', '2024-04-10')"));
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-04-01')"));
    auto* lista = otworzListe<TFUmowaB>(49);
    ASSERT_NE(lista, nullptr);
    lista->DBGrid->SetMarkedIds({7, 8});
    login(2);
    QString odmowa;
    try {
        RecordingPresenter p({IDYES});
        lista->BDelUmowyClick();
    } catch (const EMessOut& e) {
        odmowa = e.message();
    }
    EXPECT_EQ(odmowa, QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data znajduje się w okresie "
                                     "zablokowanym"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_UMOWA")), 2);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC")), 2);
    login(1000001);
    lista->DBGrid->SetMarkedIds({7});
    {
        RecordingPresenter p({IDYES});
        lista->BDelUmowyClick();
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_UMOWA")), 1);
    EXPECT_EQ(ile(QStringLiteral("select ID from RV_POZYCJA_LISTY_PLAC")), 80);
}

// The prints ask their rights first: a refusal prints nothing and opens no
// chooser.
TEST_P(ContractWindows, PrintsAskTheirRightsFirst)
{
    umowaZRachunkiem();
    auto* umowy = otworzListe<TFUmowaB>(49);
    auto* rachunki = otworzListe<TFRachunekUZB>(121);
    ASSERT_NE(umowy, nullptr);
    ASSERT_NE(rachunki, nullptr);
    login(2);
    ProcedureSpy spy;
    RecordingPresenter p;
    bool wybor = false;
    gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* w) {
        wybor = true;
        w->reject();
    });
    WykonajZKomunikatem([&] { umowy->BDrukujClick(); });
    WykonajZKomunikatem([&] { rachunki->BDrukujClick(); });
    EXPECT_EQ(spy.codes, (QStringList{QStringLiteral("RV.Rap.Plac.UmZlec"), QStringLiteral("RV.Rap.Plac.RachUmZl")}));
    EXPECT_EQ(teksty(p).size(), 2);
    EXPECT_FALSE(wybor);
}

INSTANTIATE_TEST_SUITE_P(Db, ContractWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace contract_windows_db_test
} // namespace qx::test
