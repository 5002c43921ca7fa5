// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicles' list and form, the trip form and the rates' form through the
// record operations.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"
#include "window_fixture.h"
#include "vehicles_ui/registration.h"
#include "vehicles_ui/trips_windows.h"
#include "vehicles_ui/vehicles_windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace qx::test {
namespace {

class VehiclesWindows : public VehiclesWindowTest {
protected:
    void SetUp() override
    {
        VehiclesWindowTest::SetUp();
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
    }
};

TEST_P(VehiclesWindows, NewVehicleIsAnOwnersAndKeepsConsumptionPositive)
{
    nastepnaFormatka<vehicles_ui::TFSamochod>([](vehicles_ui::TFSamochod& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowego samochodu"));
        EXPECT_EQ(f.TypUzytkownika(), QStringLiteral("W"));
        EXPECT_TRUE(f.BUdzialowiec->isChecked());
        EXPECT_EQ(f.EUzytkownik->text(), QStringLiteral("[Wybierz]"));
        f.EMarka->setText(QStringLiteral("Skoda"));
        EXPECT_EQ(f.LName->text(), QStringLiteral("Skoda"));
        f.ENrRejestracyjny->setText(QStringLiteral("WA 123"));
        f.EPojemnoscSilnika->setText(QStringLiteral("1400"));
        f.EZuzyciePaliwa->UstawKwote(*Currency::parse(u"-7.5"));
        f.EProcOdlVAT->UstawKwote(*Currency::parse(u"75"));
        f.Zatwierdz();
    });
    const QString id = AddRecord(*dm, 19, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA, ZUZYCIE_PALIWA, TYP_UZYTKOWNIKA, "
                       "ID_UZYTKOWNIKA, PROCODLVAT from RV_SAMOCHOD where ID = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 5);
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("Skoda"));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("WA 123"));
    EXPECT_EQ(r.value(3).toInt(), 1400);
    EXPECT_EQ(r.value(4).toLongLong(), 75000);
    EXPECT_EQ(r.value(5).toString(), QStringLiteral("W"));
    EXPECT_EQ(r.value(6).toInt(), 0);
    EXPECT_EQ(r.value(7).toLongLong(), 750000);
}

TEST_P(VehiclesWindows, SwitchingTheUsersKindClearsTheUser)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, IMIE_2) values (3, 'Kowalski', 'Jan', '')"));
    exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, TYP_UZYTKOWNIKA, ID_UZYTKOWNIKA) "
                        "values (1, 5, 'Fiat', 'W', 3)"));
    nastepnaFormatka<vehicles_ui::TFSamochod>([](vehicles_ui::TFSamochod& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Zmiana danych samochodu"));
        EXPECT_EQ(f.EUzytkownik->text(), QStringLiteral("Kowalski Jan"));
        f.BPracownik->click();
        EXPECT_EQ(f.TypUzytkownika(), QStringLiteral("P"));
        EXPECT_EQ(f.IdUzytkownika(), 0);
        EXPECT_EQ(f.EUzytkownik->text(), QStringLiteral("[Wybierz]"));
        f.BUdzialowiec->click();
        EXPECT_EQ(f.TypUzytkownika(), QStringLiteral("W"));
        EXPECT_EQ(f.IdUzytkownika(), 0);
        f.Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 19, nullptr, &dm->EditCommand, true, QStringLiteral("1"), true));
    EXPECT_EQ(scalar(QStringLiteral("select ID_UZYTKOWNIKA from RV_SAMOCHOD where ID = 1")).toInt(), 0);
}

