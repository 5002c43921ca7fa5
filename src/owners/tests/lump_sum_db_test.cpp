// SPDX-License-Identifier: GPL-3.0-or-later
// The lump-sum computation over the register and the deduction items, the
// saved advances (two sessions saving one period too) and the income by
// months, on each engine.
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "owners/deduction_items.h"
#include "owners/income_by_months.h"
#include "owners/lump_sum_advance.h"
#include "owners/lump_sum_tax.h"
#include "payroll/rate_tables.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace qx::test {
namespace lump_sum_db_test {
namespace {

using namespace qx::owners;

class LumpSum : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, REGON) VALUES "
                            "(3, 'Zeta', ' Zeta Handel ', '111-222-33-44', '123456789'), (4, 'Alfa', 'Alfa', '', '')"));
        exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void rodzaj(int firma, int rok, int rodzaj)
    {
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?)"),
             {firma, rok, rodzaj});
    }
    void udzial(int firma, const char* data, const char* procent, qint64 kwota = 0)
    {
        ++remanent_;
        exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (?, ?, ?, ?)"),
             {remanent_, firma, QDate::fromString(QLatin1String(data), Qt::ISODate), kwota});
        exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, 5, "
                            "CAST(? AS NUMERIC(9,4)))"),
             {remanent_, QLatin1String(procent)});
    }
    // One entry: the column (the rate number in the lump-sum register) and
    // its amount in 1/10000.
    void zapis(int firma, const char* data, int kolumna, qint64 kwota, int kolumna2 = 0, qint64 kwota2 = 0)
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1, KOLUMNA2,"
                            " WARTOSC_KOLUMNY2) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {++zapis_, firma, QDate::fromString(QLatin1String(data), Qt::ISODate), kolumna, kwota, kolumna2, kwota2});
    }
    void pozycja(int ewidencja, const char* data, qint64 kwota, int kod = 0)
    {
        const QDate d = QDate::fromString(QLatin1String(data), Qt::ISODate);
        exec(QStringLiteral("INSERT INTO RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA,"
                            " OPIS, KWOTA, POZYCJA_W_PITO) VALUES (?, 5, ?, ?, 'x', ?, ?)"),
             {ewidencja, d, d, kwota, kod});
    }
    TZadanieRyczaltu zadanie(char rodzaj, int rok, int miesiac, bool narastajaco = false)
    {
        TZadanieRyczaltu z;
        z.Rodzaj = QChar(rodzaj);
        z.Narastajaco = narastajaco;
        z.MiesiacRoboczy = QDate(rok, miesiac, 1);
        z.IdUdzialowca = 5;
        z.Nazwisko = QStringLiteral("Nowak");
        z.Imie1 = QStringLiteral("Anna");
        z.Stawki = {*Currency::parse(u"8.5"), *Currency::parse(u"5.5"), Currency::fromWhole(3),
                    Currency::fromWhole(17), Currency::fromWhole(20), Currency::fromWhole(10)};
        return z;
    }
    static QStringList teksty(const TWynikRyczaltu& w)
    {
        QStringList t;
        for (const TLiniaWyniku& l : w.Linie)
            t << l.Tekst;
        return t;
    }
    static qint64 zl(qint64 grosze) { return grosze * 100; }
    int remanent_ = 100;
    int zapis_ = 0;
};

