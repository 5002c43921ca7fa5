// SPDX-License-Identifier: GPL-3.0-or-later
// The subsystem's report layouts in the registry: what each prints of its
// parameters and rows, the internal document's amount in words, and the
// rights the prints ask.
#include "core/messages/recording_presenter.h"
#include "core/messages/emess_out.h"
#include "core/rights/rights.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "reports/report_registry.h"
#include "vehicles/amount_words.h"
#include "vehicles/vehicles.h"
#include "vehicles_ui/costs_window.h"
#include "vehicles_ui/internal_documents_list.h"
#include "vehicles_ui/vehicle_reports.h"
#include "window_fixture.h"
#include <QTest>
#include <QTextDocument>

namespace qx::test {
namespace {

TEST(AmountInWords, PolishFormsOfTheZlotyAndItsGroups)
{
    const struct {
        const char* kwota;
        const char* slownie;
    } przypadki[] = {
        {"0", "zero złotych 00/100"},
        {"0.45", "zero złotych 45/100"},
        {"1", "jeden złoty 00/100"},
        {"2.05", "dwa złote 05/100"},
        {"5", "pięć złotych 00/100"},
        {"12", "dwanaście złotych 00/100"},
        {"22", "dwadzieścia dwa złote 00/100"},
        {"112", "sto dwanaście złotych 00/100"},
        {"1000", "jeden tysiąc złotych 00/100"},
        {"2345.67", "dwa tysiące trzysta czterdzieści pięć złotych 67/100"},
        {"15014", "piętnaście tysięcy czternaście złotych 00/100"},
        {"1000000", "jeden milion złotych 00/100"},
        {"3002001.01", "trzy miliony dwa tysiące jeden złotych 01/100"},
        {"-3.5", "minus trzy złote 50/100"},
        {"1.385", "jeden złoty 39/100"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(qx::vehicles::KwotaSlownie(*Currency::parse(QString::fromLatin1(p.kwota))).toStdString(), p.slownie)
            << p.kwota;
}

class VehicleReports : public VehiclesWindowTest {
protected:
    static QString wydruk(const char* nazwa, const QVariantList& p)
    {
        const ReportDefinition* r = Reports().find(QString::fromLatin1(nazwa));
        EXPECT_TRUE(r && r->document) << nazwa;
        if (!r || !r->document)
            return {};
        QTextDocument d;
        r->document(d, 1, p);
        return d.toPlainText();
    }
    static QVariantList parametry(std::initializer_list<std::pair<int, QVariant>> wartosci)
    {
        QVariantList p(37);
        for (const auto& [i, v] : wartosci)
            p[i] = v;
        return p;
    }
};

// Three items 1.11 x 0.41: each 0.46, the document 1.38.
TEST_P(VehicleReports, AnInternalDocumentPrintsItsItemsByKindAndItsAmountInWords)
{
    exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, TEKST, "
                        "JEDNOSTKA_MIARY, ILOSC, KWOTA) values (30, 1, 'Papier', 'szt', 11100, 4100), "
                        "(30, 2, 'Toner', 'szt', 11100, 4100), (30, 3, 'Tusz', 'szt', 11100, 4100), "
                        "(31, 1, 'Obce', 'szt', 10000, 10000)"));
    const QVariantList p = parametry({{0, 30}, {1, QStringLiteral("Zużycie")}, {2, QStringLiteral("DW 3/2024")},
                                      {3, QStringLiteral("Hurtownia")}, {7, 1}, {8, 1.38}, {9, QStringLiteral("Gdańsk")},
                                      {10, QDate(2024, 2, 29)}, {11, QStringLiteral("Alfa")}, {13, QStringLiteral("1234")}});
    const QString ic = wydruk("DowodWewnIC", p);
    for (const char* t : {"Zużycie", "Nr: DW 3/2024", "Gdańsk, 2024-02-29", "Alfa", "NIP: 1234", "Kontrahent: Hurtownia",
                          "Papier", "Tusz", "1,1100", "0,41", "0,46", "1,38", "Słownie: jeden złoty 38/100"})
        EXPECT_TRUE(ic.contains(QString::fromUtf8(t))) << t << "\n" << ic.toStdString();
    EXPECT_FALSE(ic.contains(QStringLiteral("Obce")));
    QVariantList o = p;
    o[7] = 0;
    const QString opis = wydruk("DowodWewnO", o);
    EXPECT_TRUE(opis.contains(QStringLiteral("Toner")));
    EXPECT_FALSE(opis.contains(QStringLiteral("1,1100")));
    EXPECT_FALSE(opis.contains(QStringLiteral("Słownie")));
}

TEST_P(VehicleReports, TheTripsAndTheCostsOfTheVehicleInTheMonth)
{
    exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA) "
                        "values (1, 5, 'Fiat', 'WA 1', 1200), (2, 5, 'Opel', 'WA 2', 1400)"));
    exec(QStringLiteral("insert into RV_PRZEJAZD (ID_SAMOCHODU, DATA, TRASA, CEL, KM) values "
                        "(1, '2024-02-10', 'Gdańsk - Sopot', 'Klient', 25), (1, '2024-02-29', 'Sopot - Gdynia', "
                        "'Bank', 15), (1, '2024-03-01', 'Marzec', 'Poza', 100), (2, '2024-02-11', 'Inny', 'Inny', 7)"));
    exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, ID_SAMOCHODU, KWOTA_ZAPISU, "
                        "WARTOSC, IDDOKUMENTUNADRZEDNEGO) values (1, 5, '2024-02-05', 'FV/1', 1, 1000000, 1230000, 0), "
                        "(2, 5, '2024-02-05', 'FV/1 VAT', 1, 230000, 230000, 1), "
                        "(3, 5, '2024-01-31', 'FV/0', 1, 500000, 500000, 0)"));
    const QString jazdy = wydruk(qx::vehicles::RaportJazdy,
                                 parametry({{0, 1}, {1, 2024}, {2, 2}, {3, QStringLiteral("Alfa")},
                                            {5, QStringLiteral("WA 1")}, {6, 1200}, {7, QStringLiteral("1234")}}));
    for (const char* t : {"Ewidencja przebiegu pojazdu", "Numer rejestracyjny: WA 1, pojemność silnika: 1200 cm3",
                          "Okres: 02.2024", "Gdańsk - Sopot", "Sopot - Gdynia", "40"})
        EXPECT_TRUE(jazdy.contains(QString::fromUtf8(t))) << t << "\n" << jazdy.toStdString();
    for (const char* t : {"Marzec", "Inny"})
        EXPECT_FALSE(jazdy.contains(QString::fromUtf8(t))) << t;
    const QString koszty = wydruk(qx::vehicles::RaportKosztySamochodu,
                                  parametry({{0, 1}, {1, 2024}, {2, 2}, {3, QStringLiteral("Fiat, WA 1")},
                                             {4, QStringLiteral("Alfa")}, {6, QStringLiteral("1234")}}));
    for (const char* t : {"Koszty samochodu Fiat, WA 1", "FV/1", "100,00", "123,00"})
        EXPECT_TRUE(koszty.contains(QString::fromUtf8(t))) << t << "\n" << koszty.toStdString();
    for (const char* t : {"FV/1 VAT", "FV/0"})
        EXPECT_FALSE(koszty.contains(QString::fromUtf8(t))) << t;
}

