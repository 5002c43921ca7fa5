// SPDX-License-Identifier: GPL-3.0-or-later
// The asset card's services: ordinal numbers, the rate in force, the
// instalments after a write-off and the rules of its OK.
#include "assets/asset_card.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include "support/program_database.h"

namespace qx::assets {
namespace asset_card_db_test {

using qx::db::Params;

class AssetCard : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    void srodek(int id, int firma, int lp)
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, LICZBA_PORZADKOWA, DATA_WPROWADZENIA)"
             " VALUES (?, ?, 'Maszyna', ?, ?)",
             {id, firma, lp, QDate(2020, 1, 10)});
    }
    void stawka(int srodek, const QDate& od, int procent)
    {
        exec("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) VALUES (?, ?, ?, 10000)",
             {srodek, od, procent * 10000});
    }
    void operacja(int srodek, const QDate& d, int rodzaj)
    {
        exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) VALUES (?, ?, ?, -10000)",
             {srodek, d, rodzaj});
    }
    QList<QPair<QDate, int>> stawki(int srodek)
    {
        QList<QPair<QDate, int>> w;
        auto r = edit().exec(QStringLiteral("SELECT OD_DNIA, STAWKA, MNOZNIK FROM RV_STAWKA_AMORTYZACYJNA"
                                            " WHERE ID_SRODKA = ? ORDER BY OD_DNIA"),
                             Params(QVariantList{srodek}));
        for (; !r.eof(); r.next()) {
            EXPECT_EQ(r.value(2).toLongLong(), 10000);
            w.append({r.value(0).toDate(), int(r.value(1).toLongLong() / 10000)});
        }
        return w;
    }
};

TEST_P(AssetCard, OrdinalNumbersOfTheFirm)
{
    EXPECT_EQ(NastepnaLiczbaPorzadkowa(edit(), 1), 1);
    srodek(1, 1, 4);
    srodek(2, 2, 9);
    EXPECT_EQ(NastepnaLiczbaPorzadkowa(edit(), 1), 5);
    EXPECT_FALSE(CzyLiczbaPorzadkowaWolna(edit(), 1, 4, 0));
    EXPECT_TRUE(CzyLiczbaPorzadkowaWolna(edit(), 1, 4, 1)) << "its own number";
    EXPECT_TRUE(CzyLiczbaPorzadkowaWolna(edit(), 1, 9, 0)) << "another firm's number";
}

TEST_P(AssetCard, TheRateInForceKeepsTheHistory)
{
    srodek(1, 1, 1);
    stawka(1, {2020, 1, 1}, 20);
    stawka(1, {2022, 1, 1}, 30);
    EXPECT_EQ(StawkaObowiazujaca(edit(), 1)->Stawka, Currency::fromWhole(30));
    ZapiszStawkeKarty(edit(), 1, {2020, 1, 10}, Currency::fromWhole(25));
    const QList<QPair<QDate, int>> oczekiwane{{QDate(2020, 1, 1), 20}, {QDate(2022, 1, 1), 25}};
    EXPECT_EQ(stawki(1), oczekiwane);
}

TEST_P(AssetCard, ALoneRateFollowsTheAcceptanceDate)
{
    srodek(1, 1, 1);
    srodek(2, 1, 2);
    EXPECT_FALSE(StawkaObowiazujaca(edit(), 1));
    ZapiszStawkeKarty(edit(), 1, {2020, 1, 10}, Currency::fromWhole(10));
    EXPECT_EQ(stawki(1), (QList<QPair<QDate, int>>{{QDate(2020, 1, 10), 10}}));
    ZapiszStawkeKarty(edit(), 1, {2020, 3, 1}, StawkaDoZapisu(MetodaJednorazowa, Currency::fromWhole(10)));
    EXPECT_EQ(stawki(1), (QList<QPair<QDate, int>>{{QDate(2020, 3, 1), 100}}));
    EXPECT_TRUE(stawki(2).isEmpty());
}

