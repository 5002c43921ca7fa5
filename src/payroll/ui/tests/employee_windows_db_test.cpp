// SPDX-License-Identifier: GPL-3.0-or-later
// The employees' list, card and notes on each engine: the register-number
// proposal, a cancelled new employee, the save with its options, the
// delete's rule, the list's order and periods, the note types.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_component.h"
#include "framework/forms/date_edit.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "payroll/employees.h"
#include "payroll/payroll_lines.h"
#include "payroll/rate_tables.h"
#include "payroll_ui/employee_windows.h"
#include "payroll_ui/registrations_window.h"
#include "payroll_ui/zus_code_picker.h"
#include "payroll_ui/zus_data_form.h"
#include "payroll_windows_fixture.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace employee_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

class EmployeeWindows : public payroll_windows::PayrollWindowsTest {
protected:
    void TearDown() override
    {
        UstawZrodloDaty({});
        PayrollWindowsTest::TearDown();
    }
    void pracownik(int id, int firma, const char* nr, const char* nazwisko = "Nowak")
    {
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                            "values (?, ?, ?, ?, 'Jan')"),
             {id, firma, QString::fromLatin1(nr), QString::fromUtf8(nazwisko)});
    }
    void daty(int id, const QVariant& od, const QVariant& doDnia)
    {
        exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZATRUDNIENIE_DATA, ZWOLNIENIE_DATA) "
                            "values (?, ?, ?)"),
             {id, od, doDnia});
    }
    TFPracownikB* otworzListe() { return PayrollWindowsTest::otworzListe<TFPracownikB>(45); }
    // The rows the card writes of one employee, in all its tables.
    int wierszePracownika(int id)
    {
        int n = 0;
        for (const char* t : {"PRACOWNIK where ID_PRACOWNIKA", "RV_DANE_PRACOWNIKA where ID_PRACOWNIKA",
                              "ADRESY_PRACOWNIKA where ID_PRACOWNIKA", "RACHUNEK_PRACOWNIKA where ID_PRACOWNIKA",
                              "RV_PRACOWNIK_NOTATKI where IDPRACOWNIKA",
                              "RV_USTAWIENIA_SYSTEMOWE where UdzialowiecProgramFirma = 2 and IDFirmyUdzialowca"})
            n += ile(QStringLiteral("select count(*) from ") + QLatin1String(t) + QStringLiteral(" = ?"), {id});
        return n;
    }
};

TEST_P(EmployeeWindows, TheRegisterNumberProposal)
{
    auto& c = edit();
    EXPECT_EQ(payroll::ProponowanyNumerEwidencyjny(c, 3, 100), QStringLiteral("1"));
    pracownik(1, 3, "3");
    pracownik(2, 3, "12");
    pracownik(3, 4, "500");
    pracownik(100, 3, "nowy(100)");
    EXPECT_EQ(payroll::ProponowanyNumerEwidencyjny(c, 3, 100), QStringLiteral("13"));
    pracownik(4, 3, "A7");
    EXPECT_EQ(payroll::ProponowanyNumerEwidencyjny(c, 3, 100), QStringLiteral("1"));
}

TEST_P(EmployeeWindows, ACancelledNewEmployeeLeavesNoRow)
{
    pracownik(1, 3, "3");
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    int id = 0;
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        id = f->PobierzIdObiektu();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego pracownika"));
        EXPECT_EQ(f->ENrEwidencyjny->text(), QStringLiteral("4"));
        EXPECT_TRUE(f->BMezczyzna->isChecked());
        // The birth date typed rewrites the PESEL's first six characters.
        f->EPesel->setText(QStringLiteral("99999901458"));
        f->EDataUrodzenia->setDate(QDate(1985, 4, 7));
        EXPECT_EQ(f->EPesel->text(), QStringLiteral("85040701458"));
        f->EDowod->setText(QStringLiteral("ABC"));
        EXPECT_EQ(f->EObywatelstwo->text(), QStringLiteral("polskie"));
        gdyOtwarte<TFNotatkiPracownika>([](TFNotatkiPracownika* n) {
            n->cbTyp->setEditText(QStringLiteral("Urlop"));
            n->Zatwierdz();
        });
        f->frNotatki->BInsert->click();
        EXPECT_EQ(kolumna(f->frNotatki->DBGrid, "TYP"), QStringList{QStringLiteral("Urlop")});
        f->done(mrCancel);
    });
    RecordingPresenter p({IDNO});
    lista->BInsert->click();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wierszePracownika(id), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from PRACOWNIK")), 1);
}

