// SPDX-License-Identifier: GPL-3.0-or-later
// The rate tables' windows on each engine: the dates new rates start on,
// the accident rates' year and firm, the locked month, a year's tax scale
// with its brackets and lump-sum rates.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/rate_tables.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/tax_scale_windows.h"
#include "payroll_windows_fixture.h"
#include "support/when_modal.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace rate_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

class RateWindows : public payroll_windows::PayrollWindowsTest {
protected:
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        payroll::UstawDzisiajPlac(QDate(2024, 5, 17));
    }
};

TEST_P(RateWindows, NewZusRatesStartOnTheFirstOfTheMonthAlsoAsACopy)
{
    auto* lista = otworzListe<TFStawkaZUSB>(53);
    ASSERT_NE(lista, nullptr);
    QDate data;
    gdyOtwarte<TFStawkaZUS>([&](TFStawkaZUS* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowych stawek ZUS"));
        data = f->EData->date();
        EXPECT_EQ(f->LName->text(), QStringLiteral("2024-05-01"));
        f->EEmerytalne->setText(QStringLiteral("19,52"));
        f->EZdrowotneP->setText(QStringLiteral("9"));
        f->EFGSP->setText(QStringLiteral("0,10"));
        zdjecie(f, QStringLiteral("stawki_zus.png"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_EQ(data, QDate(2024, 5, 1));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_ZUS where EMERYTALNE = 195200 and ZDROWOTNE_P = 90000 "
                                 "and FGSP = 1000 and DATA_OD = ?"),
                  {QDate(2024, 5, 1)}),
              1);

    // The copy of the current row keeps its rates, not its date.
    exec(QStringLiteral("update RV_STAWKA_ZUS set DATA_OD = ?"), {QDate(2020, 1, 1)});
    lista->OdswiezTeraz();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Model() && lista->DBGrid->Model()->rowCount() == 1; }, 5000));
    QString emerytalne;
    gdyOtwarte<TFStawkaZUS>([&](TFStawkaZUS* f) {
        data = f->EData->date();
        emerytalne = f->EEmerytalne->text();
        f->done(mrCancel);
    });
    lista->BInsert->click();
    EXPECT_EQ(data, QDate(2024, 5, 1));
    EXPECT_EQ(emerytalne, QStringLiteral("19,52"));
}

TEST_P(RateWindows, AccidentRatesBelongToTheFirmAndStartIn2003)
{
    exec(QStringLiteral("insert into RV_STAWKA_WYPADKOWA (ID_FIRMY, DATA_OD, WARTOSC) values (4, '2010-01-01', 12000)"));
    AktualnyMiesiac = QDate(2002, 12, 31);
    auto* lista = otworzListe<TFStawkaWypadkowegoB>(65);
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(kolumna(lista->DBGrid, "WARTOSC").isEmpty());
    RecordingPresenter p;
    gdyOtwarte<TFStawkaWypadkowego>([&](TFStawkaWypadkowego* f) {
        EXPECT_EQ(f->EData->date(), QDate(2002, 12, 31));
        f->EWartosc->setText(QStringLiteral("1,67"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EData->setDate(QDate(2024, 7, 15));
        f->BPoczatekRoku->click();
        EXPECT_EQ(f->EData->date(), QDate(2024, 1, 1));
        f->EData->setDate(QDate(2003, 1, 1));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Stawki ubezpieczenia wypadkowego obowiązują od 2003 roku")});
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_WYPADKOWA where ID_FIRMY = 3 and WARTOSC = 16700 "
                                 "and DATA_OD = ?"),
                  {QDate(2003, 1, 1)}),
              1);
    EXPECT_EQ(kolumna(lista->DBGrid, "WARTOSC").size(), 1);
}

TEST_P(RateWindows, ALockedMonthRefusesSaveAndDelete)
{
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-05-01')"));
    exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE) values ('2024-05-01', 195200)"));
    auto* lista = otworzListe<TFStawkaZUSB>(53);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    gdyOtwarte<TFStawkaZUS>([&](TFStawkaZUS* f) {
        // A user who may not change locked periods.
        login(2);
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->done(mrCancel);
    });
    lista->BUpdate->click();
    lista->UsunClick();
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"),
                                     QStringLiteral("Wybrany do usunięcia zapis znajduje się w okresie zablokowanym")}));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_ZUS")), 1);
}

// A bracket added through the year's form.
void dodajProg(TFStawkiPD* f, const QString& od, const QString& stawka, const QString& plus)
{
    gdyOtwarte<TFStawkaPD>([=](TFStawkaPD* p) {
        p->EWartoscOd->setText(od);
        p->EStawka->setText(stawka);
        p->EPlus->setText(plus);
        p->Zatwierdz();
    });
    f->frProgi->BInsert->click();
}