// The owner's half of a firm with 20 000.00 at 8.5 % and 50 000.00 at 3 %,
// second quarter of 2015: the revenue deductions split exactly by revenue.
TEST_P(LumpSum, WorkedQuarter)
{
    rodzaj(3, 2015, 3);
    udzial(3, "2015-01-01", "50");
    zapis(3, "2015-04-10", 1, zl(2000000));
    zapis(3, "2015-06-30", 3, zl(5000000));
    zapis(3, "2015-07-01", 3, zl(100000));
    pozycja(2001011001, "2015-05-01", zl(142146));
    pozycja(2001011002, "2015-05-01", zl(99999), 2);
    pozycja(2001011101, "2015-06-01", zl(72723));
    const TWynikRyczaltu w = ObliczRyczalt(c(), zadanie('K', 2015, 5));
    EXPECT_EQ(w.ObliczonaKwota, Currency::fromWhole(808));
    const QStringList t = teksty(w);
    for (const char* linia : {" ZALICZKOWE OBLICZENIE PODATKU ZRYCZAŁTOWANEGO", " Za drugi kwartał roku 2015",
                              "    FIRMA: Zeta Handel (od 2015-01-01)", "  Udziały:  50,0000 %",
                              "  Przychód w stawkach podatkowych     35 000,00",
                              "                        8.5 %         10 000,00",
                              "    Kwota odliczenia     1 421,46",
                              "  8.5 %       10 000,00   28,57 %        406,13",
                              "  3.0 %       25 000,00   71,43 %      1 015,33",
                              "  Razem :     35 000,00  100,00        1 421,46",
                              "  Przychód po odliczeniach            33 579,00",
                              "                        8.5 %          9 594,00",
                              "                        3.0 %         23 985,00",
                              "  Obliczony podatek                    1 535,04",
                              "                        8.5 %            815,49",
                              "    Kwota odliczenia                     727,23",
                              "    Podatek należny po odliczeniach      808,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linia))) << linia << "\n" << t.join(u'\n').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("           Kwota wpłaconego podatku")));
}

TEST_P(LumpSum, RoundingStepsSharesAndActivities)
{
    struct P {
        const char* nazwa;
        int rok;
        const char* procent;
        qint64 kwota;     // 1/10000
        const char* przychod, *podstawa, *podatek, *nalezny;
    };
    const std::vector<P> przypadki{
        {"2005 at 3 %", 2005, "100", zl(1000000), "    10 000,00", "    10 000,00", "       300,00", "      300,00"},
        {"2006 rounds the taxable to zloty", 2006, "100", zl(1000049), "    10 000,49", "    10 000,00",
         "       300,00", "      300,00"},
        {"half a grosz up", 2006, "100", 10000050, "     1 000,01", "     1 000,00", "        30,00",
         "       30,00"},
        {"below the half", 2006, "100", 10000049, "     1 000,00", "     1 000,00", "        30,00",
         "       30,00"},
        {"2005 keeps the grosze", 2005, "100", 10000050, "     1 000,01", "     1 000,01", "        30,00",
         "       30,00"},
    };
    for (const P& p : przypadki) {
        exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
        exec(QStringLiteral("DELETE FROM RV_UDZIALY"));
        exec(QStringLiteral("DELETE FROM RV_REMANENT"));
        exec(QStringLiteral("DELETE FROM RV_HISTORIA_DZIALALNOSCI"));
        rodzaj(3, p.rok, 3);
        udzial(3, QStringLiteral("%1-01-01").arg(p.rok).toLatin1().constData(), p.procent);
        zapis(3, QStringLiteral("%1-03-15").arg(p.rok).toLatin1().constData(), 3, p.kwota);
        const QStringList t = teksty(ObliczRyczalt(c(), zadanie('M', p.rok, 3)));
        EXPECT_TRUE(t.contains(QStringLiteral("  Przychód w stawkach podatkowych ") + QString::fromLatin1(p.przychod)))
            << p.nazwa << "\n" << t.join(u'\n').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("  Przychód po odliczeniach        ") + QString::fromLatin1(p.podstawa)))
            << p.nazwa;
        EXPECT_TRUE(t.contains(QStringLiteral("  Obliczony podatek               ") + QString::fromLatin1(p.podatek)))
            << p.nazwa;
        EXPECT_TRUE(t.contains(QStringLiteral("    Podatek należny po odliczeniach") + QString::fromLatin1(p.nalezny)))
            << p.nazwa;
    }
    // The 2005 due rounds to tenths of a zloty.
    exec(QStringLiteral("DELETE FROM RV_ZAPIS"));
    zapis(3, "2006-03-15", 3, zl(1001));   // 10.01 at 3 % = 0.30
    EXPECT_EQ(ObliczRyczalt(c(), zadanie('M', 2006, 3)).ObliczonaKwota, Currency());
}

