// SPDX-License-Identifier: GPL-3.0-or-later
// The car-cost settlement and the mileage of fuel purchases: the procedures'
// rows, the running totals and both reports as printed.
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "vehicles/settlement.h"

namespace qx::test {
namespace {

using qx::vehicles::LiniaRaportu;

class SettlementTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        tysiace_ = SeparatorTysiecy();
        dziesietny_ = SeparatorDziesietny();
        UstawSeparatorTysiecy(u' ');
        UstawSeparatorDziesietny(u',');
        // Employees' cars: the trips' value limits their costs in every year.
        e(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, POJEMNOSC_SILNIKA, ZUZYCIE_PALIWA, "
                         "TYP_UZYTKOWNIKA) values (1, 5, 'Fiat', 1200, 75000, 'P'), (2, 5, 'Opel', 1200, 75000, 'P')"));
        // The rates change within January; a trip takes the row of its day.
        e(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) values "
                         "('2023-06-01', 9000, 1000, 50000), ('2024-01-10', 1000, 5000, 60000)"));
        e(QStringLiteral("insert into RV_PRZEJAZD (ID_SAMOCHODU, DATA, KM) values "
                         "(1, '2023-12-31', 700), (1, '2024-01-10', 1200), (1, '2024-01-31', 800), "
                         "(1, '2024-02-01', 1600), (1, '2024-03-01', 999), (2, '2024-01-15', 500)"));
        e(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU, WARTOSC, "
                         "IDDOKUMENTUNADRZEDNEGO) values "
                         "(1, 5, '2024-01-05', 1, 15000000, 3000000, NULL), "
                         "(2, 5, '2024-02-10', 1, 2000000, 3000000, 0), "
                         "(3, -5, '2024-02-20', 1, 7770000, 1234500, 0), "
                         "(4, 5, '2024-02-21', 1, 1110000, 5550000, 2), "
                         "(5, 6, '2024-02-22', 1, 1110000, 5550000, 0), "
                         "(6, 5, '2024-02-23', 2, 1110000, 5550000, 0)"));
    }
    void TearDown() override
    {
        UstawSeparatorTysiecy(tysiace_);
        UstawSeparatorDziesietny(dziesietny_);
        ProgramDatabaseTest::TearDown();
    }
    void e(const QString& sql) { edit().exec(sql); }
    static QStringList teksty(const QList<LiniaRaportu>& l)
    {
        QStringList t;
        for (const auto& x : l)
            t << (x.Pogrubiona ? QStringLiteral("B|") : QStringLiteral("R|")) + x.Tekst;
        return t;
    }
    QChar tysiace_, dziesietny_;
};

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TEST_P(SettlementTest, MonthsFromJanuaryGiveThePartsExample)
{
    auto r = edit().exec(QStringLiteral("exec RV_RozliczenieKosztowSamochodow :samochod, :dzien"),
                         QVariantMap{{QStringLiteral("samochod"), 1}, {QStringLiteral("dzien"), QDate(2024, 2, 1)}});
    QList<QVariantList> wiersze;
    for (; !r.eof(); r.next())
        wiersze << QVariantList{r.value(0).toInt(), r.value(1).toLongLong(), r.value(2).toLongLong()};
    // 2000 km in January from the day the rates of 0.5000 start, 1600 in
    // February; the costs booked, not buffered, of the firm and without a
    // parent entry.
    EXPECT_EQ(wiersze, (QList<QVariantList>{{1, qlonglong(10000000), qlonglong(15000000)},
                                            {2, qlonglong(8000000), qlonglong(2000000)}}));

    // A working month with nothing in it is a row of zeros.
    const auto marzec = qx::vehicles::RozliczenieKosztow(edit(), 2, QDate(2024, 3, 1));
    ASSERT_EQ(marzec.size(), 3);
    EXPECT_EQ(marzec[0].Jazdy, zl("250"));
    EXPECT_EQ(marzec[1].Koszty, zl("111"));
    EXPECT_EQ(marzec[2].Jazdy, Currency());
    EXPECT_EQ(marzec[2].Koszty, Currency());
}