TEST_P(RateWindows, AYearsScaleNeedsABracketFromZero)
{
    auto* lista = otworzListe<TFStawkaPDB>(105);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    gdyOtwarte<TFStawkiPD>([&](TFStawkiPD* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego zestawu stawek podatku dochodowego"));
        EXPECT_EQ(f->Rok(), 0);
        EXPECT_EQ(f->ERok->maximum(), 2100);
        f->ERok->setValue(2000);
        f->frProgi->BInsert->click();
        f->ERok->setValue(2019);
        dodajProg(f, QStringLiteral("85528"), QStringLiteral("32"), QStringLiteral("14839,02"));
        EXPECT_FALSE(f->ERok->isEnabled());
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        dodajProg(f, QStringLiteral("0"), QStringLiteral("18"), QStringLiteral("0"));
        EXPECT_EQ(kolumna(f->frProgi->DBGrid, "WARTOSC_OD").size(), 2);
        f->Strony->setCurrentIndex(1);
        f->EStawkaRyczaltu[0]->setText(QStringLiteral("8,5"));
        f->EStawkaRyczaltu[5]->setText(QStringLiteral("17"));
        f->Strony->setCurrentIndex(0);
        zdjecie(f, QStringLiteral("skala_podatku.png"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Wybierz rok większy od 2000"),
                                     QStringLiteral("Brak progu zaczynającego się od wartości 0")}));
    EXPECT_EQ(kolumna(lista->DBGrid, "ROK"), QStringList{QStringLiteral("2019")});
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_PD where ROK = 2019 and ((WARTOSC_OD = 0 and "
                                 "STAWKA = 180000 and WARTOSC_PLUS = 0) or (WARTOSC_OD = 855280000 and STAWKA = 320000 "
                                 "and WARTOSC_PLUS = 148390200))")),
              2);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_RYCZALTU where ROK = 2019 and STAWKA1 = 85000 and "
                                 "STAWKA2 = 0 and STAWKA6 = 170000")),
              1);

    // Editing updates the year's lump-sum row; the year stays.
    gdyOtwarte<TFStawkiPD>([&](TFStawkiPD* f) {
        EXPECT_EQ(f->Rok(), 2019);
        EXPECT_FALSE(f->ERok->isEnabled());
        EXPECT_EQ(f->EStawkaRyczaltu[0]->text(), QStringLiteral("8,50"));
        f->EStawkaRyczaltu[1]->setText(QStringLiteral("5,5"));
        f->Zatwierdz();
    });
    lista->BUpdate->click();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_RYCZALTU where ROK = 2019 and STAWKA2 = 55000")), 1);

    // Deleting the year takes every bracket; the lump-sum row stays.
    p.answer(IDYES);
    lista->BDel->click();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_PD")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_RYCZALTU where ROK = 2019")), 1);
}

// The lump-sum boxes are the register's six rate columns, numbered: the
// book entry and the tax report name each column by the rate typed in it.
TEST_P(RateWindows, TheLumpSumBoxesAreTheNumberedRateColumns)
{
    TFStawkiPD f;
    for (int i = 0; i < 6; ++i) {
        auto* uklad = qobject_cast<QFormLayout*>(f.EStawkaRyczaltu[i]->parentWidget()->layout());
        ASSERT_NE(uklad, nullptr);
        auto* etykieta = qobject_cast<QLabel*>(uklad->labelForField(f.EStawkaRyczaltu[i]));
        ASSERT_NE(etykieta, nullptr);
        EXPECT_EQ(etykieta->text(), QStringLiteral("Stawka %1 (%)").arg(i + 1));
    }
}

TEST_P(RateWindows, TheLastYearOfTheScaleIs2100)
{
    TFStawkiPD f;
    f.ERok->setValue(2100);
    EXPECT_EQ(f.Rok(), 2100);
    f.ERok->setValue(2101);
    EXPECT_EQ(f.Rok(), 2100);
    f.ERok->setValue(1999);
    EXPECT_EQ(f.Rok(), 1999);
}

// The minimum wage and the year's cap of the pension base are typed with
// the rates of their date.
TEST_P(RateWindows, MinimumWageAndTheYearsCapAreTypedWithTheRates)
{
    auto* lista = otworzListe<TFStawkaZUSB>(53);
    ASSERT_NE(lista, nullptr);
    gdyOtwarte<TFStawkaZUS>([&](TFStawkaZUS* f) {
        EXPECT_TRUE(f->EPlacaMinimalna->isVisible());
        EXPECT_TRUE(f->ERocznyLimitPodstawy->isVisible());
        f->EData->setDate({2024, 7, 1});
        f->EEmerytalne->setText(QStringLiteral("19,52"));
        f->EPlacaMinimalna->setText(QStringLiteral("4300"));
        f->ERocznyLimitPodstawy->setText(QStringLiteral("234720"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_ZUS where DATA_OD = ? and PLACA_MINIMALNA = 43000000 "
                                 "and ROCZNY_LIMIT_PODSTAWY = 2347200000"),
                  {QDate(2024, 7, 1)}),
              1);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Model() && lista->DBGrid->Model()->rowCount() == 1; }, 5000));
    EXPECT_EQ(kolumna(lista->DBGrid, "PLACA_MINIMALNA").size(), 1);
    EXPECT_EQ(payroll::PlacaMinimalna(dm->EditConnection.Physical(), {2024, 12, 31}), Currency::fromWhole(4300));
    // A copy of the row starts with them too.
    Currency placa, limit;
    gdyOtwarte<TFStawkaZUS>([&](TFStawkaZUS* f) {
        placa = f->EPlacaMinimalna->Kwota();
        limit = f->ERocznyLimitPodstawy->Kwota();
        f->done(mrCancel);
    });
    lista->BInsert->click();
    EXPECT_EQ(placa, Currency::fromWhole(4300));
    EXPECT_EQ(limit, Currency::fromWhole(234720));
}