TEST_P(EmployeeWindows, TheSaveChecksAndWritesTheCardWithItsOptions)
{
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    int id = 0;
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        id = f->PobierzIdObiektu();
        EXPECT_EQ(f->ENrEwidencyjny->text(), QStringLiteral("1"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->ENazwisko->setText(QStringLiteral("Kowalska"));
        f->EImie1->setText(QStringLiteral("Anna"));
        f->BKobieta->setChecked(true);
        f->EPaszport->setText(QStringLiteral("AB123"));
        f->cbPIT11->setChecked(true);
        f->cbDrukujUPO->setChecked(true);
        EXPECT_EQ(f->LName->text(), QStringLiteral("Kowalska Anna"));
        zdjecie(f, QStringLiteral("pracownik.png"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Proszę wpisać nazwisko"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from PRACOWNIK where ID_PRACOWNIKA = ? and NAZWISKO = 'Kowalska' and "
                                 "PLEC = 'Kobieta' and NR_EWIDENCYJNY = '1' and ID_FIRMY = 3"),
                  {id}),
              1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_USTAWIENIA_SYSTEMOWE where UdzialowiecProgramFirma = 2 and "
                                 "IDFirmyUdzialowca = ?"),
                  {id}),
              6);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'UzywajEDeklaracji' "
                                 "and IDFirmyUdzialowca = ? and Wartosc = '7'"),
                  {id}),
              1);
    const auto k = payroll::WczytajKonfiguracjeEDeklaracji(*dm, id);
    EXPECT_TRUE(k.PIT11 && k.DrukujUPO);
    EXPECT_FALSE(k.NIP3 || k.PIT40 || k.DrukujUID);
}

// "Ustaw jako domyslne" of the card's accounts asks its right first: refused,
// the default stays; granted, it is the account under the cursor and the
// save stores it. The personal-account column explains itself.
TEST_P(EmployeeWindows, TheDefaultAccountNeedsItsRight)
{
    pracownik(7, 3, "7");
    addUser(3, {3});
    grant(3, QStringLiteral("RV.Fm.Op.Plac.Prac.Edy.RachBank.UstDom"), 1);
    exec(QStringLiteral("insert into RACHUNEK_PRACOWNIKA (ID_RACHUNKU, ID_PRACOWNIKA, NUMER_RACHUNKU, NAZWA, RV_OSOBISTY) "
                        "values (71, 7, '11', 'Pierwszy', 0), (72, 7, '22', 'Osobisty', 1)"));
    const QString prawo = QStringLiteral("RV.Fm.Op.Plac.Prac.Edy.RachBank.UstDom");
    struct Przypadek {
        int uzytkownik;
        bool dozwolone;
    };
    for (const Przypadek& u : {Przypadek{2, false}, Przypadek{3, true}}) {
        SCOPED_TRACE(u.uzytkownik);
        exec(QStringLiteral("update PRACOWNIK set ID_RACHUNKU = 0 where ID_PRACOWNIKA = 7"));
        QStringList komunikaty;
        int domyslny = -1;
        QString podpowiedz;
        gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
            TQXDBGrid* g = f->FrKonta1->DBGrid;
            EXPECT_TRUE(QTest::qWaitFor([g] { return g->Active(); }, 5000));
            if (BrowseModel* m = g->Model())
                podpowiedz = m->headerData(m->ColumnIndex(QStringLiteral("ZWROT")), Qt::Horizontal, Qt::ToolTipRole)
                                 .toString();
            EXPECT_TRUE(g->LocateId(72));
            login(u.uzytkownik);
            {
                RecordingPresenter p;
                f->FrKonta1->BDomyslne->click();
                komunikaty = teksty(p);
            }
            login(1000001);
            domyslny = f->FrKonta1->IdDomyslnegoRachunku;
            f->EPaszport->setText(QStringLiteral("AB1"));
            f->Zatwierdz();
        });
        RecordingPresenter p;
        EXPECT_TRUE(EditRecord(*dm, 45, nullptr, &dm->EditCommand, true, QStringLiteral("7"), false));
        EXPECT_EQ(podpowiedz, QStringLiteral("Rachunek osobisty-konto do zwrotu podatku dochodowego"));
        EXPECT_EQ(komunikaty, u.dozwolone ? QStringList{} : QStringList{KomunikatOdmowy(prawo)});
        EXPECT_EQ(domyslny, u.dozwolone ? 72 : 0);
        EXPECT_EQ(ile(QStringLiteral("select ID_RACHUNKU from PRACOWNIK where ID_PRACOWNIKA = 7")), u.dozwolone ? 72 : 0);
    }
}

