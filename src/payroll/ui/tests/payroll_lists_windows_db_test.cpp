// SPDX-License-Identifier: GPL-3.0-or-later
// The payroll lists' window on each engine: booking into the book with the
// list's row locked, relinking a deleted entry, the lump-sum firm, the year
// switch, deleting lists with their lines, the prints' slots; the yearly
// settlement's pages and groups and the other income's locked months.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "framework/forms/date_edit.h"
#include "shell/context/working_period.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "firms_ui/booking_parameters_window.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/record_edit.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"
#include "payroll/payroll_lists.h"
#include "payroll/yearly_settlement.h"
#include "payroll_ui/contract_windows.h"
#include "reports/results/wyniki.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_windows_fixture.h"
#include "reports/wybierz_wydruk.h"
#include "shell/month_question/month_question.h"
#include "support/when_modal.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QGroupBox>
#include <QTabWidget>
#include <QMenu>
#include <QTextEdit>
#include <QTreeWidget>

namespace qx::test {
namespace payroll_lists_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class PayrollListsWindows : public PayrollWindowsTest {
protected:
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyRok = 2024;
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.NIP = QStringLiteral("111-222-33-44");
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, NIP, PESEL) "
                            "values (5, 3, '1', 'Kowalski', 'Jan', '123', '80010112345')"));
        // The firm keeps the book in 2024, so that the program's book-entry
        // form saves.
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (3, 3, 2024, 1)"));
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        UstawOkresRoboczy(QDate(2024, 3, 1));
    }
    void TearDown() override
    {
        UstawOkresRoboczy({});
        AktualnyUzytkownik.OperacjeBezposrednie = false;
        AktualnaFirma.IdRodzaju = 0;
        AktualnaFirma.NIP.clear();
        AktualnyRok = 0;
        PayrollWindowsTest::TearDown();
    }
    // List 1 of March 2024: gross 4242.00, one line with ZUSU 581.58 and an
    // equivalent of 150.00.
    void lista(int id = 1, const QDate& data = {2024, 3, 31})
    {
        exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO, BRUTTO) "
                            "values (?, 3, ?, ?, '2024-03-01', '2024-03-31', 42420000)"),
             {id, QStringLiteral("%1/2024").arg(id), data});
        exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, ZUSU, "
                            "EKWIWALENT, BRUTTO) values (?, ?, 1, 5, 5815800, 1500000, 42420000)"),
             {id * 10, id});
    }
    void zdarzenie(int typKsiegowania)
    {
        // Column 13 of the book is "12 - wynagrodzenia" in the layout of 2007.
        exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA) "
                            "values (9, 3, 'Wynagrodzenia', 13)"));
        exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_LISTA, TYP_KSIEGOWANIA_PLAC) values (3, 9, ?)"),
             {typKsiegowania});
    }
    int link() { return ile(QStringLiteral("select coalesce(ID_KSIEGOWANIA_LISTY, 0) from RV_LISTA_PLAC where ID = 1")); }
    int glebokosc() { return dm->EditConnection.Physical().transactionDepth(); }
    QVariant pole(const char* kolumna, int id)
    {
        return scalar(QStringLiteral("select %1 from RV_ZAPIS where ID = ?").arg(QLatin1String(kolumna)), {id});
    }
    // What the book-entry form showed when the booking opened it.
    struct Wpis {
        bool otwarty = false;
        Currency kwota;
        QString opis, kolumna, numer;
        QDate data;
        int transakcja = -1;
        QStringList pytania;
    };
    // "&Księguj" with the question answered as given (when asked); the
    // entry form is saved or cancelled.
    void ksieguj(TFListaPlacB* o, Wpis& w, bool zapisz, int odpowiedz = IDYES)
    {
        gdyOtwarte<book_ui::TFZapisKPVat>([this, &w, zapisz](book_ui::TFZapisKPVat* f) {
            w.otwarty = true;
            w.kwota = f->EKwota2->Kwota();
            w.opis = f->EOpis->text();
            w.kolumna = f->CKolumna->currentText();
            w.numer = f->ENumerDowodu->text();
            w.data = f->EDataKsiegowania->Data();
            w.transakcja = glebokosc();
            if (zapisz)
                f->Zatwierdz();
            if (f->isVisible())
                f->reject();
        });
        RecordingPresenter p({odpowiedz, IDYES, IDYES, IDNO});
        o->BKsiegujClick();
        for (const auto& m : p.messages())
            if (m.text != QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !")
                && !m.text.startsWith(QStringLiteral("Czy chcesz zapisać zmiany")))
                w.pytania << m.text;
    }
};