TEST_P(SettlementTest, RunningTotalsAdmitTheLowerOfLimitAndCosts)
{
    const QList<qx::vehicles::MiesiacRozliczenia> m{{1, zl("1000"), zl("1500")}, {2, zl("800"), zl("200")},
                                                    {3, zl("100"), zl("100")}};
    const auto t = qx::vehicles::Narastajaco(m);
    ASSERT_EQ(t.size(), 3);
    const struct {
        const char *jn, *kn, *zm, *zn;
    } oczekiwane[] = {{"1000", "1500", "1000", "1000"}, {"1800", "1700", "700", "1700"}, {"1900", "1800", "100", "1800"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].JN, zl(oczekiwane[i].jn));
        EXPECT_EQ(t[i].KN, zl(oczekiwane[i].kn));
        EXPECT_EQ(t[i].ZM, zl(oczekiwane[i].zm));
        EXPECT_EQ(t[i].ZN, zl(oczekiwane[i].zn));
    }
    EXPECT_EQ(qx::vehicles::DoZaksiegowania(m), zl("100"));
    EXPECT_EQ(qx::vehicles::DoZaksiegowania({}), Currency());
}

TEST_P(SettlementTest, CostSettlementReportAsPrinted)
{
    const QList<qx::vehicles::MiesiacRozliczenia> m{{1, zl("1000"), zl("1500")}, {2, zl("800"), zl("200")}};
    const qx::vehicles::NaglowekRaportu n{QStringLiteral("Alfa sp. z o.o."), QStringLiteral("Fiat WA 1"),
                                          QStringLiteral("Kowalski Jan"), Currency()};
    const QString regula = QStringLiteral(" ") + QString(86, u'=');
    EXPECT_EQ(teksty(qx::vehicles::RaportRozliczeniaKosztow(n, QDate(2024, 2, 1), m)),
              (QStringList{
                  QStringLiteral("B| Alfa sp. z o.o."),
                  QStringLiteral("B| ROZLICZENIE KOSZTÓW UŻYWANIA PRYWATNEGO SAMOCHODU"),
                  QStringLiteral("R|"),
                  QStringLiteral("B| Samochód         : Fiat WA 1"),
                  QStringLiteral("B| Użytkownik       : Kowalski Jan"),
                  QStringLiteral("B| Miesiąc aktualny : luty 2024"),
                  QStringLiteral("R|"),
                  QStringLiteral("B|                       Jazdy                  Koszty              Zaliczono w koszty"),
                  QStringLiteral("B|     mc           za mc  narastająco      za mc  narastająco      za mc  narastająco"),
                  QStringLiteral("B|") + regula,
                  QStringLiteral("R|   01/2024      1 000,00    1 000,00    1 500,00    1 500,00    1 000,00    1 000,00"),
                  QStringLiteral("R|   02/2024        800,00    1 800,00      200,00    1 700,00      700,00    1 700,00"),
                  QStringLiteral("B|") + regula,
                  QStringLiteral("B|    DO ZAKSIĘGOWANIA : .....................................      700,00"),
                  QStringLiteral("B|") + regula,
              }));
}