TEST_P(LumpSum, ActivityBlocksAndSeparators)
{
    rodzaj(3, 2015, 3);
    rodzaj(4, 2015, 3);
    udzial(3, "2015-01-01", "100");
    udzial(4, "2015-03-15", "33.33335");
    zapis(4, "2015-03-14", 1, zl(100000));
    zapis(4, "2015-03-15", 1, zl(30000));
    // Firm 3's activity ends in January: in June its row is skipped and
    // firm 4's block starts with the separator.
    exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA) VALUES (900, 3, '2015-02-01')"));
    QStringList t = teksty(ObliczRyczalt(c(), zadanie('M', 2015, 6)));
    const qsizetype firma = t.indexOf(QStringLiteral("    FIRMA: Alfa (od 2015-03-15)"));
    ASSERT_GT(firma, 0) << t.join(u'\n').toStdString();
    EXPECT_EQ(t.at(firma - 1), QStringLiteral(" ") + QString(51, u'-'));
    EXPECT_FALSE(t.join(u'\n').contains(QStringLiteral("Zeta")));
    EXPECT_TRUE(t.contains(QStringLiteral("  Udziały:  33,3334 %")));
    // Over the half-year only the entries from the 15th count: 300.00 at
    // 33.3334 % is 100.00; firm 3 shows its January with the dates.
    t = teksty(ObliczRyczalt(c(), zadanie('P', 2015, 3)));
    EXPECT_TRUE(t.contains(QStringLiteral("    FIRMA: Zeta Handel (od 2015-01-01 do 2015-01-31)")))
        << t.join(u'\n').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("  Przychód w stawkach podatkowych        100,00")));
}

TEST_P(LumpSum, NoActivityAndDeductionsAboveTheRevenue)
{
    TWynikRyczaltu w = ObliczRyczalt(c(), zadanie('M', 2015, 3));
    EXPECT_EQ(w.ObliczonaKwota, Currency());
    EXPECT_TRUE(teksty(w).contains(QStringLiteral("    Podatek należny po odliczeniach        0,00")));
    rodzaj(3, 2015, 3);
    udzial(3, "2015-01-01", "100");
    zapis(3, "2015-03-02", 3, zl(100000));
    pozycja(2001011001, "2015-03-01", zl(300000));
    w = ObliczRyczalt(c(), zadanie('M', 2015, 3));
    EXPECT_EQ(w.ObliczonaKwota, Currency());
    EXPECT_TRUE(teksty(w).contains(QStringLiteral("                        3.0 %         -2 000,00")))
        << teksty(w).join(u'\n').toStdString();
}