TEST_P(PayrollListsWindows, BookingPresetsTheEntryAndLinksTheList)
{
    lista();
    zdarzenie(2);
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->BKsieguj->isEnabled());
    zdjecie(o, QStringLiteral("payroll-lists.png"));
    // The program's book-entry form, prepared, saved by the user.
    Wpis w;
    ksieguj(o, w, true);
    ASSERT_TRUE(w.otwarty);
    EXPECT_EQ(w.kwota, zl("3810.42"));   // 4242.00 + 150.00 - 581.58
    EXPECT_EQ(w.opis, QStringLiteral("Wynagrodzenia"));
    EXPECT_EQ(w.kolumna, QStringLiteral("12 - wynagrodzenia"));
    EXPECT_EQ(w.numer, QStringLiteral("1/2024"));
    EXPECT_EQ(w.data, QDate(2024, 3, 31));
    // The form ran inside the booking's transaction, which is over.
    EXPECT_GT(w.transakcja, 0);
    EXPECT_EQ(glebokosc(), 0);
    const int pierwszy = link();
    ASSERT_GT(pierwszy, 0);
    ASSERT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 1);
    EXPECT_EQ(pole("KWOTA_ZAPISU", pierwszy).toLongLong(), zl("3810.42").raw());
    EXPECT_EQ(pole("KOLUMNA", pierwszy).toInt(), 13);
    EXPECT_EQ(pole("NR_DOKUMENTU", pierwszy).toString(), QStringLiteral("1/2024"));
    EXPECT_EQ(pole("DATA_ZAPISU", pierwszy).toDate(), QDate(2024, 3, 31));
    EXPECT_EQ(pole("OPIS_ZDARZENIA", pierwszy).toString(), QStringLiteral("Wynagrodzenia"));
    EXPECT_EQ(pole("ID_FIRMY", pierwszy).toInt(), 3);

    // The list changes: 100.00 more of the equivalent.
    exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set EKWIWALENT = 2500000 where ID = 10"));
    // Booked: Cancel in the question opens nothing and ends the transaction.
    {
        RecordingPresenter p({IDCANCEL});
        o->BKsiegujClick();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, QStringLiteral("Ta lista została już zaksięgowana.\r\n Czy chcesz wstawić nową "
                                                       "wartość do istniejącego księgowania ?"));
        EXPECT_EQ(glebokosc(), 0);
        EXPECT_EQ(link(), pierwszy);
    }
    // No opens the entry as it is stored, Yes with the new amount; the
    // link stays and the transaction ends either way.
    for (const int odpowiedz : {IDNO, IDYES}) {
        SCOPED_TRACE(odpowiedz);
        Wpis e;
        ksieguj(o, e, odpowiedz == IDYES, odpowiedz);
        ASSERT_TRUE(e.otwarty);
        EXPECT_GT(e.transakcja, 0);
        EXPECT_EQ(e.kwota, odpowiedz == IDYES ? zl("3910.42") : zl("3810.42"));
        EXPECT_EQ(glebokosc(), 0);
        EXPECT_EQ(link(), pierwszy);
        EXPECT_EQ(pole("KWOTA_ZAPISU", pierwszy).toLongLong(), e.kwota.raw());
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 1);
    // The entry deleted in the book: booked anew, linked to the new one.
    exec(QStringLiteral("delete from RV_ZAPIS"));
    Wpis n;
    ksieguj(o, n, true);
    EXPECT_TRUE(n.otwarty);
    EXPECT_EQ(n.pytania, QStringList{});
    EXPECT_GT(link(), 0);
    EXPECT_NE(link(), pierwszy);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 1);
    EXPECT_EQ(pole("KWOTA_ZAPISU", link()).toLongLong(), zl("3910.42").raw());
}