// A new employee's PESEL, entered for the first time with its date digits
// selected, takes the typing after them; later entries, and an existing
// employee's, select as every edit does.
TEST_P(EmployeeWindows, ThePeselsFirstEntryOfANewEmployeeKeepsTheDateDigits)
{
    pracownik(8, 3, "8");
    exec(QStringLiteral("update PRACOWNIK set PESEL = '85040701458' where ID_PRACOWNIKA = 8"));
    const auto wejdz = [](TFPracownik* f) {
        f->ENazwisko->setFocus(Qt::TabFocusReason);
        f->EPesel->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return qMakePair(f->EPesel->selectedText(), f->EPesel->cursorPosition());
    };
    QList<QPair<QString, int>> nowy, istniejacy;
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->EDataUrodzenia->setDate(QDate(1985, 4, 7));
        nowy << wejdz(f) << wejdz(f);
        f->done(mrCancel);
    });
    {
        RecordingPresenter p({IDNO});
        auto* lista = otworzListe();
        ASSERT_NE(lista, nullptr);
        lista->BInsert->click();
    }
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        istniejacy << wejdz(f);
        f->done(mrCancel);
    });
    {
        RecordingPresenter p({IDNO});
        EditRecord(*dm, 45, nullptr, &dm->EditCommand, true, QStringLiteral("8"), false);
    }
    EXPECT_EQ(nowy, (QList<QPair<QString, int>>{{QString(), 6}, {QStringLiteral("850407"), 6}}));
    EXPECT_EQ(istniejacy, (QList<QPair<QString, int>>{{QStringLiteral("85040701458"), 11}}));
}

TEST_P(EmployeeWindows, AnEmployeeOnAPayrollLineStaysOtherwiseHisDataGo)
{
    pracownik(1, 3, "1");
    pracownik(2, 3, "2");
    daty(1, QDate(2020, 1, 1), QVariant());
    daty(2, QDate(2020, 1, 1), QVariant());
    exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA) values (1, 5, 1, 1)"));
    exec(QStringLiteral("insert into RV_PRACOWNIK_NOTATKI (IDPRACOWNIKA, TYP) values (2, 'x')"));
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    {
        RecordingPresenter p({IDYES});
        lista->DBGrid->SetMarkedIds({1});
        lista->BDel->click();
        QStringList t;
        for (const auto& m : p.messages())
            t << m.text;
        EXPECT_TRUE(t.contains(payroll::TekstPracownikNaLiscie)) << t.join(u'|').toStdString();
        EXPECT_EQ(wierszePracownika(1), 2);
    }
    {
        RecordingPresenter p({IDYES});
        lista->DBGrid->SetMarkedIds({2});
        lista->BDel->click();
        EXPECT_EQ(wierszePracownika(2), 0);
    }
}