// One column means one rate: the year's rates typed in the rates window's
// order (services, production, trade, 10 %, annex 2, free professions) and
// 10 000,00 of free-profession revenue booked at the column that holds the
// 20 % typed for it; the report's rows are labelled by the rates typed.
TEST_P(LumpSum, FreeProfessionRevenueIsTaxedAtTheRateTypedForItsColumn)
{
    payroll::ZapiszStawkiRyczaltu(c(), 2024,
                                  {*Currency::parse(u"8.5"), *Currency::parse(u"5.5"), Currency::fromWhole(3),
                                   Currency::fromWhole(10), Currency::fromWhole(17), Currency::fromWhole(20)});
    rodzaj(3, 2024, 3);
    udzial(3, "2024-01-01", "100");
    zapis(3, "2024-05-10", 6, zl(1000000));
    TZadanieRyczaltu z = zadanie('M', 2024, 5);
    z.Stawki = *payroll::StawkiRyczaltuDlaRoku(c(), 2024);
    const TWynikRyczaltu w = ObliczRyczalt(c(), z);
    EXPECT_EQ(w.ObliczonaKwota, Currency::fromWhole(2000));
    const QStringList t = teksty(w);
    for (const char* linia : {"                       20.0 %         10 000,00",
                              "                       17.0 %              0,00",
                              "                       10.0 %              0,00",
                              "                       20.0 %          2 000,00",
                              " 20.0 %       10 000,00  100,00 %          0,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linia))) << linia << "\n" << t.join(u'\n').toStdString();
    EXPECT_EQ(EtykietaStawki(*Currency::parse(u"5.55")), QStringLiteral("5.55 %"));
    EXPECT_EQ(EtykietaStawki(Currency::fromWhole(12)), QStringLiteral("12.0 %"));
}

// The revenue deduction split across the rates by revenue adds up to what
// was paid: 1 000,00 over 1/6, 1/6 and 2/3 of the revenue.
TEST_P(LumpSum, TheDeductionsSharesAddUpToThePaid)
{
    rodzaj(3, 2015, 3);
    udzial(3, "2015-01-01", "100");
    zapis(3, "2015-03-02", 1, zl(100000));
    zapis(3, "2015-03-03", 2, zl(100000));
    zapis(3, "2015-03-04", 3, zl(400000));
    pozycja(2001011001, "2015-03-01", zl(100000));
    const QStringList t = teksty(ObliczRyczalt(c(), zadanie('M', 2015, 3)));
    for (const char* linia : {"  8.5 %        1 000,00   16,67 %        166,67",
                              "  5.5 %        1 000,00   16,67 %        166,66",
                              "  3.0 %        4 000,00   66,67 %        666,67",
                              "  Razem :      6 000,00  100,00        1 000,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linia))) << linia << "\n" << t.join(u'\n').toStdString();
}

// From 2022 half of the health contributions paid comes off the revenue and
// none off the tax (art. 11 ust. 1c of the lump-sum act); before, all of
// them off the tax. 20 000,00 at 8,5 % and 1 000,00 of health contributions.
TEST_P(LumpSum, HealthContributionsOffTheRevenueFromTwentyTwentyTwo)
{
    const struct {
        int rok;
        const char *odliczenie, *podatek;
        qint64 nalezny;
    } lata[] = {{2021, "    Kwota odliczenia         0,00", "    Kwota odliczenia                   1 000,00", 700},
                {2024, "    Kwota odliczenia       500,00", "    Kwota odliczenia                       0,00", 1658}};
    for (const auto& r : lata) {
        SCOPED_TRACE(r.rok);
        rodzaj(3, r.rok, 3);
        udzial(3, QStringLiteral("%1-01-01").arg(r.rok).toLatin1().constData(), "100");
        zapis(3, QStringLiteral("%1-03-02").arg(r.rok).toLatin1().constData(), 1, zl(2000000));
        pozycja(2001011101, QStringLiteral("%1-03-05").arg(r.rok).toLatin1().constData(), zl(100000));
        const TWynikRyczaltu w = ObliczRyczalt(c(), zadanie('M', r.rok, 3));
        EXPECT_EQ(w.ObliczonaKwota, Currency::fromWhole(r.nalezny));
        const QStringList t = teksty(w);
        for (const char* linia : {r.odliczenie, r.podatek})
            EXPECT_TRUE(t.contains(QString::fromUtf8(linia))) << linia << "\n" << t.join(u'\n').toStdString();
    }
}

// Cumulatively the advances recorded for periods starting before the
// period's last month count, the quarter's own included.
TEST_P(LumpSum, CumulativeAdvances)
{
    rodzaj(3, 2015, 3);
    udzial(3, "2015-01-01", "100");
    zapis(3, "2015-02-02", 3, zl(1000000));   // tax 300
    const auto nic = [](Currency) { return true; };
    EXPECT_EQ(ZapiszZaliczke(c(), 5, u'K', QDate(2015, 2, 1), Currency::fromWhole(300), nic),
              TZapisZaliczki::Zapisana);
    TWynikRyczaltu w = ObliczRyczalt(c(), zadanie('K', 2015, 2, true));
    EXPECT_EQ(w.ObliczonaKwota, Currency());
    QStringList t = teksty(w);
    EXPECT_TRUE(t.contains(QStringLiteral("           Kwota wpłaconego podatku      300,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pierwszy kwartał").rightJustified(35) + QStringLiteral("      300,00")));
    // A month's own advance is not among the earlier ones.
    exec(QStringLiteral("DELETE FROM RV_ZALICZKA_RYCZALT"));
    ZapiszZaliczke(c(), 5, u'M', QDate(2015, 1, 1), Currency::fromWhole(100), nic);
    ZapiszZaliczke(c(), 5, u'M', QDate(2015, 2, 1), Currency::fromWhole(200), nic);
    EXPECT_EQ(ObliczRyczalt(c(), zadanie('M', 2015, 2, true)).ObliczonaKwota, Currency::fromWhole(200));
    // Earlier advances above the tax leave nothing to pay; a year is always
    // cumulative.
    ZapiszZaliczke(c(), 5, u'M', QDate(2015, 3, 1), Currency::fromWhole(900), nic);
    w = ObliczRyczalt(c(), zadanie('R', 2015, 6));
    EXPECT_EQ(w.ObliczonaKwota, Currency());
    EXPECT_EQ(teksty(w).first(), QStringLiteral(" NARASTAJĄCE OBLICZENIE PODATKU ZRYCZAŁTOWANEGO"));
}

TEST_P(LumpSum, SavingAdvances)
{
    int pytania = 0;
    bool odpowiedz = false;
    Currency zapisana;
    const auto pytaj = [&](Currency z) {
        ++pytania;
        zapisana = z;
        return odpowiedz;
    };
    const QDate maj(2015, 5, 1);
    ZapiszZaliczke(c(), 5, u'M', maj, Currency::fromWhole(100), pytaj);
    EXPECT_EQ(pytania, 0);
    EXPECT_EQ(ZapiszZaliczke(c(), 5, u'M', maj, Currency::fromWhole(150), pytaj), TZapisZaliczki::Pominieta);
    EXPECT_EQ(zapisana, Currency::fromWhole(100));
    odpowiedz = true;
    exec(QStringLiteral("UPDATE RV_ZALICZKA_RYCZALT SET WPLATA = 50"));
    EXPECT_EQ(ZapiszZaliczke(c(), 5, u'M', maj, Currency::fromWhole(150), pytaj), TZapisZaliczki::Zapisana);
    EXPECT_EQ(pytania, 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA + WPLATA FROM RV_ZALICZKA_RYCZALT")).toLongLong(), 3000000);
    // A quarter starting on the same day is a row of its own.
    ZapiszZaliczke(c(), 5, u'K', QDate(2015, 4, 1), Currency::fromWhole(10), pytaj);
    EXPECT_EQ(pytania, 2);
    ZapiszZaliczke(c(), 5, u'R', maj, Currency::fromWhole(10), pytaj);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZALICZKA_RYCZALT")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA_OKRESU FROM RV_ZALICZKA_RYCZALT WHERE TYP_OKRESU = 'R'")).toString(),
              QStringLiteral("Rok"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_OKRESU FROM RV_ZALICZKA_RYCZALT WHERE TYP_OKRESU = 'R'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NAZWA_OKRESU FROM RV_ZALICZKA_RYCZALT WHERE TYP_OKRESU = 'K'")).toString(),
              QStringLiteral("Drugi kwartał"));
}

// An advance below a grosz is refused with the program's fault message,
// as a new row and over a saved one, and nothing is written.
TEST_P(LumpSum, AnAdvanceBelowAGroszIsRefusedUnwritten)
{
    const QDate maj(2015, 5, 1);
    const auto zastap = [](Currency) { return true; };
    ZapiszZaliczke(c(), 5, u'M', maj, Currency::fromWhole(100), zastap);
    for (const QDate& miesiac : {QDate(2015, 6, 1), maj}) {
        SCOPED_TRACE(miesiac.toString(Qt::ISODate).toStdString());
        QString blad;
        try {
            ZapiszZaliczke(c(), 5, u'M', miesiac, *Currency::parse(u"10.005"), zastap);
        } catch (const EMessOut& e) {
            blad = e.message();
        }
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Błąd programu: kwota "))) << blad.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZALICZKA_RYCZALT")).toInt(), 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_ZALICZKA_RYCZALT")).toLongLong(), 1000000);
    }
}

// Two sessions save the same month: the second waits for the first's hold
// on the owner, then finds its row and rewrites it; one advance stays.
TEST_P(LumpSum, TwoSessionsSavingOnePeriodLeaveOneRow)
{
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    auto& ca = a->connection(qx::db::LogicalConnection::Edit);
    auto& cb = b->connection(qx::db::LogicalConnection::Edit);
    const QDate maj(2015, 5, 1);
    std::atomic<int> pytania{0};
    const auto zastap = [&pytania](Currency) {
        ++pytania;
        return true;
    };
    std::optional<TZapisZaliczki> drugi;
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        qx::db::Transaction ta(ca);
        EXPECT_EQ(ZapiszZaliczke(ca, 5, u'M', maj, Currency::fromWhole(100), zastap), TZapisZaliczki::Zapisana);
        std::atomic<bool> gotowe{false};
        std::thread t([&] {
            try {
                drugi = ZapiszZaliczke(cb, 5, u'M', maj, Currency::fromWhole(150), zastap);
            } catch (const std::exception&) {
                drugi.reset();
            }
            gotowe = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(gotowe.load()) << "the second save waits for the first";
        ta.commit();
        t.join();
    } else {
        // One writer: the sessions follow each other.
        ZapiszZaliczke(ca, 5, u'M', maj, Currency::fromWhole(100), zastap);
        drugi = ZapiszZaliczke(cb, 5, u'M', maj, Currency::fromWhole(150), zastap);
    }
    EXPECT_EQ(drugi, TZapisZaliczki::Zapisana);
    EXPECT_EQ(pytania.load(), 1) << "the second asks about the first one's amount";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZALICZKA_RYCZALT")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KWOTA FROM RV_ZALICZKA_RYCZALT")).toLongLong(),
              Currency::fromWhole(150).raw());
}