TEST_P(PayrollListsWindows, CancelledEntryOrMissingEventLeaveTheListUnbooked)
{
    lista();
    zdarzenie(1);
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    Wpis w;
    ksieguj(o, w, false);
    ASSERT_TRUE(w.otwarty);
    EXPECT_EQ(w.kwota, zl("4392"));   // kind 1: gross + equivalent
    EXPECT_EQ(link(), 0);
    EXPECT_EQ(glebokosc(), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 0);

    // No event: the message, then the firm's booking parameters as the
    // configuration menu opens them; closed as they were, nothing is booked.
    exec(QStringLiteral("update RV_DANE_FIRMY set ID_ZDARZENIA_LISTA = 0 where ID = 3"));
    {
        RecordingPresenter p;
        bool otwarte = false;
        gdyOtwarte<firms_ui::TFDaneFirmy>([&](firms_ui::TFDaneFirmy* f) {
            otwarte = true;
            EXPECT_EQ(f->Wartosci[0], 0);
            f->reject();
        });
        o->BKsiegujClick();
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(teksty(p),
                  QStringList{QStringLiteral("Zdefiniuj zdarzenie dla księgowania listy płac w konfiguracji !")});
        EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 0);
        EXPECT_EQ(glebokosc(), 0);
    }
    // The event chosen and saved there, the booking goes on with it.
    RecordingPresenter p;
    gdyOtwarte<firms_ui::TFDaneFirmy>([](firms_ui::TFDaneFirmy* f) {
        f->Wartosci[0] = 9;
        f->Zatwierdz();
    });
    // The booking goes on to the program's entry form, cancelled here.
    bool formularz = false;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* f = dynamic_cast<book_ui::TFZapisKPVat*>(QApplication::activeModalWidget()); f && f->isVisible()) {
            formularz = true;
            f->reject();
        }
    });
    straz.start(20);
    o->BKsiegujClick();
    straz.stop();
    EXPECT_EQ(teksty(p).value(0), QStringLiteral("Zdefiniuj zdarzenie dla księgowania listy płac w konfiguracji !"));
    EXPECT_EQ(ile(QStringLiteral("select ID_ZDARZENIA_LISTA from RV_DANE_FIRMY where ID = 3")), 9);
    EXPECT_TRUE(formularz);
    EXPECT_EQ(glebokosc(), 0);
}

TEST_P(PayrollListsWindows, LumpSumFirmGetsNoBooking)
{
    lista();
    AktualnaFirma.IdRodzaju = 3;
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->BKsieguj->isEnabled());
    EXPECT_TRUE(o->BZestawienie->isEnabled());
    o->UstawPrzyciskiWierszy(false);
    EXPECT_FALSE(o->BZestawienie->isEnabled());
}

TEST_P(PayrollListsWindows, YearSwitchComesBackAsItWasLeft)
{
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->SekcjaPrzelacznikaRoku(), QStringLiteral("BROW_POS ListaPlacB 0"));
    EXPECT_FALSE(o->BRokFiltruj->isChecked());
    o->BRokFiltruj->setChecked(true);
    o->close();
    delete o;
    auto* o2 = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o2, nullptr);
    EXPECT_TRUE(o2->BRokFiltruj->isChecked());
}

TEST_P(PayrollListsWindows, DeletedListTakesItsLinesAndALockedMonthNothing)
{
    lista(1);
    lista(2, {2024, 4, 30});
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA) values (99, 1, 2, 5)"));
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    o->DBGrid->RefreshOnID(1);
    {
        RecordingPresenter p({IDYES});
        o->BDelListyClick();
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_LISTA_PLAC")), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1")), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where ID = 99")), 1);

    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-04-01')"));
    o->DBGrid->RefreshOnID(2);
    login(2);
    EXPECT_THROW(o->BDelListyClick(), EMessOut);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_LISTA_PLAC")), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1")), 1);
}