TEST_P(EmployeeWindows, TheListOrdersByTheRegisterNumberAsTextAndKeepsTheMonthsEmployees)
{
    pracownik(1, 3, "2");
    pracownik(2, 3, "10");
    pracownik(3, 3, "3");
    pracownik(4, 3, "4");
    pracownik(5, 4, "1");
    daty(1, QDate(2024, 3, 31), QVariant());
    daty(2, QDate(2020, 1, 1), QDate(2024, 3, 1));
    daty(3, QDate(2020, 1, 1), QDate(2024, 2, 29));
    daty(4, QDate(2020, 12, 1), QVariant());
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    lista->BRokFiltruj->setChecked(false);
    lista->Odswiez();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return kolumna(lista->DBGrid, "NR_EWIDENCYJNY").size() == 4; }, 5000));
    EXPECT_EQ(kolumna(lista->DBGrid, "NR_EWIDENCYJNY"),
              (QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));

    TFilterComponent* okres = lista->ZnajdzKomponent(IdOkresowZatrudnienia);
    ASSERT_NE(okres, nullptr);
    auto wybrani = [&](int kod) {
        SQLInfo info;
        okres->WarunekSQL(nullptr, kod, info);
        QVariantList p;
        QString sql = QStringLiteral("select p.ID_PRACOWNIKA from PRACOWNIK p left join RV_DANE_PRACOWNIKA d on "
                                     "d.ID_PRACOWNIKA = p.ID_PRACOWNIKA where p.ID_FIRMY = 3 and ")
                      + info.Where;
        // The condition names its values; bind them in their order.
        QList<QPair<int, QString>> miejsca;
        for (auto i = info.Parametry.cbegin(); i != info.Parametry.cend(); ++i)
            miejsca.append({int(sql.indexOf(u':' + i.key())), i.key()});
        std::sort(miejsca.begin(), miejsca.end());
        for (const auto& m : miejsca)
            p << info.Parametry.value(m.second);
        for (const auto& m : miejsca)
            sql.replace(u':' + m.second, QStringLiteral("?"));
        QList<int> id;
        for (auto r = edit().exec(sql + QStringLiteral(" order by 1"), qx::db::Params(p)); !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    };
    AktualnyMiesiac = QDate(2024, 1, 1);
    EXPECT_EQ(wybrani(103), (QList<int>{1, 2, 4}));   // "Marzec" of the working year
    UstawZrodloDaty([] { return QDate(2024, 3, 15); });
    EXPECT_EQ(wybrani(20), (QList<int>{1, 2, 4}));    // "Bieżący miesiąc"
}

TEST_P(EmployeeWindows, NoteTypesAreListedOnceInLowerCase)
{
    pracownik(1, 3, "1");
    exec(QStringLiteral("insert into RV_PRACOWNIK_NOTATKI (IDPRACOWNIKA, TYP) values (1, 'Urlop'), (1, 'URLOP'), "
                        "(1, 'Szkolenie'), (1, 'L''4'), (1, ''), (1, NULL)"));
    const int id = ile(QStringLiteral("select min(ID) from RV_PRACOWNIK_NOTATKI where TYP = 'L''4'"));
    QStringList typy, przyEdycji;
    bool doDnia = true;
    TListaParametrow::Dodaj(QStringLiteral("IDPracownika"), 1);
    gdyOtwarte<TFNotatkiPracownika>([&](TFNotatkiPracownika* n) {
        for (int i = 0; i < n->cbTyp->count(); ++i)
            typy << n->cbTyp->itemText(i);
        n->cbDoDnia->setChecked(false);
        n->cbTyp->setEditText(QStringLiteral("L'4"));
        n->Zatwierdz();
    });
    const QString nowy = AddRecord(*dm, 133, nullptr, &dm->EditCommand, false, false);
    EXPECT_EQ(typy, (QStringList{QStringLiteral("l'4"), QStringLiteral("szkolenie"), QStringLiteral("urlop")}));
    ASSERT_FALSE(nowy.isEmpty());
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_PRACOWNIK_NOTATKI where ID = ? and DATADO is null and "
                                 "DATAOD is not null and IDPRACOWNIKA = 1"),
                  {nowy.toInt()}),
              1);
    gdyOtwarte<TFNotatkiPracownika>([&](TFNotatkiPracownika* n) {
        for (int i = 0; i < n->cbTyp->count(); ++i)
            przyEdycji << n->cbTyp->itemText(i);
        doDnia = n->cbDoDnia->isChecked() || n->EDataDo->isEnabled();
        n->done(mrCancel);
    });
    TListaParametrow::Dodaj(QStringLiteral("IDPracownika"), 1);
    EditRecord(*dm, 133, nullptr, &dm->EditCommand, false, nowy, false);
    EXPECT_EQ(przyEdycji, (QStringList{QStringLiteral("szkolenie"), QStringLiteral("urlop")}));
    EXPECT_FALSE(doDnia);
    EXPECT_GT(id, 0);
}

