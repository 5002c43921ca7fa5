// SPDX-License-Identifier: GPL-3.0-or-later
// The booking parameters card's checks in their order, with the tab each
// refusal brings forward, over events of the firm's templates.
#include "firms/booking_parameters.h"
#include "rights_fixture.h"

namespace qx::test {
namespace {

using qx::firms::ParametryKsiegowania;
using qx::firms::WarunkiParametrow;

class BookingParameters : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        // id, book column, VAT type
        exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA, TYP_VAT) VALUES "
                            "(1, 'Koszt kol. 9', 9, NULL), (2, 'Przychód kol. 7', 7, NULL), "
                            "(3, 'Przychód kol. 8', 8, 0), (4, 'Kol. 6', 6, NULL), (5, 'Koszt kol. 10', 10, NULL), "
                            "(6, 'Koszt z VAT', 10, 1), (7, 'Przychód z VAT', 7, 2)"));
    }
};

TEST_P(BookingParameters, ChecksInTheirOrderWithTheirMessagesAndTabs)
{
    const QString place = QStringLiteral("Proszę wybrać sposób księgowania płac !");
    const QString koszty = QStringLiteral("Dla wyksięgowania/księgowania w koszty na podst art 24d PDOF wybierz "
                                          "zdarzenie gospodarcze z kolumną przewidzianą dla księgowania kosztów");
    const QString przychody = QStringLiteral("Dla księgowania w przychody na podst art 24d PDOF wybierz zdarzenie "
                                             "gospodarcze z kolumną 7 lub 8");
    const QString bezVat = QStringLiteral(
        "Dla księgowania w przychody lub koszty na podst art 24d PDOF (\"Wyksięgowanie/księgowanie w koszty na podst "
        "art.24d PDOF\" i \"Księgowanie w przychody na podst art.24d PDOF\") wybierz zdarzenie gospodarcze bez VAT");
    const QString zdarzenia = QStringLiteral(" Zdarzenia gospodarcze ");
    struct Przypadek {
        const char* opis;
        int rodzaj, typPlac, koszty, przychody;
        bool monitoruje;
        QString komunikat, zakladka;
    } przypadki[] = {
        {"brak sposobu płac", 1, 0, 5, 2, true, place, QStringLiteral("Płace")},
        {"ryczałt bez sposobu płac", 3, 0, 0, 0, false, {}, {}},
        {"najmu bez sposobu płac", 2, 3, 0, 0, true, place, QStringLiteral("Płace")},
        {"koszty w kol. 9", 1, 1, 1, 2, false, koszty, zdarzenia},
        {"koszty puste", 1, 1, 0, 2, false, koszty, zdarzenia},
        {"koszty 10, przychody 7", 1, 2, 5, 2, false, {}, {}},
        {"koszty 10, przychody 8", 1, 1, 5, 3, false, {}, {}},
        {"przychody w kol. 6", 1, 1, 5, 4, false, przychody, zdarzenia},
        {"przychody puste", 1, 1, 5, 0, false, przychody, zdarzenia},
        {"monitorowane: kolumny pominięte", 1, 1, 1, 4, true, {}, {}},
        {"monitorowane: puste grupy", 1, 1, 0, 0, true, {}, {}},
        {"monitorowane: koszty z VAT", 1, 1, 6, 2, true, bezVat, zdarzenia},
        {"monitorowane: przychody z VAT", 1, 1, 5, 7, true, bezVat, zdarzenia},
        {"niemonitorowane: kolumny dobre, koszty z VAT", 1, 1, 6, 2, false, bezVat, zdarzenia},
        {"najem: VAT nie sprawdzany", 2, 1, 6, 7, false, {}, {}},
        {"usunięte zdarzenie liczy się jak puste", 1, 1, 99, 2, false, koszty, zdarzenia},
    };
    for (const auto& p : przypadki) {
        ParametryKsiegowania par;
        par.TypKsiegowaniaPlac = p.typPlac;
        par.Zdarzenia[qx::firms::ZdWKoszty] = p.koszty;
        par.Zdarzenia[qx::firms::ZdWPrzychody] = p.przychody;
        WarunkiParametrow w;
        w.RodzajEwidencji = p.rodzaj;
        w.Rok = 2012;
        w.Monitoruje24d = p.monitoruje;
        const auto odmowa = qx::firms::SprawdzParametryKsiegowania(edit(), par, w);
        EXPECT_EQ(odmowa.Komunikat, p.komunikat) << p.opis;
        EXPECT_EQ(odmowa.Zakladka, p.zakladka) << p.opis;
    }
}

TEST_P(BookingParameters, Art24dIsWatchedUnlessTheFirmsMonthSettingSays2100)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (501, 'Alfa', 1), (502, 'Beta', 1)"));
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, "
                        "UdzialowiecProgramFirma, IDFirmyUdzialowca, IDUzytkownika) VALUES "
                        "('Miesiac24dPDOF', '21000101', 3, 1, 501, 0), ('Miesiac24dPDOF', '20240301', 3, 1, 502, 0)"));
    EXPECT_FALSE(qx::firms::FirmaMonitoruje24d(edit(), 501));
    EXPECT_TRUE(qx::firms::FirmaMonitoruje24d(edit(), 502));
    EXPECT_TRUE(qx::firms::FirmaMonitoruje24d(edit(), 503));   // no row: this month, watched
}

TEST_P(BookingParameters, SavingKeepsTheRowsOtherColumnsAndReadsBackTheBits)
{
    exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ID_ZDARZENIA_DETAL) VALUES (501, 4)"));
    ParametryKsiegowania p;
    qx::firms::WczytajParametryKsiegowania(edit(), 501, p);
    p.Zdarzenia[qx::firms::ZdLista] = 5;
    p.Rozliczanie = 4 + 32;   // without VAT, for an employee
    p.TypKsiegowaniaPlac = 2;
    qx::firms::ZapiszParametryKsiegowania(edit(), 501, p);
    ParametryKsiegowania znowu;
    ASSERT_TRUE(qx::firms::WczytajParametryKsiegowania(edit(), 501, znowu));
    EXPECT_EQ(znowu.Rozliczanie, 36);
    EXPECT_EQ(znowu.TypKsiegowaniaPlac, 2);
    EXPECT_EQ(znowu.Zdarzenia[qx::firms::ZdLista], 5);
    EXPECT_EQ(znowu.Zdarzenia[qx::firms::ZdDetal], 4);
    EXPECT_FALSE(qx::firms::WczytajParametryKsiegowania(edit(), 502, znowu));
    qx::firms::ZapiszParametryKsiegowania(edit(), 502, p);   // the first save adds the row
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DANE_FIRMY WHERE ID = 502")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, BookingParameters, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