TEST_P(PayrollListsWindows, PrintsCarryTheirRightsAndSlots)
{
    const QList<payroll::TWydrukPlac> w = payroll::WydrukiListPlac();
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].Nazwa + u'|' + w[0].Prawo + u'|' + w[0].Raport, QStringLiteral("Lista płac|RV.Rap.Plac.ListPlac|ListaPlac"));
    EXPECT_EQ(w[1].Nazwa + u'|' + w[1].Prawo + u'|' + w[1].Raport, QStringLiteral("Paski|RV.Rap.Plac.Paski|ListaPlacPaski"));
    AktualnaFirma.NazwaPelna = QStringLiteral("Firma Trzecia sp. z o.o.");
    const payroll::TListaPlacKsiegowana l = listaMarcowa();
    const QVariantList lp = payroll::ParametryListyPlac({2024, 3, 1}, l, AktualnaFirma.NIP);
    const QVariantList pa = payroll::ParametryPaskow({2024, 3, 1}, l);
    ASSERT_EQ(lp.size(), 37);
    const QVariantList wspolne{3, 2024, 3, QStringLiteral("Firma Trzecia sp. z o.o.")};
    EXPECT_EQ(lp.mid(0, 4), wspolne);
    EXPECT_EQ(pa.mid(0, 4), wspolne);
    EXPECT_EQ(lp.mid(6, 4), (QVariantList{1, QStringLiteral("1/2024 za okres od 2024-03-01 do 2024-03-31"),
                                          QDate(2024, 3, 31), QStringLiteral("111-222-33-44")}));
    EXPECT_EQ(pa.mid(6, 4), (QVariantList{1, QStringLiteral("1/2024"), QDate(2024, 3, 31), QVariant()}));
    AktualnaFirma.NazwaPelna.clear();

    payroll::TRozliczanyPracownik p{5, QStringLiteral("Kowalski"), QStringLiteral("Jan"), QString(), QStringLiteral("123"),
                                    QStringLiteral("80010112345")};
    const QVariantList r = payroll::ParametryRozliczenia({2024, 3, 1}, p, QStringLiteral("Adres"), QStringLiteral("NIP F"));
    EXPECT_EQ(r.mid(6, 6), (QVariantList{5, QStringLiteral("Kowalski Jan "), QStringLiteral("123"), QStringLiteral("Adres"),
                                         QStringLiteral("80010112345"), QStringLiteral("NIP F")}));
    const QList<payroll::TWydrukRozliczenia> d = payroll::WydrukiRozliczenia();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].Prawo + u'|' + d[0].Raport, QStringLiteral("RV.Rap.Plac.KartaWyn|KartaWynagrodzen"));
    EXPECT_EQ(d[1].Prawo + u'|' + d[1].Raport, QStringLiteral("RV.Rap.Plac.PrzychZUmZlec|DochodyZUmow"));
}

TEST_P(PayrollListsWindows, SettlementShowsTheDeclarationsPageOfTheMonth)
{
    const std::pair<QDate, QString> strony[] = {{{2006, 9, 1}, QStringLiteral(" D&eklaracje")},
                                                {{2006, 10, 1}, QStringLiteral("D&eklaracje")}};
    IDRozliczanegoPracownika = 5;
    for (const auto& [miesiac, tytul] : strony) {
        AktualnyMiesiac = miesiac;
        TFPracownikRozlicz okno;
        ASSERT_EQ(okno.PageControl->count(), 5);
        EXPECT_EQ(okno.PageControl->tabText(4), tytul);
        EXPECT_EQ(okno.PageControl->currentIndex(), 0);
        EXPECT_EQ(okno.Nazwisko, QStringLiteral("Kowalski"));
        // The other declarations page does not lie over the first one.
        okno.show();
        EXPECT_TRUE(okno.TabListy->isVisible());
        EXPECT_FALSE(okno.TabDeklaracje->isVisible());
        EXPECT_FALSE(okno.TabDeklaracjeStare->isVisible());
    }
}

TEST_P(PayrollListsWindows, BeforeTwoThousandFourTheLinesDecideThePitGroups)
{
    AktualnyMiesiac = QDate(2003, 6, 1);
    IDRozliczanegoPracownika = 5;
    {
        TFPracownikRozlicz okno;
        EXPECT_TRUE(okno.GPIT8B->isEnabled());
        EXPECT_FALSE(okno.SPIT11->isEnabled());
        EXPECT_FALSE(okno.GPIT40->isEnabled());
        EXPECT_FALSE(okno.BLUpdate->isEnabled());
    }
    exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (1, 3, '1/2003', '2003-05-31')"));
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO) values "
                        "(10, 1, 1, 5, 10000000)"));
    TFPracownikRozlicz okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.LGrid->Model() && okno.LGrid->Model()->rowCount() == 1; }, 5000));
    EXPECT_FALSE(okno.GPIT8B->isEnabled());
    EXPECT_TRUE(okno.SPIT11->isEnabled());
    EXPECT_TRUE(okno.GPIT40->isEnabled());
    EXPECT_TRUE(okno.BLUpdate->isEnabled());
    zdjecie(&okno, QStringLiteral("yearly-settlement.png"));
}