// The ZUS data of an existing employee: added untouched from the card, with
// the ZUA date of the year's first day and no hire date; the picker's
// Cancel keeps the code.
TEST_P(EmployeeWindows, ZusDataFromTheCard)
{
    pracownik(1, 3, "1", "Kowalski");
    AktualnyRok = 2024;
    bool widziany = false;
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        gdyOtwarte<TFDanePracownika>([&](TFDanePracownika* d) {
            widziany = true;
            EXPECT_EQ(d->LName->text(), QStringLiteral("Kowalski Jan"));
            EXPECT_EQ(d->ETytulUbezpieczeniaKod->text(), QStringLiteral("011000"));
            gdyOtwarte<TFWyborKoduZUS>([](TFWyborKoduZUS* w) {
                EXPECT_GE(w->Lista->count(), 1);
                w->reject();
            });
            d->BTytulUbezpieczeniaKod->click();
            EXPECT_EQ(d->ETytulUbezpieczeniaKod->text(), QStringLiteral("011000"));
            zdjecie(d, QStringLiteral("dane_zus.png"));
            d->Zatwierdz();
        });
        f->BDaneRejestracyjne->click();
        f->EPaszport->setText(QStringLiteral("AB1"));
        f->Zatwierdz();
    });
    RecordingPresenter p;
    EXPECT_TRUE(EditRecord(*dm, 45, nullptr, &dm->EditCommand, true, QStringLiteral("1"), false));
    EXPECT_TRUE(widziany);
    for (const auto& m : p.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DANE_PRACOWNIKA where ID_PRACOWNIKA = 1 and ZUA_DATA = ? and "
                                 "ZATRUDNIENIE_DATA is null and OEMERYTALNE = 1 and NIEZDOLNOSC_KOD = '01' and "
                                 "WYREJESTROWANIE_TYP = 0"),
                  {QDate(2024, 1, 1)}),
              1);
    AktualnyRok = 0;
}

// A new employee saved from the list is insured as an employee: his ZUS
// data start with the form's own proposal, which a payroll line reads and
// the ZUS data form shows ticked; what the user ticked off before the first
// save stays as he left it.
TEST_P(EmployeeWindows, ANewEmployeeStartsInsuredAsAnEmployee)
{
    AktualnyRok = 2024;
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    using S = payroll::TStanDanychZUS;
    const auto nowy = [&](const char* nazwisko, bool bezChorobowego) {
        int id = 0;
        gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
            id = f->PobierzIdObiektu();
            f->ENazwisko->setText(QString::fromUtf8(nazwisko));
            f->EImie1->setText(QStringLiteral("Jan"));
            f->EPaszport->setText(QStringLiteral("AB1"));
            if (bezChorobowego) {
                gdyOtwarte<TFDanePracownika>([](TFDanePracownika* d) {
                    d->Przelaczniki[S::COChorobowe]->click();
                    d->Zatwierdz();
                });
                f->BDaneRejestracyjne->click();
            }
            f->Zatwierdz();
        });
        lista->BInsert->click();
        return id;
    };
    const int id = nowy("Kowalski", false);
    ASSERT_GT(id, 0);
    for (const auto& m : p.messages())
        ADD_FAILURE() << m.text.toStdString();
    const auto t = payroll::TytulyUbezpieczen(edit(), id, QDate(2024, 3, 31));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Ubezpieczenia.Emerytalne && t->Ubezpieczenia.Rentowe && t->Ubezpieczenia.Chorobowe
                && t->Ubezpieczenia.Wypadkowe && t->Ubezpieczenia.Zdrowotne);
    EXPECT_EQ(t->KodTytulu, QStringLiteral("011000"));
    // The ZUS data form opens on the row, its boxes ticked.
    bool widziany = false;
    gdyOtwarte<TFPracownik>([&](TFPracownik* f) {
        gdyOtwarte<TFDanePracownika>([&](TFDanePracownika* d) {
            widziany = true;
            for (int b : {int(S::COSpoleczne), int(S::COEmerytalne), int(S::CORentowe), int(S::COChorobowe),
                          int(S::COWypadkowe), int(S::COZdrowotne)})
                EXPECT_TRUE(d->Przelaczniki[std::size_t(b)]->isChecked()) << b;
            EXPECT_FALSE(d->Przelaczniki[S::CZatrudnienie]->isChecked());
            EXPECT_EQ(d->EObywatelstwo->text(), QStringLiteral("POLSKIE"));
            EXPECT_EQ(d->ETytulUbezpieczeniaKod->text(), QStringLiteral("011000"));
            d->reject();
        });
        f->BDaneRejestracyjne->click();
        f->reject();
    });
    EditRecord(*dm, 45, nullptr, &dm->EditCommand, true, QString::number(id), false);
    EXPECT_TRUE(widziany);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DANE_PRACOWNIKA where ID_PRACOWNIKA = ?"), {id}), 1);

    const int drugi = nowy("Nowak", true);
    ASSERT_GT(drugi, id);
    const auto u = payroll::TytulyUbezpieczen(edit(), drugi, QDate(2024, 3, 31));
    ASSERT_TRUE(u);
    EXPECT_FALSE(u->Ubezpieczenia.Chorobowe);
    EXPECT_TRUE(u->Ubezpieczenia.Emerytalne && u->Ubezpieczenia.Zdrowotne);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DANE_PRACOWNIKA where ID_PRACOWNIKA = ?"), {drugi}), 1);
    AktualnyRok = 0;
}