TEST_P(AssetCard, InstalmentsAfterTheWriteOff)
{
    srodek(1, 1, 1);
    const QDate wykreslenie(2021, 5, 20);
    operacja(1, {2021, 5, 31}, OperacjaRataPlanowana);
    operacja(1, {2021, 6, 30}, OperacjaRataPlanowanaSzara);
    operacja(1, {2021, 7, 31}, OperacjaRataPlanowana);
    operacja(1, {2021, 5, 20}, OperacjaRataPlanowana);   // on the day: stays
    operacja(1, {2021, 8, 31}, OperacjaRata);            // booked: stays
    ASSERT_EQ(PoliczRatyPoWykresleniu(edit(), 1, wykreslenie), 3);
    UsunRatyPoWykresleniu(edit(), 1, wykreslenie);
    EXPECT_EQ(PoliczRatyPoWykresleniu(edit(), 1, wykreslenie), 0);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = 1")).value(0).toInt(), 2);
    EXPECT_TRUE(CzySaRatyDoDnia(edit(), 1, {2099, 12, 31}));
    EXPECT_FALSE(CzySaRatyDoDnia(edit(), 1, {2021, 8, 30}));
}

TEST_P(AssetCard, TheAcceptanceOperationFollowsTheCard)
{
    srodek(1, 1, 1);
    exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, ID_ZAPISU) VALUES (1, ?, 1, 77)",
         {QDate(2020, 1, 10)});
    operacja(1, {2020, 1, 31}, OperacjaRataPlanowana);
    EXPECT_EQ(PobierzIdZapisuPrzyjecia(edit(), 1), 77);
    UstawDateOperacjiPrzyjecia(edit(), 1, {2020, 1, 5});
    auto r = edit().exec(QStringLiteral("SELECT RODZAJ, DATA_OPERACJI FROM RV_ST_OPERACJA ORDER BY RODZAJ"));
    EXPECT_EQ(r.value(1).toDate(), QDate(2020, 1, 5));
    r.next();
    EXPECT_EQ(r.value(1).toDate(), QDate(2020, 1, 31));
}

TEST_P(AssetCard, TheDepreciationPageWritesTheRateInForceAndTheSettings)
{
    srodek(1, 1, 1);
    stawka(1, {2020, 1, 1}, 20);
    stawka(1, {2021, 1, 1}, 25);
    stawka(1, {2022, 1, 1}, 30);
    UstawieniaAmortyzacji u;
    u.Stawka = Currency::fromWhole(40);
    u.Sposob = MetodaDegresywna;
    u.Okres = 2;
    u.Rocznego = false;
    u.Sezony = 2340;
    u.Rodzaj = RodzajWartoscNiematerialna;
    ZapiszZakladkeAmortyzacji(edit(), 1, u);
    EXPECT_EQ(stawki(1), (QList<QPair<QDate, int>>{{QDate(2020, 1, 1), 20}, {QDate(2021, 1, 1), 25},
                                                   {QDate(2022, 1, 1), 40}}));
    auto r = edit().exec(QStringLiteral("SELECT SPOSOB_AMORTYZACJI, ODPIS_SEZONOWY, ODPIS_SEZONOWY_SPOSOB, SEZONY, RODZAJ"
                                        " FROM RV_SRODEK_TRWALY WHERE ID = 1"));
    EXPECT_EQ(r.value(0).toInt(), MetodaDegresywna);
    EXPECT_EQ(r.value(1).toInt(), 2);
    EXPECT_EQ(r.value(2).toInt(), 0);
    EXPECT_EQ(r.value(3).toInt(), 2340);
    EXPECT_EQ(r.value(4).toInt(), RodzajWartoscNiematerialna);
}

INSTANTIATE_TEST_SUITE_P(Db, AssetCard, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace asset_card_db_test
} // namespace qx::assets
