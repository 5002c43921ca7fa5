// SPDX-License-Identifier: GPL-3.0-or-later
// The line form on each engine with the rules of the years: the year's cap
// of the pension base reached within the month, the month that crosses the
// tax threshold, and a forced rate that still keeps the cap.
#include "core/data/data_module.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/forms/widgets.h"
#include "payroll/payroll_lines.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_windows_fixture.h"
#include "support/when_modal.h"
#include <QCheckBox>
#include <QComboBox>

namespace qx::test {
namespace yearly_rules_windows_db_test {
namespace {

using namespace payroll_ui;
using namespace payroll_windows;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class YearlyRulesWindows : public PayrollWindowsTest {
protected:
    void SetUp() override
    {
        PayrollWindowsTest::SetUp();
        AktualnyMiesiac = QDate(2024, 10, 1);
        payroll::BiezaceStawkiZUS = {};
        payroll::KontekstListyPlac = {};
        exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1) "
                            "values (5, 3, '1', 'Kowalski', 'Jan')"));
        exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, OEMERYTALNE, ORENTOWE, OCHOROBOWE, "
                            "OWYPADKOWE, OZDROWOTNE_DATA) values (5, 1, 1, 1, 1, '2020-01-01')"));
        exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, "
                            "WYPADKOWE, ZDROWOTNE_P, FP, FGSP, PLACA_MINIMALNA, ROCZNY_LIMIT_PODSTAWY) values "
                            "('2024-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 24500, 1000, 42420000, "
                            "2347200000)"));
        exec(QStringLiteral("insert into RV_STAWKA_PD (ROK, DATA_OD, WARTOSC_OD, STAWKA, KWOTA_ZMNIEJSZAJACA) values "
                            "(2024, '2024-01-01', 0, 120000, 3000000), (2024, '2024-01-01', 1200000000, 320000, 0)"));
        // September's list: pension bases of 225 000 and a tax base of
        // 110 000 so far.
        exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values "
                            "(39, 3, 'LP/9', '2024-09-30')"));
        exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO, "
                            "PUER) values (9, 39, 1, 5, 1100000000, 2250000000)"));
        exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) values "
                            "(40, 3, 'LP/10', '2024-10-31', '2024-10-01', '2024-10-31')"));
        payroll::TPozycjaListy p;
        p.Id = 10;
        p.IdNaglowka = 40;
        p.IdPracownika = 5;
        p.PlacaZasadnicza = zl("25000");
        p.KosztUzyskania = zl("250");
        p.OdliczenieOdPodatku = zl("300");
        p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = true;
        payroll::WstawPozycje(dm->EditConnection.Physical(), p);
        payroll::KontekstListyPlac = {40, {2024, 10, 1}, {2024, 10, 31}, {2024, 10, 31}, QStringLiteral("LP/10")};
        payroll::PobierzStawkiZUS(dm->EditConnection.Physical(), 3, {2024, 10, 31});
    }
    void TearDown() override
    {
        payroll::BiezaceStawkiZUS = {};
        payroll::KontekstListyPlac = {};
        PayrollWindowsTest::TearDown();
    }
};

// October 2024: 9 720 of the cap is left, 10 000 of the first bracket.
TEST_P(YearlyRulesWindows, LineKeepsTheCapAndTaxesTheCrossingMonthInParts)
{
    RecordingPresenter p;
    Currency automatyczna, wymuszona;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        l->CObliczaj_Automatycznie->click();
        EXPECT_EQ(l->Pozycja.PUER, zl("9720"));
        EXPECT_EQ(l->Pozycja.SEU, zl("948.67"));
        EXPECT_EQ(l->Pozycja.SRU, zl("145.80"));
        // 12 % of 10 000 and 32 % of 13 043, less 300.
        automatyczna = l->EZaliczka_Na_Podatek->Kwota();
        // A forced rate takes the whole month; the cap stays.
        l->CStawka_Wymuszona->click();
        l->EStawka_Wymuszona->setEditText(QStringLiteral("32"));
        EXPECT_EQ(l->Pozycja.PUER, zl("9720"));
        wymuszona = l->EZaliczka_Na_Podatek->Kwota();
        l->Zatwierdz();
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_EQ(automatyczna, zl("5074"));
    EXPECT_EQ(wymuszona, zl("7074"));
    EXPECT_EQ(ile(QStringLiteral("select PUER from RV_POZYCJA_LISTY_PLAC where ID = 10")), 97200000);
    EXPECT_EQ(ile(QStringLiteral("select PODSTAWA_FUNDUSZY from RV_POZYCJA_LISTY_PLAC where ID = 10")), 250000000);
    EXPECT_EQ(ile(QStringLiteral("select ZALICZKA_NA_PODATEK from RV_POZYCJA_LISTY_PLAC where ID = 10")), 70740000);
    EXPECT_EQ(ile(QStringLiteral("select NALEZNOSC from RV_POZYCJA_LISTY_PLAC where ID = 10")), 141226600);

    // Opened again with its forced rate, the line still counts September.
    Currency puer;
    gdyOtwarte<TFPozycjaListy>([&](TFPozycjaListy* l) {
        EXPECT_TRUE(l->CStawka_Wymuszona->isChecked());
        l->ComponentChanged();
        puer = l->Pozycja.PUER;
        l->done(mrCancel);
    });
    EditRecord(*dm, payroll::TypPozycjiListy, nullptr, &dm->EditCommand, true, QStringLiteral("10"), false);
    EXPECT_EQ(puer, zl("9720"));
}

INSTANTIATE_TEST_SUITE_P(Db, YearlyRulesWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace yearly_rules_windows_db_test
} // namespace qx::test