TEST_P(EmployeeWindows, RegistrationsOfTheRangeAndTheirFile)
{
    pracownik(1, 3, "1", "Łódź");
    pracownik(2, 3, "2", "Nowak");
    pracownik(3, 4, "3", "Obca");
    exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZUA_DATA, ZWUA_DATA) values "
                        "(1, '2024-05-02', '2024-07-01'), (2, '2023-01-01', NULL), (3, '2024-05-02', NULL)"));
    payroll::UstawDzisiajPlac(QDate(2024, 5, 7));
    auto* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    lista->BZgloszenie->click();
    TFPracownikZgloszenieB* z = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((z = dynamic_cast<TFPracownikZgloszenieB*>(w)))
                return z->DBGrid->Active();
        return false;
    }, 5000));
    EXPECT_EQ(z->EOd->date(), QDate(2024, 5, 7));
    auto nazwiska = [&] {
        QTest::qWait(50);
        return kolumna(z->DBGrid, "NAZWISKO");
    };
    z->EOd->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(nazwiska(), QStringList{QStringLiteral("Łódź")});
    z->EOd->setDate(QDate(2024, 5, 8));
    EXPECT_TRUE(nazwiska().isEmpty());

    QString proponowana;
    const QString plik = folder.filePath(QStringLiteral("wynik.KDU"));
    const auto dialog = TFPracownikZgloszenieB::WyborPliku;
    TFPracownikZgloszenieB::WyborPliku = [&](QWidget*, const QString& p) {
        proponowana = p;
        return plik;
    };
    {
        // The button is off with no rows; its handler still refuses.
        RecordingPresenter p;
        EXPECT_FALSE(z->BUpdate->isEnabled());
        z->BUpdateClick();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, QStringLiteral("Brak zgłoszeń w wybranym zakresie dat."));
        EXPECT_FALSE(QFile::exists(plik));
    }
    UserIni.WriteString(QStringLiteral("EksportyZUS"), QStringLiteral("Zgloszenia_DIR"), folder.path());
    z->EOd->setDate(QDate(2024, 5, 1));
    z->BUpdate->click();
    EXPECT_EQ(proponowana, QDir(folder.path()).filePath(QStringLiteral("Zgl_20240507.KDU")));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_TRUE(bajty.contains(QByteArrayLiteral("<p5>\xA3\xF3\x64\x9F</p5>")));
    EXPECT_FALSE(bajty.contains("Obca"));
    zdjecie(z, QStringLiteral("zgloszenia.png"));
    TFPracownikZgloszenieB::WyborPliku = dialog;
    payroll::UstawDzisiajPlac({});
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace employee_windows_db_test
} // namespace qx::test