TEST_P(PayrollListsWindows, OtherIncomeIsSavedForTheEmployeeAndLockedMonthsHold)
{
    IDRozliczanegoPracownika = 5;
    TFPracownikRozlicz okno;
    gdyOtwarte<TFInnyDochod>([](TFInnyDochod* f) {
        f->EData->setDate({2024, 3, 5});
        f->findChild<TQXNumEdit*>(QStringLiteral("EPRZYCHOD"))->UstawKwote(zl("1200.50"));
        f->findChild<TQXNumEdit*>(QStringLiteral("EZUS"))->UstawKwote(zl("10"));
        f->done(mrOk);
    });
    okno.BDInsertClick();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_INNY_DOCHOD where ID_PRACOWNIKA = 5 and PRZYCHOD = 12005000 and "
                                 "ZUS = 100000 and DATA = '2024-03-05'")),
              1);

    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-02-01')"));
    login(2);
    TFInnyDochod f;
    f.EData->setDate({2024, 3, 5});
    f.PoprzedniaData = QDate(2024, 2, 10);   // moved out of the locked February
    EXPECT_THROW(f.BOKClick(), EMessOut);
    f.PoprzedniaData = QDate();
    EXPECT_NO_THROW(f.BOKClick());
    f.EData->setDate({2024, 2, 5});
    EXPECT_THROW(f.BOKClick(), EMessOut);
}

// "Pokaż" of the contracts' page opens the card read-only, that once.
TEST_P(PayrollListsWindows, SettlementShowsAContractReadOnlyOnce)
{
    exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, OKRES_OD, ID_PRACOWNIKA, KWOTA) values "
                        "(7, 3, '7/2024', '2024-03-01', '2024-03-01', 5, 10000000)"));
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, RACHUNEK_DATA, "
                        "RACHUNEK_NUMER) values (70, 7, 2, 5, '2024-03-15', '7/2024/01')"));
    IDRozliczanegoPracownika = 5;
    TFPracownikRozlicz okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno.UGrid->Model() && okno.UGrid->Model()->rowCount() == 1; }, 5000));
    EXPECT_TRUE(okno.BUUpdate->isEnabled());
    std::optional<bool> generuj;
    gdyOtwarte<TFUmowa>([&](TFUmowa* f) {
        generuj = f->BGeneruj->isEnabled();
        f->done(mrCancel);
    });
    okno.BUUpdateClick();
    EXPECT_EQ(generuj, std::optional<bool>(false));
    EXPECT_FALSE(payroll::UmowaTylkoDoOdczytu);
    EXPECT_EQ(dm->EditConnection.Physical().transactionDepth(), 0);
}

// The statement of the list's line in the results window, on the rates of
// the list's date; a list gone meanwhile has no lines to state.
TEST_P(PayrollListsWindows, StatementShowsTheFundsOfTheLine)
{
    lista();
    exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set PUER = 42420000, PODSTAWA_FUNDUSZY = 42420000, SCU = 1039300 "
                        "where ID = 10"));
    exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, "
                        "WYPADKOWE, ZDROWOTNE_P, FP, FGSP) values ('2024-01-01', 195200, 65000, 15000, 24500, 16700, "
                        "90000, 24500, 1000)"));
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    QString tekst;
    gdyOtwarte<TFWyniki>([&](TFWyniki* w) {
        tekst = w->Memo->toPlainText();
        zdjecie(w, QStringLiteral("payroll-list-statement.png"));
        w->done(QDialog::Accepted);
    });
    o->BZestawienieClick();
    const QStringList linie = tekst.split(u'\n');
    ASSERT_EQ(linie.size(), 36) << tekst.toStdString();
    EXPECT_EQ(linie[1], QStringLiteral("  ZESTAWIENIE DO LISTY PŁAC NR 1/2024"));
    EXPECT_EQ(linie[19], QStringLiteral("  Chorobowe            ------         103,93"));
    EXPECT_EQ(linie[24], QStringLiteral("  FP                      103,93   ------   "));
    EXPECT_EQ(linie[25], QStringLiteral("  FGŚP                      4,24   ------   "));

    exec(QStringLiteral("delete from RV_LISTA_PLAC where ID = 1"));
    RecordingPresenter p;
    o->BZestawienieClick();
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Ta lista nie posiada żadnej pozycji")});
}