// A user of an ordinary group with no rights granted: each print stops at
// its right before anything is read or shown.
TEST_P(VehicleReports, EachPrintStopsAtItsRight)
{
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, DATA, RODZAJ) values (30, 5, '2024-02-05', 1)"));
    auto* lista = dynamic_cast<vehicles_ui::TFDowodWewnetrznyB*>(OpenBrowser(23, 0, nullptr, 0));
    ASSERT_TRUE(lista);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->DBGrid->Active() && lista->DBGrid->CurrentId(); }, 5000));
    KontekstOkna = 1;
    auto* koszty = dynamic_cast<vehicles_ui::TFZapisKosztySamochodowB*>(OpenBrowser(103, 0, nullptr, 0));
    ASSERT_TRUE(koszty);
    addUser(7, {2});
    login(7);
    const auto odmowa = [](const std::function<void()>& druk) {
        try {
            druk();
        } catch (const qx::EMessOut& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(odmowa([lista] { lista->BDrukujClick(); }), KomunikatOdmowy(QStringLiteral("RV.Rap.DowWewn")));
    EXPECT_EQ(odmowa([] { vehicles_ui::DrukujJazdy(1); }), KomunikatOdmowy(QStringLiteral("RV.Rap.Sam.Jazd")));
    {
        RecordingPresenter p;
        koszty->BDrukuj->click();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_EQ(p.messages()[0].text, KomunikatOdmowy(QStringLiteral("RV.Rap.Sam.KosztySam")));
    }
    login(1000001);
    delete koszty;
    delete lista;
}

INSTANTIATE_TEST_SUITE_P(Db, VehicleReports, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
