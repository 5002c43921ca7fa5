// SPDX-License-Identifier: GPL-3.0-or-later
// Vehicles and their trips: a vehicle's delete takes its trips, the user's
// name, the rates of a day, the trips' locked months through their vehicle's
// firm and the parameters of the trips' report.
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include "vehicles/vehicles.h"

namespace qx::test {
namespace {

class VehiclesTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {2});
        login(1000001);
        enterFirm(5);
        exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA) "
                            "values (1, 5, 'Fiat', 'WA 1', 1200), (2, 6, 'Opel', 'KR 2', 900)"));
        exec(QStringLiteral("insert into RV_PRZEJAZD (ID, ID_SAMOCHODU, DATA, TRASA, KM) values "
                            "(10, 1, '2024-01-15', 'A', 100), (11, 1, '2024-02-15', 'B', 50), "
                            "(12, 2, '2024-01-15', 'C', 70)"));
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
};

class Zaznaczone final : public ISiatkaZaznaczonych {
public:
    QString lista;
    QVariant data;
    QString CheckedString() const override { return lista; }
    void Synchronizuj() override {}
    QVariant PoleBiezacegoWiersza(const QString&) const override { return data; }
};

TEST_P(VehiclesTest, DeletingAVehicleTakesItsTripsInOneTransaction)
{
    {
        qx::db::Transaction t(c());
        WykonajPrzedUsunieciem(19, c(), {1});
        c().exec(QStringLiteral("delete from RV_SAMOCHOD where ID = 1"));
        t.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_PRZEJAZD where ID_SAMOCHODU = 1")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_PRZEJAZD where ID_SAMOCHODU = 2")).toInt(), 1);
}

TEST_P(VehiclesTest, DeletingAFirmTakesItsVehiclesTripsAndRoutes)
{
    exec(QStringLiteral("insert into RV_TRASA (ID_FIRMY, NAZWA) values (5, 'A'), (6, 'B')"));
    c().exec(QStringLiteral("exec RV_UsunFirme :firma"), QVariantMap{{QStringLiteral("firma"), 5}});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_SAMOCHOD")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_PRZEJAZD")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_TRASA")).toInt(), 1);
}

TEST_P(VehiclesTest, TripsOfMarkedRowsAreCheckedAgainstTheirVehiclesFirm)
{
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (5, 1, '2024-01-01'), "
                        "(6, 1, '2024-02-01')"));
    Zaznaczone z;
    z.lista = QStringLiteral("(11)");
    EXPECT_NO_THROW(SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"),
                                               QLatin1String(qx::vehicles::WidokPrzejazdowFirmy), 5));
    z.lista = QStringLiteral("(10,11)");
    EXPECT_THROW(SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"),
                                            QLatin1String(qx::vehicles::WidokPrzejazdowFirmy), 5),
                 EMessOut);
    // Another firm's trip in a month locked here does not count.
    z.lista = QStringLiteral("(12)");
    EXPECT_NO_THROW(SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"),
                                               QLatin1String(qx::vehicles::WidokPrzejazdowFirmy), 5));
}

TEST_P(VehiclesTest, UserNamesOfOwnersAndEmployees)
{
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, IMIE_2) values (3, 'Kowalski', 'Jan', 'Adam')"));
    exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, NAZWISKO, IMIE_1) values (4, 'Nowak', 'Anna')"));
    EXPECT_EQ(qx::vehicles::NazwaUzytkownika(c(), QStringLiteral("W"), 3), std::optional<QString>(QStringLiteral("Kowalski Jan Adam")));
    EXPECT_EQ(qx::vehicles::NazwaUzytkownika(c(), QStringLiteral("P"), 4), std::optional<QString>(QStringLiteral("Nowak Anna")));
    EXPECT_FALSE(qx::vehicles::NazwaUzytkownika(c(), QStringLiteral("P"), 3));
    EXPECT_FALSE(qx::vehicles::NazwaUzytkownika(c(), QStringLiteral("W"), 4));
}

TEST_P(VehiclesTest, RatesOfADayAndTheConsumptionStored)
{
    exec(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) "
                        "values ('2024-01-01', 5219, 8358, 60000)"));
    EXPECT_TRUE(qx::vehicles::IstniejaStawkiZDnia(c(), QDate(2024, 1, 1)));
    EXPECT_FALSE(qx::vehicles::IstniejaStawkiZDnia(c(), QDate(2024, 1, 2)));
    EXPECT_EQ(qx::vehicles::ZuzycieDoZapisu(*Currency::parse(u"-7.5")), *Currency::parse(u"7.5"));
    EXPECT_EQ(qx::vehicles::ZuzycieDoZapisu(*Currency::parse(u"6.25")), *Currency::parse(u"6.25"));
}

TEST_P(VehiclesTest, TripsReportGetsTheVehicleAndTheFirm)
{
    AktualnyMiesiac = QDate(2024, 3, 1);
    AktualnyKoniecMiesiaca = QDate(2024, 3, 31);
    AktualnaFirma.NazwaPelna = QStringLiteral("Alfa sp. z o.o.");
    AktualnaFirma.NIP = QStringLiteral("123-456-78-90");
    const QVariantList p = qx::vehicles::ParametryRaportuJazd(c(), 1);
    ASSERT_EQ(p.size(), 37);
    EXPECT_EQ(p[0].toInt(), 1);
    EXPECT_EQ(p[1].toInt(), 2024);
    EXPECT_EQ(p[2].toInt(), 3);
    EXPECT_EQ(p[3].toString(), QStringLiteral("Alfa sp. z o.o."));
    EXPECT_EQ(p[5].toString(), QStringLiteral("WA 1"));
    EXPECT_EQ(p[6].toInt(), 1200);
    EXPECT_EQ(p[7].toString(), QStringLiteral("123-456-78-90"));
    for (int i = 8; i < 37; ++i)
        EXPECT_FALSE(p[i].isValid()) << i;
}

INSTANTIATE_TEST_SUITE_P(Db, VehiclesTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