// A user without the rights is refused before anything is locked or
// opened; PIT-40 asks its own right; a locked month stops a page-4 delete
// before its right.
TEST_P(PayrollListsWindows, RefusedRightsComeFirst)
{
    lista();
    zdarzenie(2);
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    AktualnyMiesiac = QDate(2006, 9, 1);
    IDRozliczanegoPracownika = 5;
    TFPracownikRozlicz okno;
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2006-09-01')"));
    login(2);
    ProcedureSpy spy;
    RecordingPresenter p;
    for (const auto& operacja : std::initializer_list<std::function<void()>>{
             [&] { o->BKsiegujClick(); }, [&] { o->BZestawienieClick(); }, [&] { okno.BPIT40Click(); },
             [&] { okno.BPIT8BClick(); }, [&] { okno.BKartaClick(); }, [&] { okno.UsunPitClick(okno.UPIT8B); }})
        WykonajZKomunikatem(operacja);
    EXPECT_EQ(spy.codes, (QStringList{QStringLiteral("RV.Fm.Op.Plac.ListPlac.Ksieg"),
                                      QStringLiteral("RV.Fm.Op.Plac.ListPlac.Zest"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT40.Gener"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Gener"),
                                      QStringLiteral("RV.Rap.Plac.KartaWyn"), PrawoEdycjiOkresowZablokowanych}));
    const QStringList t = teksty(p);
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t.last(), QStringLiteral("Wybrany do usunięcia zapis znajduje się w okresie zablokowanym"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS")), 0);
    EXPECT_EQ(link(), 0);
    EXPECT_EQ(glebokosc(), 0);
}

// The grids' view operations ask the rights of their grid; the
// declarations' grid those of the sickness benefits.
TEST_P(PayrollListsWindows, ViewOperationsAskTheRightsOfTheirGrid)
{
    IDRozliczanegoPracownika = 5;
    AktualnyMiesiac = QDate(2024, 3, 1);
    TFPracownikRozlicz okno;
    login(2);
    ProcedureSpy spy;
    RecordingPresenter p;
    const auto akcja = [](TQXDBGrid* g, int n) { return g->findChild<QMenu*>()->actions().at(n); };
    akcja(okno.LGrid, 2)->trigger();
    akcja(okno.UGrid, 1)->trigger();
    akcja(okno.DGrid, 0)->trigger();
    akcja(okno.ZGrid, 2)->trigger();
    akcja(okno.DeklGrid, 0)->trigger();
    EXPECT_EQ(spy.codes, (QStringList{QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.ListPlac.DrWid"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.UmZlec.DrWid"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DochInneZr.Konf"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.ZasZUS.DrWid"),
                                      QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.ZasZUS.Konf")}));
    EXPECT_EQ(p.messages().size(), 5);
}

// Page 4 of 2005: three PIT-11 in their slots, the fourth left out; a
// slot's print shows once it holds a declaration.
TEST_P(PayrollListsWindows, OlderDeclarationsTakeTheirSlots)
{
    AktualnyMiesiac = QDate(2005, 6, 1);
    IDRozliczanegoPracownika = 5;
    {
        TFPracownikRozlicz okno;
        EXPECT_FALSE(okno.BPIT11[0]->isHidden());
        EXPECT_TRUE(okno.BPIT11[1]->isHidden());
        EXPECT_EQ(okno.EPIT11[0]->text(), QStringLiteral("[Brak]"));
        EXPECT_FALSE(okno.DPIT11[0]->isEnabled());
    }
    for (int i = 0; i < 4; ++i)
        exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) values "
                            "(?, 46, 5, ?, '2005-12-31')"),
             {20 + i, QDate(2005, 1 + i, 1)});
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) values "
                        "(30, 10, 5, '2005-01-01', '2005-12-31')"));
    TFPracownikRozlicz okno;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(okno.BPIT11[i]->isHidden()) << i;
        EXPECT_FALSE(okno.DPIT11[i]->isHidden()) << i;
        EXPECT_EQ(okno.BPIT11[i]->text(), QStringLiteral("Popraw"));
        EXPECT_EQ(okno.DPIT11[i]->property("Tag").toInt(), 20 + i);
    }
    EXPECT_EQ(okno.EPIT11[2]->text(), QStringLiteral("Zakres : 2005-03-01 - 2005-12-31"));
    EXPECT_EQ(okno.EPIT40->text(), QStringLiteral("Wygenerowany"));
    // Its print is on, the group off without payroll lines.
    EXPECT_TRUE(okno.DPIT40->isEnabledTo(okno.GPIT40));
    EXPECT_FALSE(okno.GPIT40->isEnabled());
    EXPECT_EQ(okno.EPIT8B->text(), QStringLiteral("[Brak]"));
    EXPECT_EQ(okno.SPIT11->title(), QStringLiteral("PIT-11/8B"));
    EXPECT_TRUE(okno.GPIT8B->isHidden());
}