TEST_P(VehiclesWindows, ListShowsTheSettlementPanelOnlyForTheSettlementOfTrips)
{
    const struct {
        int kontekst;
        int rodzaj;
        const char* tytul;
        bool panel;
        bool ksieguj;
    } przypadki[] = {{1, 1, "Rozliczenie jazd", true, true},
                     {1, 2, "Rozliczenie jazd", true, false},
                     {1, 3, "Rozliczenie jazd", true, false},
                     {0, 1, "Samochody", false, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tytul);
        KontekstOkna = p.kontekst;
        AktualnaFirma.IdRodzaju = p.rodzaj;
        vehicles_ui::TFSamochodB lista;
        EXPECT_EQ(lista.windowTitle(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(lista.PanelOperacji->isVisibleTo(&lista), p.panel);
        EXPECT_EQ(lista.BKsieguj->isEnabled(), p.ksieguj);
        // Without rows there is no vehicle to work on.
        EXPECT_FALSE(lista.BJazdy->isEnabled());
        EXPECT_TRUE(lista.BStawki->isEnabled());
    }
}

TEST_P(VehiclesWindows, TripFormNeedsAVehicleAndTakesOverATypicalRoute)
{
    RecordingPresenter komunikaty;
    KontekstOkna = 0;
    // As the list's button runs it: the refusal is shown, nothing is added.
    EXPECT_FALSE(WykonajZKomunikatem([this] { AddRecord(*dm, 21, nullptr, &dm->EditCommand, true, true); }));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_PRZEJAZD")).toInt(), 0);
    EXPECT_TRUE(teksty(komunikaty).contains(QStringLiteral("Nie wskazano samochodu."))) << teksty(komunikaty).join(u'|').toStdString();

    exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA) values (1, 5, 'Fiat')"));
    exec(QStringLiteral("insert into RV_TRASA (ID, ID_FIRMY, NAZWA, CEL, KM) values (7, 5, 'Warszawa - Łódź', 'Klient', 135)"));
    KontekstOkna = 1;
    nastepnaFormatka<vehicles_ui::TFPrzejazd>([](vehicles_ui::TFPrzejazd& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie przejazdu"));
        EXPECT_EQ(f.EData->Data(), QDate(2024, 3, 1));
        f.ETrasa->setText(QStringLiteral("wpisana"));
        f.EKM->setText(QStringLiteral("3"));
        f.UstawTrase(7);
        EXPECT_EQ(f.ETrasa->text(), QStringLiteral("Warszawa - Łódź"));
        EXPECT_EQ(f.LName->text(), QStringLiteral("Warszawa - Łódź"));
        f.Zatwierdz();
    });
    const QString id = AddRecord(*dm, 21, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select ID_SAMOCHODU, DATA, TRASA, CEL, KM from RV_PRZEJAZD where ID = ?"),
        qx::db::Params(QVariantList{id.toInt()}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("Warszawa - Łódź"));
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("Klient"));
    EXPECT_EQ(r.value(4).toInt(), 135);
}

TEST_P(VehiclesWindows, RatesOfADayTakenAreRefusedOnAddOnly)
{
    exec(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) "
                        "values ('2024-03-01', 5219, 8358, 60000), ('2024-01-01', 5000, 8000, 50000)"));
    const QString styczen =
        scalar(QStringLiteral("select ID from RV_STAWKA_ZA_KILOMETR where DATA = '2024-01-01'")).toString();
    RecordingPresenter komunikaty;
    nastepnaFormatka<vehicles_ui::TFStawkaZaKilometr>([](vehicles_ui::TFStawkaZaKilometr& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowych stawek za kilometr"));
        EXPECT_EQ(f.EData->Data(), QDate(2024, 3, 1));
        f.EStawka1->UstawKwote(*Currency::parse(u"0.5214"));
        f.EStawka2->UstawKwote(*Currency::parse(u"0.8358"));
        f.ECenaZaLitr->UstawKwote(*Currency::parse(u"6.12"));
        f.Zatwierdz();
        EXPECT_TRUE(f.isVisible());
        f.EData->UstawDate(QDate(2024, 4, 1));
        f.Zatwierdz();
    });
    const QString id = AddRecord(*dm, 20, nullptr, &dm->EditCommand, true, true);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(teksty(komunikaty), QStringList{QStringLiteral("Istnieje już wpis z tą datą!")});
    EXPECT_EQ(scalar(QStringLiteral("select STAWKA2 from RV_STAWKA_ZA_KILOMETR where DATA = '2024-04-01'")).toLongLong(),
              8358);
    // Moving a row onto a taken day by editing is let through.
    komunikaty.clear();
    nastepnaFormatka<vehicles_ui::TFStawkaZaKilometr>([](vehicles_ui::TFStawkaZaKilometr& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja stawek za kilometr"));
        f.EData->UstawDate(QDate(2024, 3, 1));
        f.Zatwierdz();
    });
    EXPECT_TRUE(EditRecord(*dm, 20, nullptr, &dm->EditCommand, true, styczen, true));
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_STAWKA_ZA_KILOMETR where DATA = '2024-03-01'")).toInt(), 2);
}

TEST_P(VehiclesWindows, AZeroRateIsSavedOnlyWhenConfirmed)
{
    RecordingPresenter komunikaty({IDNO, IDYES});
    nastepnaFormatka<vehicles_ui::TFStawkaZaKilometr>([](vehicles_ui::TFStawkaZaKilometr& f) {
        f.EStawka1->UstawKwote(*Currency::parse(u"0.5214"));
        f.Zatwierdz();
        EXPECT_TRUE(f.isVisible());
        f.Zatwierdz();
    });
    EXPECT_FALSE(AddRecord(*dm, 20, nullptr, &dm->EditCommand, true, true).isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Jedna z wartości jest zerowa. Może to spowodować "
                                                            "powstanie nieprawidłowych obliczeń.\nCzy chcesz zapisać ?"));
    EXPECT_EQ(scalar(QStringLiteral("select STAWKA1 from RV_STAWKA_ZA_KILOMETR")).toLongLong(), 5214);
}

INSTANTIATE_TEST_SUITE_P(Db, VehiclesWindows, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