// A bracket of the year's form with the date it applies from and, on the
// bracket from 0, the scale's monthly reducing amount.
void dodajProgOd(TFStawkiPD* f, const QDate& data, const QString& od, const QString& stawka, const QString& plus,
                 const QString& kwota, bool* kwotaDostepna = nullptr)
{
    gdyOtwarte<TFStawkaPD>([=](TFStawkaPD* p) {
        p->EDataOd->setDate(data);
        p->EWartoscOd->setText(od);
        p->EStawka->setText(stawka);
        p->EPlus->setText(plus);
        if (kwotaDostepna)
            *kwotaDostepna = p->EKwotaZmniejszajaca->isEnabled();
        p->EKwotaZmniejszajaca->setText(kwota);
        p->Zatwierdz();
    });
    f->frProgi->BInsert->click();
}

// 2022: 17 % and 425 a month, from July 12 % and 300; the year is listed
// once, every start date needs its bracket from 0, and the rate takes
// decimals.
TEST_P(RateWindows, AYearsScaleChangesFromADate)
{
    auto* lista = otworzListe<TFStawkaPDB>(105);
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    bool kwotaProgu = true;
    bool kwotaZera = false;
    gdyOtwarte<TFStawkiPD>([&](TFStawkiPD* f) {
        f->ERok->setValue(2022);
        dodajProgOd(f, {2022, 1, 1}, QStringLiteral("0"), QStringLiteral("17"), QStringLiteral("0"),
                    QStringLiteral("425"), &kwotaZera);
        dodajProgOd(f, {2022, 1, 1}, QStringLiteral("120000"), QStringLiteral("32"), QStringLiteral("15300"),
                    QStringLiteral("99"), &kwotaProgu);
        // A date outside the year is refused and the form stays open.
        gdyOtwarte<TFStawkaPD>([&p](TFStawkaPD* b) {
            b->EDataOd->setDate({2023, 1, 5});
            b->EWartoscOd->setText(QStringLiteral("0"));
            b->Zatwierdz();
            EXPECT_TRUE(b->isVisible());
            p.answer(IDNO);
            b->done(mrCancel);
        });
        f->frProgi->BInsert->click();
        dodajProgOd(f, {2022, 7, 1}, QStringLiteral("120000"), QStringLiteral("32"), QStringLiteral("10800"),
                    QString());
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        dodajProgOd(f, {2022, 7, 1}, QStringLiteral("0"), QStringLiteral("12,25"), QStringLiteral("0"),
                    QStringLiteral("300"));
        EXPECT_EQ(kolumna(f->frProgi->DBGrid, "DATA_OD").size(), 4);
        zdjecie(f, QStringLiteral("skala_podatku_od_daty.png"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    EXPECT_TRUE(kwotaZera);
    EXPECT_FALSE(kwotaProgu);
    EXPECT_EQ(teksty(p), (QStringList{QStringLiteral("Data obowiązywania progu musi przypadać w roku 2022"),
                                     QStringLiteral("Czy chcesz zapisać zmiany ?"),
                                     QStringLiteral("Brak progu zaczynającego się od wartości 0")}));
    EXPECT_EQ(kolumna(lista->DBGrid, "ROK"), QStringList{QStringLiteral("2022")});
    auto& c = dm->EditConnection.Physical();
    const payroll::TSkalaPodatku czerwiec = payroll::SkalaPodatku(c, {2022, 6, 30});
    ASSERT_EQ(czerwiec.Progi.size(), 2);
    EXPECT_EQ(czerwiec.Progi[0].Stawka, Currency::fromWhole(17));
    EXPECT_EQ(czerwiec.KwotaZmniejszajaca, Currency::fromWhole(425));
    const payroll::TSkalaPodatku lipiec = payroll::SkalaPodatku(c, {2022, 7, 1});
    ASSERT_EQ(lipiec.Progi.size(), 2);
    EXPECT_EQ(lipiec.Progi[0].Stawka, *Currency::parse(u"12.25"));
    EXPECT_EQ(lipiec.Progi[1], (payroll::TProgPodatku{Currency::fromWhole(120000), Currency::fromWhole(32)}));
    EXPECT_EQ(lipiec.KwotaZmniejszajaca, Currency::fromWhole(300));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_STAWKA_PD where WARTOSC_OD > 0 and KWOTA_ZMNIEJSZAJACA <> 0")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RateWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace rate_windows_db_test
} // namespace qx::test