// The settlement's deletes go through the declarations' own: the field
// values go with the declaration, a declaration of a locked month stays,
// and the page shows what is left.
TEST_P(PayrollListsWindows, SettlementDeletesDeclarationsThroughTheDeclarationsDelete)
{
    AktualnyMiesiac = QDate(2005, 6, 1);
    IDRozliczanegoPracownika = 5;
    exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) "
                        "values (20, 3, 46, 5, '2005-01-01', '2005-12-31'), (21, 3, 46, 5, '2005-02-01', '2005-12-31')"));
    exec(QStringLiteral("insert into RV_ZAPIS_DEKLARACJI (ID, ID_DEKLARACJI, ID_POLA, WARTOSC) values "
                        "(1, 20, 'K29', '1'), (2, 21, 'K29', '2')"));
    TFPracownikRozlicz okno;
    ASSERT_EQ(okno.DPIT11[0]->property("Tag").toInt(), 20);
    {
        RecordingPresenter p({IDYES});
        okno.UsunPitClick(okno.UPIT11[0]);
        EXPECT_EQ(p.messages().size(), 1) << teksty(p).join(u'|').toStdString();
    }
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DEKLARACJA where ID = 20")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS_DEKLARACJI where ID_DEKLARACJI = 20")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS_DEKLARACJI where ID_DEKLARACJI = 21")), 1);
    EXPECT_EQ(okno.DPIT11[0]->property("Tag").toInt(), 21);

    // February locked: the declaration of February stays for a user bound
    // by the locks.
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2005-02-01')"));
    grant(2, QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Usu"), 1);
    login(2);
    QString odmowa;
    try {
        RecordingPresenter p({IDYES});
        okno.UsunPitClick(okno.UPIT11[0]);
    } catch (const EMessOut& e) {
        odmowa = e.message();
    }
    EXPECT_EQ(odmowa, QStringLiteral("Wśród zaznaczonych zapisów znaleziono takie, których data znajduje się w okresie "
                                     "zablokowanym"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DEKLARACJA where ID = 21")), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ZAPIS_DEKLARACJI where ID_DEKLARACJI = 21")), 1);
}

// The chart: the months asked, its one entry, and the book's chart window
// running the procedure's call with the bound values.
TEST_P(PayrollListsWindows, ChartRunsTheMonthsProcedure)
{
    lista(1, {2024, 1, 31});
    lista(2, {2024, 12, 31});
    AktualnaFirma.Nazwa = QStringLiteral("Firma 3");
    auto* o = otworzListe<TFListaPlacB>(47);
    ASSERT_NE(o, nullptr);
    QString tytul;
    QStringList wpisy;
    gdyOtwarte<TFMonthQuestion>([](TFMonthQuestion* m) {
        m->Miesiac(0)->setChecked(true);
        m->Miesiac(11)->setChecked(true);
        m->accept();
    });
    gdyOtwarte<TFWybierzWydruk>([&](TFWybierzWydruk* w) {
        for (int i = 0; i < w->Drzewo()->topLevelItemCount(); ++i)
            wpisy << w->Drzewo()->topLevelItem(i)->text(0);
        w->accept();
    });
    gdyOtwarte<QDialog>(
        [&](QDialog* d) {
            tytul = d->windowTitle();
            d->reject();
        },
        [](QDialog* d) { return d->objectName() == u"FWykres"; });
    RecordingPresenter p;
    o->BGrafikaClick();
    EXPECT_EQ(wpisy, QStringList{QStringLiteral("Zestawienie list płac")});
    EXPECT_EQ(tytul, QStringLiteral("Firma 3"));
    EXPECT_TRUE(p.messages().isEmpty()) << teksty(p).join(u'|').toStdString();
    AktualnaFirma.Nazwa.clear();
}

INSTANTIATE_TEST_SUITE_P(Db, PayrollListsWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace payroll_lists_windows_db_test
} // namespace qx::test