TEST_P(SettlementTest, FuelPurchasesGiveTheirMileage)
{
    const auto p = qx::vehicles::ObliczeniePrzebiegow(edit(), 1, QDate(2024, 2, 1), QDate(2024, 2, 29));
    // The booked and the buffered purchase; not a child entry, another
    // firm's or another vehicle's.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Data, QDate(2024, 2, 10));
    EXPECT_EQ(p[0].Brutto, zl("300"));
    EXPECT_EQ(p[0].Cena, zl("6"));
    EXPECT_EQ(p[0].Litry, zl("50"));
    EXPECT_EQ(p[0].Km, 667);
    EXPECT_EQ(p[0].Stawka, zl("0.5"));
    EXPECT_EQ(p[0].Koszt, zl("333.5"));
    // 123.45 / 6 = 20.575 rounds up; 2058 / 7.5 = 274.4 km.
    EXPECT_EQ(p[1].Litry, zl("20.58"));
    EXPECT_EQ(p[1].Km, 274);
    EXPECT_EQ(p[1].Koszt, zl("137"));

    const qx::vehicles::NaglowekRaportu n{QStringLiteral("Alfa"), QStringLiteral("Fiat WA 1"), QString(), zl("7.5")};
    const QStringList t = teksty(qx::vehicles::RaportPrzebiegow(n, QDate(2024, 2, 1), QDate(2024, 2, 29), p));
    const QString regula = QStringLiteral("B| ") + QString(86, u'=');
    EXPECT_EQ(t, (QStringList{
                     QStringLiteral("B| Alfa"),
                     QStringLiteral("B| OBLICZENIE PRZEBIEGÓW SAMOCHODU"),
                     QStringLiteral("B| NA PODSTAWIE ZAKUPÓW PALIWA za okres od 2024-02-01 do 2024-02-29"),
                     QStringLiteral("R|"),
                     QStringLiteral("B| Samochód       : Fiat WA 1"),
                     QStringLiteral("B| Użytkownik     : "),
                     QStringLiteral("B| Zużycie paliwa : 7,5 l/100 km"),
                     QStringLiteral("R|"),
                     QStringLiteral("B|                    zakup      cena      ilość      przebieg     stawka         koszt"),
                     QStringLiteral("B|    data            brutto     zł/l      litrów        km         zł/km           zł"),
                     regula,
                     QStringLiteral("R|   2024-02-10        300,00    6,00       50,00         667      0,5000      333,50"),
                     QStringLiteral("R|   2024-02-20        123,45    6,00       20,58         274      0,5000      137,00"),
                     regula,
                     QStringLiteral("B|      Razem:         423,45     X         70,58         941        X         470,50"),
                     regula,
                 }));
}

TEST_P(SettlementTest, NoPriceOrConsumptionGivesNoMileage)
{
    e(QStringLiteral("update RV_SAMOCHOD set ZUZYCIE_PALIWA = 0 where ID = 1"));
    e(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, WARTOSC) values "
                     "(7, 5, '2023-05-01', 1, 1000000)"));
    const auto p = qx::vehicles::ObliczeniePrzebiegow(edit(), 1, QDate(2023, 1, 1), QDate(2024, 2, 10));
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].Cena, Currency());   // before the first rates
    EXPECT_EQ(p[0].Litry, Currency());
    EXPECT_EQ(p[1].Litry, zl("60"));   // the older price of 5.00
    EXPECT_EQ(p[1].Km, 0);
    EXPECT_EQ(p[1].Koszt, Currency());
}

