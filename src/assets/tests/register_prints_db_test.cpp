// SPDX-License-Identifier: GPL-3.0-or-later
// The register's three reports: each name "Drukuj" prints is a report with
// a layout, and their rows come from the firm's assets and operations.
#include "assets/asset_register.h"
#include "assets/records.h"
#include "assets/register_prints.h"
#include "reports/report_registry.h"
#include "support/program_database.h"

namespace qx::assets {
namespace register_prints_db_test {

using qx::db::Params;

class RegisterPrints : public qx::test::ProgramDatabaseTest {
protected:
    void exec(const char* sql, const QVariantList& p = {}) { edit().exec(QString::fromUtf8(sql), Params(p)); }
    void srodek(int id, int firma, const char* nazwa, const QDate& przyjecie, int sposob, int lp)
    {
        exec("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, KOD_KST, DATA_WPROWADZENIA, STATUS,"
             " RODZAJ, SPOSOB_AMORTYZACJI, LICZBA_PORZADKOWA, WARTOSC_PRZYJECIA) VALUES (?, ?, ?, ?, '491', ?, 1, 1, ?, ?,"
             " 120000000)",
             {id, firma, QString::fromUtf8(nazwa), QStringLiteral("INW/%1").arg(id), przyjecie, sposob, lp});
    }
    void operacja(int srodek, const QDate& d, int rodzaj, qint64 wartosc, qint64 poczatkowa, int metoda = 1)
    {
        exec("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, WARTOSC_POCZATKOWA,"
             " ID_METODY_AMORTYZACJI, OPIS) VALUES (?, ?, ?, ?, ?, ?, 'Opis')",
             {srodek, d, rodzaj, wartosc, poczatkowa, metoda});
    }
    static QVariantList blok(const QVariant& szosty, const QDate& koniec = {})
    {
        return {1, 2024, QStringLiteral("Firma Pełna"), QStringLiteral("ul. Długa 1"), QString(), QStringLiteral("00-001 Gdańsk"),
                szosty, koniec, 0};
    }
    // The rows as their cells' texts, trimmed.
    static std::vector<QStringList> wiersze(const TabelaRaportu& t)
    {
        std::vector<QStringList> w;
        t.wiersze([&w](const WierszTabeli& v) {
            QStringList k;
            for (size_t i = 0; i < v.size(); ++i)
                k << (liczbowa(v[i]) ? QString::number(v[i].toLongLong()) : v[i].toString());
            w.push_back(k);
        });
        return w;
    }
    static bool liczbowa(const QVariant& v) { return v.typeId() == QMetaType::LongLong; }
};

TEST_P(RegisterPrints, EveryReportTheRegisterPrintsIsLaidOut)
{
    DaneWydrukuST d;
    for (int pozycja : {0, 1, 3}) {
        const WydrukST w = WydrukRejestruST(pozycja, d);
        const ReportDefinition* r = Reports().find(w.Raport);
        ASSERT_TRUE(r) << w.Raport.toStdString();
        EXPECT_TRUE(r->hasDocument()) << w.Raport.toStdString();
        EXPECT_TRUE(r->hasText()) << w.Raport.toStdString();
    }
}

TEST_P(RegisterPrints, TheRegisterListAtTheMonthsEnd)
{
    srodek(1, 1, "Koparka", {2024, 1, 10}, 1, 2);
    srodek(2, 1, "Dźwig", {2023, 5, 10}, 1, 1);
    srodek(3, 1, "Od kwietnia", {2024, 4, 2}, 1, 3);
    srodek(4, 2, "Obcej firmy", {2023, 5, 10}, 1, 1);
    operacja(1, {2024, 1, 10}, OperacjaPrzyjecie, 120000000, 120000000);
    operacja(1, {2024, 2, 29}, OperacjaRata, -2000000, 120000000);
    operacja(1, {2024, 3, 31}, OperacjaRata, -2000000, 120000000);
    operacja(1, {2024, 4, 30}, OperacjaRata, -2000000, 120000000);
    operacja(2, {2023, 5, 10}, OperacjaPrzyjecie, 50000000, 50000000);
    const TabelaRaportu t = TabelaWykazuST(edit(), blok(2, {2024, 3, 31}));
    EXPECT_EQ(t.tytul, QStringLiteral("Ewidencja środków trwałych"));
    EXPECT_EQ(t.naglowek, (QStringList{QStringLiteral("Firma Pełna"), QStringLiteral("ul. Długa 1"),
                                       QStringLiteral("00-001 Gdańsk"), QStringLiteral("Stan na dzień 2024-03-31")}));
    EXPECT_EQ(wiersze(t), (std::vector<QStringList>{
                              {QStringLiteral("1"), QStringLiteral("Dźwig"), QStringLiteral("INW/2"), QStringLiteral("491"),
                               QStringLiteral("2023-05-10"), QStringLiteral("50000000"), QStringLiteral("0"),
                               QStringLiteral("50000000")},
                              {QStringLiteral("2"), QStringLiteral("Koparka"), QStringLiteral("INW/1"), QStringLiteral("491"),
                               QStringLiteral("2024-01-10"), QStringLiteral("120000000"), QStringLiteral("4000000"),
                               QStringLiteral("116000000")}}))
        << "by ordinal number, the firm's assets in use by the month's end";
    const QString tekst = TekstTabeli(t, {});
    EXPECT_TRUE(tekst.contains(QStringLiteral("17 000,00"))) << "the sum of the values\n" << tekst.toStdString();
}

TEST_P(RegisterPrints, TheCardOfTheCurrentAsset)
{
    srodek(1, 1, "Koparka", {2024, 1, 10}, 1, 1);
    srodek(2, 1, "Dźwig", {2024, 1, 10}, 1, 2);
    operacja(1, {2024, 1, 10}, OperacjaPrzyjecie, 120000000, 120000000);
    operacja(1, {2024, 2, 29}, OperacjaRata, -2000000, 120000000);
    operacja(2, {2024, 2, 29}, OperacjaRata, -3000000, 120000000);
    const TabelaRaportu t = TabelaKartyST(edit(), blok(1));
    EXPECT_TRUE(t.naglowek.contains(QStringLiteral("Nazwa: Koparka")));
    EXPECT_TRUE(t.naglowek.contains(QStringLiteral("Wartość przyjęcia: 12 000,00")));
    EXPECT_TRUE(t.naglowek.contains(QStringLiteral("Data przyjęcia do używania: 2024-01-10")));
    const std::vector<QStringList> w = wiersze(t);
    ASSERT_EQ(w.size(), 2u) << "the asset's own operations";
    EXPECT_EQ(w[0], (QStringList{QStringLiteral("2024-01-10"), NazwaRodzajuOperacji(OperacjaPrzyjecie, {2024, 1, 10}),
                                 QStringLiteral("Opis"), QStringLiteral("12 000,00"), QStringLiteral("12 000,00")}));
    EXPECT_EQ(w[1][3], QStringLiteral("-200,00"));
}

TEST_P(RegisterPrints, TheYearsLimitWriteOffs)
{
    // The test's own yearly values in place of the new database's.
    exec("DELETE FROM RV_ST_WARTOSC");
    exec("INSERT INTO RV_ST_WARTOSC (ID, ROK, AMORTYZACJA50KE) VALUES (1, 2024, 2000000000)");
    srodek(1, 1, "Preferencyjny", {2024, 1, 10}, 3, 1);
    srodek(2, 1, "Liniowy", {2024, 1, 10}, 1, 2);
    srodek(3, 2, "Obcej firmy", {2024, 1, 10}, 3, 1);
    operacja(1, {2024, 1, 31}, OperacjaOdpisPreferencyjny, -50000000, 120000000, 3);
    operacja(1, {2023, 12, 31}, OperacjaRata, -10000000, 120000000, 3);
    operacja(1, {2024, 2, 29}, OperacjaRataPlanowana, -10000000, 120000000, 3);
    operacja(2, {2024, 1, 31}, OperacjaRata, -1000000, 120000000, 1);
    operacja(3, {2024, 1, 31}, OperacjaOdpisPreferencyjny, -70000000, 120000000, 3);
    QVariantList p = blok(QStringLiteral("Status: Aktywny"));
    const TabelaRaportu t = TabelaLimituAmortyzacji(edit(), p);
    EXPECT_EQ(t.tytul, QStringLiteral("Wykorzystanie limitu amortyzacji 50 000 €"));
    EXPECT_TRUE(t.naglowek.contains(QStringLiteral("Status: Aktywny")));
    EXPECT_TRUE(t.naglowek.contains(QStringLiteral("Pozostało do wykorzystania: 194 000,00 zł")))
        << t.naglowek.join(u'|').toStdString();
    EXPECT_EQ(wiersze(t), (std::vector<QStringList>{{QStringLiteral("Preferencyjny"), QStringLiteral("INW/1"),
                                                     QStringLiteral("2024-01-10"), QStringLiteral("60000000")}}));
    p[1] = 2009;
    EXPECT_EQ(TabelaLimituAmortyzacji(edit(), p).tytul, QStringLiteral("Wykorzystanie limitu amortyzacji 100 000 €"));
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterPrints, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace register_prints_db_test
} // namespace qx::assets