TEST_P(LumpSum, LockedMonthWritesNothing)
{
    login(1);
    enterOwner(5);
    exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (5, 0, '2015-05-01')"));
    EXPECT_THROW(ZapiszZaliczke(c(), 5, u'K', QDate(2015, 4, 1), Currency::fromWhole(10), [](Currency) { return true; }),
                 EMessOut);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZALICZKA_RYCZALT")).toInt(), 0);
}

// Each month at the share of its first day (one changed on 15 February
// counts from March), every printed column from whichever of an entry's
// slots holds it, each share's part rounded to the grosz.
TEST_P(LumpSum, IncomeByMonthsTakesEachMonthsShareOfEverySlot)
{
    rodzaj(3, 2015, 1);
    udzial(3, "2015-01-01", "100");
    udzial(3, "2015-02-15", "50");
    zapis(3, "2015-02-14", 7, zl(100000));
    zapis(3, "2015-02-15", 7, zl(100000));
    zapis(3, "2015-02-20", 10, zl(30101), 7, zl(200));
    zapis(3, "2015-02-28", 8, zl(33), 14, zl(1));
    zapis(3, "2015-03-01", 7, zl(500));
    zapis(3, "2015-03-02", 10, zl(2), 7, zl(4));
    const QList<TMiesiacDochodu> w = StrukturaPrzychodu(c(), QDate(2015, 3, 31), 5);
    ASSERT_EQ(w.size(), 4);
    struct {
        int miesiac;
        qint64 sprzedaz, pozostale, koszty, dochod;
    } const oczekiwane[] = {
        {0, 0, 0, 0, 0},
        {1, 200200, 33, 30102, 200233 - 30102},
        // 5,04 and 0,02 at 50 %.
        {2, 252, 0, 1, 251},
        {3, 200452, 33, 30103, 200485 - 30103},
    };
    for (const auto& o : oczekiwane) {
        const TMiesiacDochodu& m = w.at(o.miesiac);
        EXPECT_EQ(m.Sprzedaz, Currency::fromGrosze(o.sprzedaz)) << o.miesiac;
        EXPECT_EQ(m.Pozostale, Currency::fromGrosze(o.pozostale)) << o.miesiac;
        EXPECT_EQ(m.RazemKoszty, Currency::fromGrosze(o.koszty)) << o.miesiac;
        EXPECT_EQ(m.Dochod, Currency::fromGrosze(o.dochod)) << o.miesiac;
    }
}