// From 2019 an owner's car admits 20 % of its costs when used also
// privately and all of them when used only in business (its VAT deduction of
// 100 %, with the mileage log); the trips' value limits an employee's car and
// every car before 2019. January: 100 km and 1 000,00 of costs, February:
// 1 000 km and 400,00, at 0,8358 zł/km.
TEST_P(SettlementTest, FromTwentyNineteenTheOwnersCarAdmitsAShareOfItsCosts)
{
    e(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, POJEMNOSC_SILNIKA, TYP_UZYTKOWNIKA, PROCODLVAT) "
                     "values (3, 5, 'Skoda', 1400, 'W', 500000), (4, 5, 'Kia', 1400, 'W', 1000000), "
                     "(5, 5, 'Seat', 1400, 'P', 500000)"));
    e(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) values "
                     "('2018-01-01', 5214, 8358, 50000)"));
    int id = 100;
    for (int rok : {2018, 2019})
        for (int samochod : {3, 4, 5}) {
            e(QStringLiteral("insert into RV_PRZEJAZD (ID_SAMOCHODU, DATA, KM) values (%1, '%2-01-15', 100), "
                             "(%1, '%2-02-15', 1000)")
                  .arg(samochod)
                  .arg(rok));
            e(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU) values "
                             "(%1, 5, '%3-01-20', %2, 10000000), (%4, 5, '%3-02-20', %2, 4000000)")
                  .arg(++id)
                  .arg(samochod)
                  .arg(rok)
                  .arg(++id));
        }
    const struct {
        int samochod, rok;
        const char *styczen, *luty, *doZaksiegowania;
    } przypadki[] = {
        {3, 2019, "200", "80", "80"},          // used also privately: 20 %
        {4, 2019, "1000", "400", "400"},       // used only in business: all
        {5, 2019, "83.58", "835.80", "835.80"},  // an employee's car: the trips
        {3, 2018, "83.58", "835.80", "835.80"},  // before 2019: the trips
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.samochod).arg(p.rok).toStdString());
        auto r = edit().exec(QStringLiteral("exec RV_RozliczenieKosztowSamochodow :samochod, :dzien"),
                             QVariantMap{{QStringLiteral("samochod"), p.samochod},
                                         {QStringLiteral("dzien"), QDate(p.rok, 2, 1)}});
        QList<qx::vehicles::MiesiacRozliczenia> m;
        for (; !r.eof(); r.next())
            m.append({r.value(0).toInt(), Currency::fromStored(r.value(1)), Currency::fromStored(r.value(2))});
        ASSERT_EQ(m.size(), 2);
        EXPECT_EQ(m[0].Jazdy, zl(p.styczen));
        EXPECT_EQ(m[1].Jazdy, zl(p.luty));
        EXPECT_EQ(m[0].Koszty, zl("1000"));
        EXPECT_EQ(m[1].Koszty, zl("400"));
        EXPECT_EQ(qx::vehicles::DoZaksiegowania(m), zl(p.doZaksiegowania));
    }

    // The report says which limit it applies.
    const qx::vehicles::NaglowekRaportu n{QStringLiteral("Alfa"), QStringLiteral("Skoda"), QStringLiteral("Nowak Jan"),
                                          Currency()};
    const QStringList t = teksty(qx::vehicles::RaportRozliczeniaKosztow(
        n, QDate(2019, 2, 1), qx::vehicles::RozliczenieKosztow(edit(), 3, QDate(2019, 2, 1))));
    const QString regula = QStringLiteral("B| ") + QString(86, u'=');
    EXPECT_EQ(t, (QStringList{
                     QStringLiteral("B| Alfa"),
                     QStringLiteral("B| ROZLICZENIE KOSZTÓW UŻYWANIA PRYWATNEGO SAMOCHODU"),
                     QStringLiteral("R|"),
                     QStringLiteral("B| Samochód         : Skoda"),
                     QStringLiteral("B| Użytkownik       : Nowak Jan"),
                     QStringLiteral("B| Miesiąc aktualny : luty 2019"),
                     QStringLiteral("B| Limit kosztów    : 20 % wydatków (samochód używany także do celów prywatnych)"),
                     QStringLiteral("R|"),
                     QStringLiteral("B|                       Limit                  Koszty              Zaliczono w koszty"),
                     QStringLiteral("B|     mc           za mc  narastająco      za mc  narastająco      za mc  narastająco"),
                     regula,
                     QStringLiteral("R|   01/2019        200,00      200,00    1 000,00    1 000,00      200,00      200,00"),
                     QStringLiteral("R|   02/2019         80,00      280,00      400,00    1 400,00       80,00      280,00"),
                     regula,
                     QStringLiteral("B|    DO ZAKSIĘGOWANIA : .....................................       80,00"),
                     regula,
                 }));
}

INSTANTIATE_TEST_SUITE_P(Db, SettlementTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