// An opening inventory is no income of its month; a later one gives its
// difference from the one before it, in whichever year that one was taken.
TEST_P(LumpSum, IncomeByMonthsTakesTheInventoriesDifferenceNotTheOpeningOne)
{
    rodzaj(3, 2014, 1);
    const struct {
        const char* opis;
        std::vector<std::pair<const char*, qint64>> remanenty;
        qint64 styczen, grudzien;
    } przypadki[] = {
        {"the firm's first inventory opens the records", {{"2015-01-01", 4000000}, {"2015-12-31", 4650000}}, 0, 650000},
        {"last year's closing one before this year's opening one",
         {{"2014-12-31", 4000000}, {"2015-01-01", 4100000}, {"2015-12-31", 3500000}}, 100000, -600000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        exec(QStringLiteral("DELETE FROM RV_UDZIALY"));
        exec(QStringLiteral("DELETE FROM RV_REMANENT"));
        for (const auto& [data, kwota] : p.remanenty)
            udzial(3, data, "100", zl(kwota));
        const QList<TMiesiacDochodu> w = StrukturaPrzychodu(c(), QDate(2015, 12, 31), 5);
        ASSERT_EQ(w.size(), 13);
        EXPECT_EQ(w.at(0).RoznicaRemanentow, Currency::fromGrosze(p.styczen));
        EXPECT_EQ(w.at(11).RoznicaRemanentow, Currency::fromGrosze(p.grudzien));
        EXPECT_EQ(w.at(12).Dochod, Currency::fromGrosze(p.styczen + p.grudzien));
    }
}

TEST_P(LumpSum, IncomeByMonths)
{
    rodzaj(3, 2015, 1);
    udzial(3, "2015-01-01", "100");
    zapis(3, "2015-01-05", 7, zl(1000000), 8, zl(50000));
    zapis(3, "2015-01-06", 10, zl(400000), 14, zl(150000));   // printed 13 is stored 14 from 2007
    zapis(3, "2015-02-06", 10, zl(100000));
    udzial(3, "2015-03-31", "100", zl(20000));
    const QList<TMiesiacDochodu> w = StrukturaPrzychodu(c(), QDate(2015, 3, 31), 5);
    ASSERT_EQ(w.size(), 4);
    const QList<TLiniaWyniku> l = RaportDochodowWMiesiacach(w, QStringLiteral("Nowak Anna"), 2015);
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.at(3).Tekst,
              QStringLiteral("M-c        Sprzedaż     Pozostałe      Przychód        Koszty  Różn. reman.        Dochód"));
    EXPECT_EQ(l.at(4).Tekst, QString(100, u'='));
    EXPECT_EQ(l.at(5).Tekst,
              QStringLiteral("01         10000,00        500,00      10500,00       5500,00          0,00       5000,00"));
    EXPECT_EQ(l.at(6).Tekst,
              QStringLiteral("02             0,00          0,00          0,00       1000,00          0,00      -1000,00"));
    EXPECT_EQ(l.at(7).Tekst,
              QStringLiteral("03             0,00          0,00          0,00          0,00        200,00        200,00"));
    EXPECT_EQ(l.at(9).Tekst,
              QStringLiteral("RAZEM      10000,00        500,00      10500,00       6500,00        200,00       4200,00"));
    // Through the procedure the report reads; a single row is the total alone.
    auto r = c().exec(QStringLiteral("exec RV_StrukturaPrzychodu '20150131', 5"));
    int wiersze = 0;
    for (; !r.eof(); r.next())
        ++wiersze;
    EXPECT_EQ(wiersze, 2);
    const QList<TLiniaWyniku> jeden = RaportDochodowWMiesiacach({w.last()}, QStringLiteral("Nowak Anna"), 2015);
    ASSERT_EQ(jeden.size(), 7);
    EXPECT_EQ(jeden.at(5).Tekst, QString(100, u'='));
    EXPECT_TRUE(jeden.at(6).Tekst.startsWith(QStringLiteral("RAZEM")));
}

TEST_P(LumpSum, YearsOfTheTaxationMethod)
{
    exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku) VALUES "
                        "(5, 2010, 1), (5, 2012, 2), (5, 2014, 1)"));
    EXPECT_EQ(LataDanegoOpodatkowania(c(), 5, 2, 2016), (QList<int>{2012, 2013}));
    EXPECT_EQ(LataDanegoOpodatkowania(c(), 5, 1, 2016), (QList<int>{2010, 2011, 2014, 2015, 2016}));
    auto r = c().exec(QStringLiteral("exec RV_LataDanegoOpodatkowania 5, 2"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 2012);
}

INSTANTIATE_TEST_SUITE_P(Engines, LumpSum, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace lump_sum_db_test
} // namespace qx::test
